/*
 * Checks the sheet of young animals not yet handed over, which AbgabetierParser renders as HTML.
 * The fixture creates a litter of Bella and Bruno born 01.03.2008; addYoung adds young to it, and
 * rows() extracts each data row as a list of cell texts. The tests cover the weaning and hand-over
 * dates derived from the birth date and two settings, which young are left out, the gene formula
 * cell, escaping of record text, a stable litter order and the document frame.
 */
#include "AbgabetierParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "ProgramSettings.h"
#include "STAMMEXTRA_.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "VerfuegbarJungtierRow.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class AbgabetierParserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mother = herd.addStammtier("Bella", "weiblich");
        father = herd.addStammtier("Bruno", "männlich");
        litter = herd.addWurf(mother, father, "01.03.2008");
    }

    // The young's key is the litter key, "j" and the number, so numbers must differ within one
    // litter.
    QString addYoung(const QString &number, const QString &name, const QString &birth)
    {
        JUNGTIER_ young;
        young.wid = litter;
        young.tid = litter + "j" + number;
        young.name = name;
        young.sex = "weiblich";
        young.birthText = birth;
        store().litters().addJungtier(young);
        return young.tid;
    }

    // The sheet's data rows, each as its cell texts.
    static QList<QStringList> rows(const QString &html)
    {
        // Only rows whose first cell has the white background count, so heading rows written
        // otherwise are skipped; the lazy match ends each row at its first </tr>.
        static const QRegularExpression row("<tr><td bgcolor=#FFFFFF>(.*?)</tr>");
        static const QRegularExpression cell("<td bgcolor=#FFFFFF>(.*?)</td>");
        QList<QStringList> found;
        for (const auto &r : row.globalMatch(html)) {
            QStringList cells;
            for (const auto &c : cell.globalMatch(r.captured(0)))
                cells.append(c.captured(1));
            found.append(cells);
        }
        return found;
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    DataFolderBuilder herd;
    QString mother, father, litter;
};

TEST_F(AbgabetierParserTest, WeaningAndHandOverDaysFollowTheBirthBySettings)
{
    addYoung("1", "Krümel", "01.03.2008");
    QList<QStringList> shown = rows(AbgabetierParser(-1).htmlText());
    ASSERT_EQ(shown.size(), 1);
    // Cells are birth date, name, sex, two colour cells, then two dates; with the settings the
    // test environment starts with, both dates fall 30 days after birth.
    EXPECT_EQ(shown[0], (QStringList{"01.03.2008", "Krümel", "weiblich", "", "", "31.03.2008", "31.03.2008"}));

    // 42 days after 01.03.2008 is 12.04.2008 and 70 days is 10.05.2008, so the sixth cell follows
    // ModTr and the seventh ModAb.
    ProgramSettings::instance().writeInt(SettingId::ModTr, 42);
    ProgramSettings::instance().writeInt(SettingId::ModAb, 70);
    shown = rows(AbgabetierParser(-1).htmlText());
    EXPECT_EQ(shown[0].mid(5), (QStringList{"12.04.2008", "10.05.2008"}));
}

// Nothing to count from: no date is made up for a young without a birth date.
TEST_F(AbgabetierParserTest, AYoungWithoutBirthDateShowsNoDates)
{
    addYoung("1", "Keks", QString());
    const QList<QStringList> shown = rows(AbgabetierParser(-1).htmlText());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], (QStringList{"", "Keks", "weiblich", "", "", "", ""}));
}

TEST_F(AbgabetierParserTest, OnlyYoungStillWithTheBreederAreListed)
{
    addYoung("1", "Bleibt", "01.03.2008");
    ADRESSE_ buyer;
    buyer.bez = "Familie Kunz";
    const QString buyerId = store().addresses().addAbnehmer(buyer, true);

    struct Case
    {
        const char *name;
        std::function<void(const QString &)> mark;
    };
    // Each case sets one thing alone: taken into stock, a buyer without a date, a hand-over date
    // without a buyer, a stillbirth cause without a date, a death date without a cause; any one of
    // them removes the young from the list.
    const QList<Case> gone = {
        {"TakenIntoStock", [&](const QString &key) { store().litters().setJungtierStamm(key, mother, "Stammtier"); }},
        {"WithBuyer",
         [&](const QString &key) {
             ABGABE_ handOver;
             handOver.buyer = buyerId;
             store().litters().setJungtierAbgabe(key, handOver);
         }},
        {"HandedOver",
         [&](const QString &key) {
             ABGABE_ handOver;
             handOver.dateText = "01.05.2008";
             store().litters().setJungtierAbgabe(key, handOver);
         }},
        {"Stillborn",
         [&](const QString &key) {
             TOD_ death;
             death.cause = "Totgeburt";
             store().litters().setJungtierTod(key, death);
         }},
        {"Died",
         [&](const QString &key) {
             TOD_ death;
             death.dateText = "02.04.2008";
             store().litters().setJungtierTod(key, death);
         }},
    };
    // Numbers start at 2 because "Bleibt" already holds 1 in the same litter.
    int number = 2;
    for (const Case &c : gone)
        c.mark(addYoung(QString::number(number++), QString::fromLatin1(c.name), "01.03.2008"));

    const QList<QStringList> shown = rows(AbgabetierParser(-1).htmlText());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0][1], "Bleibt");
}

