/*
 * Checks the HTML data sheet that DataPageParser builds for one stock animal, under the section
 * switches held in ProgramSettings. Each test seeds records through DataFolderBuilder and the
 * ObjectDataStore singleton, sets the DpData, DpStamm, DpHaltung, DpBem and DpInz switches,
 * renders with sheet() and then matches fragments or counts them in the text. SetUp hooks
 * MessageBoxes so that any dialog text is collected in boxes instead of being shown. The cancel
 * test installs a StepProgress hook, and TearDown clears it so a cancelling hook cannot cut the
 * sheets of later tests.
 */
#include "DataPageParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "BECKEN_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "ELTERN_.h"
#include "HERKUNFTTIER_.h"
#include "InzCalc.h"
#include "JUNGWAAGE_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "QStringPrinter.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StammField.h"
#include "StepProgress.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"

#include <gtest/gtest.h>

namespace {

// The rule row that separates the parts of a sheet. Counting it tells how far a sheet got: the
// head plus the litters give two, and a sheet that stops after the head gives one.
const QString Rule = QStringLiteral("<tr><td><hr></td></tr>");

class DataPageParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every request is answered with 0 and no dialog opens. The texts are appended in order,
        // so a test can assert exactly which messages came up and how many.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request.text);
            return 0;
        });
        // A female and a male, so that tests can add a litter with Bella as mother and Bruno as
        // father.
        bella = herd.addStammtier("Bella", "weiblich");
        bruno = herd.addStammtier("Bruno", "männlich");
    }
    // The progress hook is reset to an empty function, so a cancel set up in one test cannot end
    // sheets early in another.
    void TearDown() override { StepProgress::setHook({}); }

    // The process-wide store: tests write their records through it and the parser reads from it.
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static void set(SettingId key, int value) { ProgramSettings::instance().writeInt(key, value); }
    // Turns off all five switches. The litters part has no switch of its own and still renders,
    // which several tests rely on.
    static void sectionsOff()
    {
        for (SettingId key : {SettingId::DpData, SettingId::DpStamm, SettingId::DpHaltung, SettingId::DpBem,
                              SettingId::DpInz})
            set(key, 0);
    }
    // Everything is switched off before the one switch is turned on, so switches left on by an
    // earlier loop pass or test cannot add sections.
    static void onlySection(SettingId key)
    {
        sectionsOff();
        set(key, 1);
    }
    // Renders the complete sheet for one animal id. Every test here passes -1 as the second
    // constructor argument.
    static QString sheet(const QString &id) { return DataPageParser(id, -1).htmlText(); }
    // QString::count returns a wider type; the cast lets EXPECT_EQ compare it with plain int
    // literals.
    static int count(const QString &html, const QString &part) { return int(html.count(part)); }

    // setStammField takes the value before the field code, which is the reverse of this helper's
    // arguments.
    void setField(const QString &id, int code, const QString &value) { store().stock().setStammField(id, value, code); }
    // Read-modify-write: loads the full record, changes only its code and stores it again, passing
    // the animal's current plain colour along with it.
    void setCode(const QString &id, const QString &code)
    {
        STAMMTIER_ animal = store().stock().getStammtier(id);
        animal.code = code;
        store().stock().modStammtier(animal, store().stock().getStammColorPlain(id));
    }
    // Creates a buyer address that carries only a designation and returns its id, which a
    // hand-over record then refers to.
    QString addBuyer(const QString &designation)
    {
        ADRESSE_ buyer;
        buyer.bez = designation;
        return store().addresses().addAbnehmer(buyer, true);
    }

    // Builds the animals, litters and young used by each test in the shared store.
    DataFolderBuilder herd;
    QString bella, bruno;
    // The message box texts captured by the hook installed in SetUp.
    QStringList boxes;
};

