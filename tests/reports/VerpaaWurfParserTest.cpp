/*
 * Tests the mating and litter sheet of one animal against a herd built fresh for each test. SetUp
 * adds a female and a male, and addPair stores a breeding pair with fixed together and mated dates
 * whose reference is a litter key, a foreign mating key or nothing. The tests check either the
 * whole sheet through htmlText or only the pair rows through matingRows, from the female's side
 * and from the male's side.
 */
#include "VerpaaWurfParser.h"

#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "VERPAARUNG_.h"
#include "WURFTEXT_.h"
#include "ZUCHTPAAR_.h"

#include <gtest/gtest.h>

namespace {

class VerpaaWurfParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bella = herd.addStammtier("Bella", "weiblich");
        bruno = herd.addStammtier("Bruno", "männlich");
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static QString sheet(const QString &id) { return VerpaaWurfParser(-1, id).htmlText(); }

    // Every pair gets the same two dates, so rows differ only by partner and by what the reference
    // resolves to: a litter shows its date and name, a mating its date and count, an empty
    // reference "---".
    void addPair(const QString &male, const QString &female, const QString &reference)
    {
        ZUCHTPAAR_ pair;
        pair.male = male;
        pair.female = female;
        pair.wurf = reference;
        pair.togetherText = "01.01.2008";
        pair.matedText = "05.01.2008";
        store().breeding().addZuchtpaar(pair);
    }

    DataFolderBuilder herd;
    QString bella, bruno;
};

TEST_F(VerpaaWurfParserTest, AnAnimalWithoutPairsAndLittersHasHeadRuleAndEndOnly)
{
    // With no pair and no litter the sheet ends right after the heading table and one rule, with
    // no section heading at all.
    EXPECT_EQ(sheet(bella),
              "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Verpaarungen/Würfe</title></head>"
              "<body><table width=100% border=0 bgcolor=#FFFFFF><tr><td><table bgcolor=#FFFFFF border=0 width=100%>"
              "<tr><td bgcolor=#F1F1F8 align=\"center\"><font size=+2>Verpaarungen und Würfe</font> für Bella</td>"
              "</tr></table></td></tr><tr><td><hr></td></tr></table>");
}

TEST_F(VerpaaWurfParserTest, PairsShowTheirLitterOrMatingAndPartner)
{
    const QString litter = herd.addWurf(bella, bruno, "01.03.2008");
    herd.addJungtier(litter, "1", "Krümel", "weiblich");
    WURFTEXT_ name;
    name.id = litter;
    name.bez = "A-Wurf";
    store().litters().addWurfText(name);
    VERPAARUNG_ foreign;
    foreign.dateText = "10.10.2009";
    foreign.count = "3";
    const QString mating = store().breeding().addVerpaarung(foreign);
    const QString stranger = herd.addFremdtier("Fremder", "männlich");
    addPair(bruno, bella, litter);
    addPair(stranger, bella, mating);
    // Key 999 names no animal in the herd, and the empty reference points to neither a litter nor
    // a mating.
    addPair("999", bella, "");

    // matingRows gives the pair rows alone; the expected rows alternate white and #e2eaff in the
    // order the three pairs were added.
    const QString html = VerpaaWurfParser::matingRows(bella).html();
    // The strength cell is compared with the store's own text for this litter, escaped, rather
    // than with a fixed string.
    EXPECT_TRUE(html.contains("<tr><td bgcolor=#ffffff>Bruno</td><td bgcolor=#ffffff>01.01.2008</td><td bgcolor="
                              "#ffffff>05.01.2008</td><td bgcolor=#ffffff>01.03.2008, A-Wurf</td><td bgcolor=#ffffff>"
                              + store().litters().getWurfStaerkeText(litter).toHtmlEscaped() + "</td>"))
        << qPrintable(html);
    EXPECT_TRUE(html.contains("<tr><td bgcolor=#e2eaff>Fremder</td><td bgcolor=#e2eaff>01.01.2008</td><td bgcolor="
                              "#e2eaff>05.01.2008</td><td bgcolor=#e2eaff>10.10.2009</td><td bgcolor=#e2eaff>3</td>"));
    // A partner that is gone shows its key; a pair without litter "---" and no strength.
    EXPECT_TRUE(html.contains("<tr><td bgcolor=#ffffff>gelöscht? ID:999</td><td bgcolor=#ffffff>01.01.2008</td><td "
                              "bgcolor=#ffffff>05.01.2008</td><td bgcolor=#ffffff>---</td><td bgcolor=#ffffff></td>"));

    // The male sees the same pair from his side.
    EXPECT_TRUE(VerpaaWurfParser::matingRows(bruno).html().contains("<tr><td bgcolor=#ffffff>Bella</td>"));
    // An animal that takes part in no pair yields an empty result.
    EXPECT_TRUE(VerpaaWurfParser::matingRows(herd.addStammtier("Solo", "männlich")).isEmpty());
}

TEST_F(VerpaaWurfParserTest, EachLitterNumbersItsYoungAfreshAndAnEmptyLitterSaysSo)
{
    const QString first = herd.addWurf(bella, bruno, "01.03.2008");
    herd.addJungtier(first, "1", "Krümel", "weiblich");
    herd.addJungtier(first, "2", "Flocke", "männlich");
    // The father "n" is not an animal key in the herd, and the sheet prints it as it stands.
    const QString second = herd.addWurf(bella, "n", "01.09.2008");
    herd.addJungtier(second, "1", "Fussel", "weiblich");
    // A third litter without young, which must produce the row numbered 0 that says no young are
    // recorded.
    herd.addWurf(bella, bruno, "01.03.2009");

    const QString html = sheet(bella);
    EXPECT_EQ(html.count("<b>Würfe</b>"), 1);
    EXPECT_EQ(html.count("<tr><td><hr></td></tr>"), 4); // the head's, then one per litter
    // Numbering restarts at 1 in each litter with young, so "1." appears exactly twice, for Krümel
    // and Fussel, while Flocke is "2." on the alternate colour.
    EXPECT_EQ(html.count("<i>1.</i></td><td bgcolor=white>"), 2);
    EXPECT_TRUE(html.contains("<i>2.</i></td><td bgcolor=#e2eaff>Flocke</td>"));
    // A father recorded as "n" stands as his key.
    EXPECT_TRUE(html.contains("<td><b>Partner:</b></td><td colspan=8>n</td>"));
    EXPECT_TRUE(html.contains("<tr bgcolor=#e2eaff><td bgcolor=#ffffff align=\"right\"><i>0.</i></td><td align=\"left"
                              "\" colspan=9 >keine Jungtiere erfasst</td></tr>\n</table></td></tr></table>"));
    // Bruno, father of two of the litters, gets the father heading on his own sheet.
    EXPECT_TRUE(sheet(bruno).contains("<b>Vater von</b>"));
}

} // namespace