TEST_F(AbgabetierParserTest, TheGeneFormulaEndsWithTheHairlessLociWhenThereAreAny)
{
    const QString coloured = addYoung("1", "Bunt", "01.03.2008");
    COLOR_ colour;
    colour.rasse = "Glatthaar";
    colour.farbe = "schwarz";
    // With colour and skin data, the fourth cell must be filled and the fifth must start with the
    // stored codes text and end with the skin loci after " - ".
    colour.rcode = "ChCh FzFz LL LuLu MM rhrh rxrx SnSn StSt";
    colour.fcode = "AA BB CC EE PP rnrn SS";
    store().litters().addJungtierColor(coloured, colour);
    STAMMEXTRA_ extra;
    extra.id = coloured;
    extra.skin = "sksk BdBd";
    store().stock().addStammExtra(extra);
    // A young without colour data must get an empty formula cell, with no separator.
    addYoung("2", "Ohne Farbe", "01.03.2008");

    const QList<QStringList> shown = rows(AbgabetierParser(-1).htmlText());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_FALSE(shown[0][3].isEmpty());
    EXPECT_TRUE(shown[0][4].endsWith(" - sksk BdBd")) << shown[0][4].toStdString();
    EXPECT_TRUE(shown[0][4].startsWith(store().litters().getJungtierColor(coloured).codesText.left(4)));
    EXPECT_EQ(shown[1][4], "");
}

// Record values print as written: escaped, and never searched for markers again.
TEST_F(AbgabetierParserTest, NamesPrintAsWritten)
{
    addYoung("1", "<b>Anna</b> & %2", "01.03.2008");
    const QString html = AbgabetierParser(-1).htmlText();
    // "%2" survives literally, so the escaped name is not run through a later placeholder
    // substitution.
    EXPECT_TRUE(html.contains("<td bgcolor=#FFFFFF>&lt;b&gt;Anna&lt;/b&gt; &amp; %2</td>")) << html.toStdString();
}

// The litters' order, the same at every run.
TEST_F(AbgabetierParserTest, YoungComeInTheOrderOfTheirLitters)
{
    const QString later = herd.addWurf(mother, father, "01.06.2008");
    JUNGTIER_ young;
    young.wid = later;
    young.tid = later + "j1";
    young.name = "Aus dem zweiten Wurf";
    young.birthText = "01.06.2008";
    // The later litter's young is stored first, so the order checked below comes from the litters,
    // not from insertion.
    store().litters().addJungtier(young);
    addYoung("1", "Aus dem ersten Wurf", "01.03.2008");

    const QString first = AbgabetierParser(-1).htmlText();
    const QList<QStringList> shown = rows(first);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0][1], "Aus dem ersten Wurf");
    EXPECT_EQ(shown[1][1], "Aus dem zweiten Wurf");
    // A second run must produce the same text.
    EXPECT_EQ(AbgabetierParser(-1).htmlText(), first);
}

TEST_F(AbgabetierParserTest, TheDocumentHasItsHeadAndClosing)
{
    // The constructor argument becomes the table width; the other tests pass -1.
    const QString html = AbgabetierParser(500).htmlText();
    EXPECT_TRUE(html.startsWith("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Noch nicht "
                                "abgegebene Jungtiere - eine Übersicht</title></head><body><table width=500 border=0"));
    EXPECT_TRUE(html.contains("<td><b>abgabefähig</b></td></tr>"));
    EXPECT_TRUE(html.endsWith("</tr></table></td></tr></table>"));
}

} // namespace