// Each switch brings its own section alone; the litters come whatever the switches say.
TEST_F(DataPageParserTest, EachSwitchBringsItsSectionAlone)
{
    // One litter, so the litters part has content whatever the switches say.
    herd.addWurf(bella, bruno, "01.03.2008");
    // Pairs each switch with the bold heading its section prints. These headings are what the loop
    // counts.
    const std::pair<SettingId, QString> sections[] = {
        {SettingId::DpData, "<b>Stammdaten</b>"}, {SettingId::DpHaltung, "<b>Haltung</b>"},
        {SettingId::DpBem, "<b>Kondition</b>"},   {SettingId::DpInz, "<b>Inzuchtkoeffizient</b>"},
        {SettingId::DpStamm, "<b>Stammbaum</b>"},
    };
    for (const auto &[key, heading] : sections) {
        SCOPED_TRACE(heading.toStdString());
        onlySection(key);
        const QString html = sheet(bella);
        // Every heading must occur exactly once when its own switch is on and not at all
        // otherwise.
        for (const auto &[other, otherHeading] : sections)
            EXPECT_EQ(count(html, otherHeading), other == key ? 1 : 0) << qPrintable(otherHeading);
        EXPECT_EQ(count(html, "<b>Würfe</b>"), 1);
        EXPECT_TRUE(html.endsWith("</table></body>"));
    }
}

TEST_F(DataPageParserTest, AllSwitchesOffLeaveHeadRuleLittersAndClosing)
{
    herd.addWurf(bella, bruno, "01.03.2008");
    sectionsOff();
    const QString html = sheet(bella);
    // The expected head: the animal's name appears both in the title and in the grey banner.
    const QString head = "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Datenblatt für Bella"
                         "</title></head><body><table width=100% border=0 bgcolor=#FFFFFF><tr><td><table bgcolor="
                         "#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Datenblatt für <b>Bella<b>"
                         "</font></td></tr></table></td></tr>";
    // With every switch off, the head is followed by two rules and then directly by the litters
    // heading and table.
    EXPECT_TRUE(html.startsWith(head + Rule + Rule + "<tr><td bgcolor=#FFF0E1><font size=+2><b>Würfe</b></font>"
                                                     "</td></tr><tr><td><table"));
    EXPECT_TRUE(html.endsWith("keine Jungtiere erfasst</td></tr>\n</table></td></tr></table></body>"));
    EXPECT_EQ(count(html, Rule), 2);

    // Without a litter nothing stands between the head's rule and the closing tags.
    const QString single = sheet(herd.addStammtier("Solo", "männlich"));
    // An animal without a litter: from the first rule on, only that rule and the closing tags
    // remain, so no litters part is printed at all.
    EXPECT_EQ(single.mid(single.indexOf(Rule)), Rule + "</table></body>");
}

// On the father's sheet the litter is listed under "Vater von", the partner is the mother, and the
// young rows alternate white and #e2eaff.
TEST_F(DataPageParserTest, AMaleListsTheLittersHeFatheredWithTheMotherAsPartner)
{
    const QString litter = herd.addWurf(bella, bruno, "01.03.2008");
    herd.addJungtier(litter, "1", "Krümel", "weiblich");
    herd.addJungtier(litter, "2", "Flocke", "männlich");
    sectionsOff();
    const QString html = sheet(bruno);
    EXPECT_TRUE(html.contains("<b>Vater von</b>"));
    EXPECT_TRUE(html.contains("<td><b>Partner:</b></td><td colspan=8>Bella</td>"));
    EXPECT_TRUE(html.contains("<i>1.</i></td><td bgcolor=white>Krümel</td><td bgcolor=white>weiblich</td>"));
    EXPECT_TRUE(html.contains("<i>2.</i></td><td bgcolor=#e2eaff>Flocke</td>"));
}

TEST_F(DataPageParserTest, TheLossOptionAddsTheAgeAtDeath)
{
    const QString litter = herd.addWurf(bella, bruno, "01.03.2008");
    // Both young get a birth date so an age at death can be worked out.
    const QString gone = herd.addJungtier(litter, "1", "Krümel", "weiblich", "01.03.2008");
    herd.addJungtier(litter, "2", "Flocke", "männlich", "01.03.2008");
    TOD_ death;
    death.dateText = "06.03.2008";
    death.cause = "Schwäche";
    // Only the first young gets a death record; the second shows how a young without one is
    // printed.
    store().litters().setJungtierTod(gone, death);
    sectionsOff();

    QString html = sheet(bella);
    EXPECT_TRUE(html.contains("<b>Verlust am</b>"));
    EXPECT_TRUE(html.contains("<td bgcolor=white>06.03.2008</td><td bgcolor=white>Schwäche</td>"));

    set(SettingId::Wurfsalter, 1);
    html = sheet(bella);
    EXPECT_TRUE(html.contains("<b>Verlust am (Alter)</b>"));
    EXPECT_TRUE(html.contains("<td bgcolor=white>06.03.2008 (5 Tage)</td><td bgcolor=white>Schwäche</td>"));
    // The young without a death date keeps an empty cell.
    EXPECT_TRUE(html.contains("<td bgcolor=#e2eaff></td><td bgcolor=#e2eaff></td></tr>"));
}

TEST_F(DataPageParserTest, AnAnimalAloneInItsCageGetsTheHeaderWithoutRows)
{
    // A cage with Bella alone in it: the "zusammen mit" header is followed directly by the table
    // close, with no rows.
    BECKEN_ stall;
    stall.bez = "Stall 1";
    const QString cage = store().cages().addBecken(stall);
    setField(bella, StammField::Becken, cage);
    onlySection(SettingId::DpHaltung);
    const QString header = "<tr><td><b>zusammen mit:</b></td><td><b>Farbschlag</b></td><td><b>Geschlecht</b></td></tr>";
    QString html = sheet(bella);
    EXPECT_TRUE(html.contains(header + "</table></td></tr>"));

    // A mate is listed whatever its status; the animal itself never is.
    setField(bruno, StammField::Becken, cage);
    // Bruno is moved into the same cage and given status "2"; he is still listed with his colour
    // names, escaped as HTML.
    setField(bruno, StammField::Status, "2");
    html = sheet(bella);
    EXPECT_TRUE(html.contains(header + "<tr><td bgcolor=#FFFFFF>Bruno</td><td bgcolor=#FFFFFF>"
                              + store().stock().getStammColorNames(bruno).toHtmlEscaped()
                              + "</td><td bgcolor=#FFFFFF>männlich</td></tr></table></td></tr>"));

    // With the cage field cleared, the section shows "nicht festgelegt" instead.
    setField(bella, StammField::Becken, "");
    EXPECT_TRUE(sheet(bella).contains("nicht festgelegt"));
}

// One status combination to render, with the number of rows the status table should then have, a
// fragment it must contain and whether the price row shows.
struct StatusCase
{
    const char *status;
    int subStatus;
    int detailRows; // the rows of the status table, the status row included
    // Text expected in the status table; an empty text skips that check.
    const char *shows;
    // Whether the hand-over price row appears.
    bool price;
};

TEST_F(DataPageParserTest, TheStatusCodeDecidesTheDetailRows)
{
    // Each status code is paired with the rows it should produce: for example "2" gives four rows
    // including the price, and "5" gives no status rows at all.
    const StatusCase cases[] = {
        {"0", 4, 1, "colspan=2>Kastrat</td>", false},
        // Past the table of sub-status names the cell stays empty.
        {"0", 12, 1, "<b>Status:</b></td><td bgcolor=#FFFFFF colspan=2></td>", false},
        {"1", 0, 1, "colspan=2>Zucht</td>", false},
        {"2", 0, 4, "colspan=2>Familie Meier</td>", true},
        {"3", 0, 3, "colspan=2>01.07.2010</td>", false},
        {"4", 0, 5, "colspan=2>Abgegeben, dort verstorben</td>", false},
        {"5", 0, 0, "", false},
    };
    // One hand-over and one death record are stored once for Bella. Only the status code decides
    // which of their rows the sheet prints.
    ABGABE_ handOver;
    handOver.id = bella;
    handOver.buyer = addBuyer("Familie Meier");
    handOver.dateText = "01.06.2009";
    handOver.price = "25.00";
    store().sales().addAbgabe(handOver);
    TOD_ death;
    death.id = bella;
    death.dateText = "01.07.2010";
    death.cause = "Alter";
    store().sales().addTod(death);
    onlySection(SettingId::DpHaltung);
    // The same animal is reused for every case, so status and sub-status are both rewritten before
    // each render.
    for (const StatusCase &c : cases) {
        SCOPED_TRACE(std::string(c.status) + "/" + std::to_string(c.subStatus));
        setField(bella, StammField::Status, c.status);
        setField(bella, StammField::SubStatus, QString::number(c.subStatus));
        const QString html = sheet(bella);
        // The text is cut at the last table opened with this tag, so the counts cover only that
        // table and what follows it.
        const QString table = html.mid(html.lastIndexOf("<tr><td><table border=0 cellpadding=3 cellspacing=1 width=100%>"));
        EXPECT_EQ(count(table, "<tr><td bgcolor=#FFFFFF colspan=2><b>"), c.detailRows);
        EXPECT_EQ(table.contains("<b>Preis:</b></td><td bgcolor=#FFFFFF colspan=2>25.00 Euro</td>"), c.price);
        if (*c.shows) {
            EXPECT_TRUE(table.contains(QString::fromUtf8(c.shows))) << qPrintable(table);
        }
    }
}

TEST_F(DataPageParserTest, ACancelAfterTheLittersSkipsTheRestAndClosesTheDocument)
{
    herd.addWurf(bella, bruno, "01.03.2008");
    // The hook cancels once a step number reaches cancelAt. With 3, the step checked before the
    // litters passes and the litters render; with 2, the litters are skipped as well. Stammdaten
    // appears in both runs, so the first step never cancels.
    for (const auto &[cancelAt, litters] : {std::pair{3, true}, std::pair{2, false}}) {
        StepProgress::setHook([cancelAt](int step) { return step >= cancelAt; });
        const QString html = sheet(bella);
        EXPECT_TRUE(html.contains("<b>Stammdaten</b>"));
        EXPECT_EQ(html.contains("<b>Würfe</b>"), litters) << cancelAt;
        EXPECT_FALSE(html.contains("<b>Haltung</b>"));
        EXPECT_FALSE(html.contains("<b>Stammbaum</b>"));
        const QString cut = "<tr><td><font color=red><b>Die Erstellung wurde abgebrochen: das Datenblatt ist "
                            "unvollständig!</b></font></td></tr>";
        // The red abort notice follows the last part that finished: the closing of the litters
        // table, or the head's rule when no litters were printed.
        EXPECT_TRUE(html.endsWith((litters ? "</table></td></tr>" : Rule) + cut + "</table></body>")) << cancelAt;
    }
}

// Stored values print as the text they are, markup included.
TEST_F(DataPageParserTest, MarkupInNamesAndRemarksPrintsAsText)
{
    // A name and a remark containing markup.
    const QString odd = herd.addStammtier("<i>X</i>", "weiblich");
    store().husbandry().setBemerkung(odd, "<b>ruhig</b> & zutraulich");
    onlySection(SettingId::DpBem);
    const QString html = sheet(odd);
    // The name appears escaped both in the title and in the banner, and the raw tag never appears,
    // so nothing is rendered in italics.
    EXPECT_TRUE(html.contains("<title>Datenblatt für &lt;i&gt;X&lt;/i&gt;</title>"));
    EXPECT_TRUE(html.contains("<b>&lt;i&gt;X&lt;/i&gt;<b>"));
    // The remark's tags and ampersand are escaped as well.
    EXPECT_TRUE(html.contains("<tr><td>&lt;b&gt;ruhig&lt;/b&gt; &amp; zutraulich<td></tr>"));
    EXPECT_FALSE(html.contains("<i>X</i>"));
}

TEST_F(DataPageParserTest, TwoAnimalsOfOneNameEachGetTheirOwnSheet)
{
    // A second animal with the same name. The sheets are chosen by id, so the codes set below tell
    // them apart.
    const QString second = herd.addStammtier("Bella", "weiblich");
    setCode(bella, "ZB-1");
    setCode(second, "ZB-2");
    onlySection(SettingId::DpData);
    const QString first = sheet(bella);
    const QString other = sheet(second);
    EXPECT_TRUE(first.contains("<td width=80%>ZB-1</td>"));
    EXPECT_TRUE(other.contains("<td width=80%>ZB-2</td>"));
    // The title shows only the name, so both sheets carry the same title.
    EXPECT_TRUE(other.contains("<title>Datenblatt für Bella</title>"));
}

TEST_F(DataPageParserTest, OnlyABoughtAnimalShowsItsPurchase)
{
    onlySection(SettingId::DpData);
    HERKUNFTTIER_ bought;
    bought.tid = bella;
    bought.got = "02.02.2007";
    bought.bem = "vom Markt";
    // A purchase record without a price for Bella.
    store().addresses().addHerkunftTier(bought);
    QString html = sheet(bella);
    EXPECT_TRUE(html.contains("<b>erhalten am:</b></td><td>02.02.2007</td>"));
    // No price: an empty cell, not the bare currency word.
    EXPECT_TRUE(html.contains("<b>Preis:</b></td><td></td>"));

    bought.euro = "12.50";
    store().addresses().modHerkunftTier(bought);
    EXPECT_TRUE(sheet(bella).contains("<b>Preis:</b></td><td>12.50 Euro</td>"));

    // Bred in an own litter: no purchase rows even with a purchase record,
    // and the weight of the young's birth weighing.
    const QString litter = herd.addWurf(bella, bruno, "01.03.2008");
    const QString young = herd.addJungtier(litter, "1", "Krümel", "weiblich");
    store().litters().setJungtierEx1(young, "01.03.2008");
    JUNGWAAGE_ weight;
    // The key joins the young's id and the weighing day; the sheet reads the birth weight from
    // this entry.
    weight.id = JUNGWAAGE_::keyOf(young, "01.03.2008");
    weight.wid = litter;
    weight.tid = young;
    weight.dateText = "01.03.2008";
    weight.gramm = "95";
    store().husbandry().addJungWaage(weight);
    STAMMTIER_ animal;
    animal.name = "Krümel";
    animal.sex = "weiblich";
    animal.wid = young;
    const QString kept = store().stock().addStammtier(animal, COLOR_(), false);
    bought.tid = kept;
    // A purchase record is added for the kept animal too, yet because the animal comes from an own
    // litter the purchase rows stay away.
    store().addresses().addHerkunftTier(bought);
    html = sheet(kept);
    EXPECT_FALSE(html.contains("erhalten am:"));
    EXPECT_TRUE(html.contains("<b>Geburtsgewicht:</b></td><td>95</td>"));
}

TEST_F(DataPageParserTest, TheInbreedingBlockIsTheCalculatorsReport)
{
    onlySection(SettingId::DpInz);
    // Without ancestors, the inbreeding section prints the calculator's notice instead of a value.
    EXPECT_TRUE(sheet(bella).contains("Aufgrund fehlender Ahnendaten kann kein Inzuchtkoeffizient errechnet werden!"));

    // Half-siblings as parents: a common grandfather.
    const QString child = herd.addStammtier("Kind", "weiblich");
    herd.addAncestors(bella, "B", 2);
    // Bruno's father is Bella's father, so the child's parents share a grandfather.
    store().pedigree().addEltern({bruno, herd.addStammtier("Brunos Mutter", "weiblich"), store().pedigree().getEltern(bella).father});
    store().pedigree().addEltern({child, bella, bruno});
    // The calculator is run separately on the same pair. The sheet must embed its report verbatim
    // inside the section table, and the coefficient must come out above zero.
    InzCalc calculator(bella, bruno);
    calculator.calculate(bella, bruno);
    const QString html = sheet(child);
    EXPECT_GT(calculator.coefficient(), 0.0);
    EXPECT_TRUE(html.contains("<tr><td><table border=0 cellpadding=3 cellspacing=1 width=100%><tr><td>"
                              + calculator.htmlReport() + "</td></tr></table></td></tr>"));

    // With the father replaced by "n", the calculation has nothing to work on and the notice
    // returns.
    store().pedigree().modEltern({child, bella, "n"});
    EXPECT_TRUE(sheet(child).contains("kein Inzuchtkoeffizient errechnet"));
}

TEST_F(DataPageParserTest, TheSheetOfAnAnimalThatIsGoneEndsAfterTheHead)
{
    // An id that has no animal: one message box appears with exactly this text.
    const QString html = sheet("9999");
    ASSERT_EQ(boxes, QStringList{"Ist dieses Tier gelöscht worden? Datenbankfehler, Abbruch!"});
    // The sheet ends right after the head with a single rule and the body close; no table close
    // follows it.
    EXPECT_TRUE(html.endsWith("</table></td></tr>" + Rule + "</body>"));
    EXPECT_EQ(count(html, Rule), 1);
}

// The pedigree section shows an image whose source ends in stamm.jpg, centred, and opens no
// message box along the way.
TEST_F(DataPageParserTest, ThePedigreeSectionPointsAtTheSavedChart)
{
    onlySection(SettingId::DpStamm);
    const QString html = sheet(bella);
    EXPECT_TRUE(html.contains("<center><img src=\""));
    EXPECT_TRUE(html.contains("stamm.jpg\"/></center>"));
    EXPECT_TRUE(boxes.isEmpty());
}

} // namespace
