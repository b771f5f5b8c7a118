/*
 * Tests the sales sheet (VerkaufsParser) and the purchase sheet (EinkaufsParser) through
 * salesItems, which reduces a sheet to its group labels, sums, total and row names in document
 * order, so the checks follow structure and order, not markup. The fixture adds a mother, a litter
 * born 01.03.2006 and the buyer Kunz to the shared ObjectDataStore, and its helpers add sold
 * young, sold stock and purchases. The sales sheet lists the young first and the stock after the
 * text "verkaufte Stammtiere:", so the tests split the HTML there.
 */
#include "EinkaufsParser.h"
#include "VerkaufsParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "DataFolderBuilder.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "PdfTools.h"
#include "PrintedReport.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "TestEnvironment.h"
#include "TextPrinter.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Group labels "[..]", sums "Summe (..): x", totals "Gesamt: x" and the names of data rows, in order.
QStringList salesItems(const QString &html)
{
    // Five alternatives: a group label in a centred bold colspan cell (1); a sum's year (2) and
    // amount (3) in the #DEFEE3 cell; the total in the #D8F8AD cell (4); and, for a data row, a
    // right-aligned cell followed by a row-coloured cell whose text is the name (5). Rows
    // alternate between "#e2eaff" and white.
    static const QRegularExpression item(
        "colspan=\\d align=\"center\"><b>([^<]*)</b>|Summe \\(([^)]*)\\):</td><td bgcolor=#DEFEE3 "
        "align=\"right\"[^>]*>([^<]*)<|<b>Gesamt:</b></td><td bgcolor=#D8F8AD align=\"right\"[^>]*><b>([^<]*)</b>|<td "
        "bgcolor=(?:\"#e2eaff\"|white) align=\"right\"[^>]*>[^<]*</td><td bgcolor=(?:\"#e2eaff\"|white)>([^<]*)<");
    QStringList found;
    for (const auto &m : item.globalMatch(html)) {
        // Captures are tested in order, and an empty one means another alternative matched; a data
        // row with an empty name ends in the last branch and adds an empty string.
        if (!m.captured(1).isEmpty())
            found.append("[" + m.captured(1) + "]");
        else if (!m.captured(2).isEmpty())
            found.append("Summe " + m.captured(2) + ": " + m.captured(3));
        else if (!m.captured(4).isEmpty())
            found.append("Gesamt: " + m.captured(4));
        else
            found.append(m.captured(5));
    }
    return found;
}

class SalesListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mother = herd.addStammtier("Bella", "weiblich");
        litter = herd.addWurf(mother, herd.addStammtier("Bruno", "männlich"), "01.03.2006");
        ADRESSE_ buyer;
        buyer.bez = "Familie Kunz";
        // Tests may replace this key with another buyer before they add rows.
        kunz = store().addresses().addAbnehmer(buyer, true);
    }
    // All stores belong to the one singleton, reached only through this.
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // A female stock animal of that name bought from the origin on the day for the price.
    void bought(const QString &name, const QString &origin, const QString &day, const QString &price)
    {
        HERKUNFTTIER_ row;
        // The origin must be a key from addHerkunft, trimmed.
        row.id = origin;
        row.tid = herd.addStammtier(name, "weiblich");
        row.got = day;
        row.euro = price;
        store().addresses().addHerkunftTier(row);
    }

    void soldYoung(const QString &name, const QString &day, const QString &price)
    {
        // Each young gets the next number, starting at 1.
        const QString key = herd.addJungtier(litter, QString::number(++m_number), name, "weiblich", "01.03.2006");
        ABGABE_ handOver;
        handOver.buyer = kunz;
        handOver.dateText = day;
        handOver.price = price;
        store().litters().setJungtierAbgabe(key, handOver);
    }
    QString soldStock(const QString &name, const QString &day, const QString &price)
    {
        const QString id = herd.addStammtier(name, "männlich");
        // Only animals whose status is "2" appear among the sold stock.
        store().stock().setStammField(id, "2", StammField::Status);
        ABGABE_ handOver;
        handOver.id = id;
        handOver.buyer = kunz;
        handOver.dateText = day;
        handOver.price = price;
        store().sales().addAbgabe(handOver);
        return id;
    }

    DataFolderBuilder herd;
    QString mother, litter, kunz;
    int m_number = 0;
};

TEST_F(SalesListsTest, SoldYoungAreGroupedByYearAscendingWithSumsAndATotal)
{
    soldYoung("Sieben", "01.05.2007", "20");
    soldYoung("Sechs B", "02.05.2006", "30,50");
    // "Sechs A" is added after "Sechs B" yet listed first, since its day is earlier; "30,50" with
    // a comma counts as 30.50, so 2006 sums to 10 + 30.50 = 40.50.
    soldYoung("Sechs A", "01.05.2006", "10");
    soldYoung("Geschenk", "01.06.2008", "");

    const QString html = VerkaufsParser(-1, "Alle Jahre").htmlText();
    const QString young = html.left(html.indexOf("verkaufte Stammtiere:"));
    // The total 60.50 is 40.50 + 20; the empty price of "Geschenk" adds nothing, and its year 2008
    // has no sum line.
    EXPECT_EQ(salesItems(young), (QStringList{"[2006]", "Sechs A", "Sechs B", "Summe 2006: 40.50", "[2007]",
                                              "Sieben", "Summe 2007: 20.00", "[2008]", "Geschenk",
                                              "Gesamt: 60.50"}));
    // The first row carries number 1 and the buyer's name; the year label spans nine columns.
    EXPECT_TRUE(young.contains("<tr><td>1</td><td bgcolor=\"#e2eaff\">Familie Kunz</td>"));
    EXPECT_TRUE(young.contains("colspan=9 align=\"center\"><b>2006</b>"));

    ProgramSettings::instance().writeInt(SettingId::Verklisort, 1);
    ProgramSettings::instance().writeInt(SettingId::Vnum, 0);
    // With these two settings the young appear without year labels and without the "Nr." column,
    // yet the per-year sums and the total remain.
    const QString flat = VerkaufsParser(-1, "Alle Jahre").htmlText();
    EXPECT_EQ(salesItems(flat.left(flat.indexOf("verkaufte Stammtiere:"))),
              (QStringList{"Sechs A", "Sechs B", "Summe 2006: 40.50", "Sieben", "Summe 2007: 20.00", "Geschenk",
                           "Gesamt: 60.50"}));
    EXPECT_FALSE(flat.contains("<td><b>Nr.</b></td>"));
}

// With long names the columns took more than the page: the buyer's caption
// broke as "Abnehme" / "r" and the names inside as well.
TEST_F(SalesListsTest, TheSoldAnimalsSheetKeepsEveryWordWholeOnPaper)
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Kleintierzüchtergemeinschaft");
    kunz = store().addresses().addAbnehmer(buyer, true);
    // 28 young with one long name, sold on days 01 to 28, zero-padded to two digits by arg.
    for (int day = 1; day <= 28; ++day)
        soldYoung(QStringLiteral("Gänseblümchenwiesenkönigin"),
                  QStringLiteral("%1.03.2024").arg(day, 2, 10, QLatin1Char('0')), "150");
    soldStock("Wuschelkopf", "01.04.2024", "80");
    QTextDocument document;
    document.setHtml(VerkaufsParser(-1, "Alle Jahre").htmlText());
    TextPrinter printer;
    PrintedReport::setUp(printer);
    const QString pdf = testenv::home() + "/Verkauf.pdf";

    // ASSERT stops the test before any text is read from a PDF that failed to write.
    ASSERT_TRUE(printer.writePdf(document, pdf));

    const QString text = pdftools::layoutText(pdf);
    // Each caption is counted as a whole word and must appear twice; a caption split across lines
    // would lower the count.
    for (const char *caption : {"Abnehmer", "Geschlecht", "Farbschlag"})
        EXPECT_EQ(text.count(QString::fromUtf8(caption)), 2) << caption << "\n" << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Gänseblümchenwiesenkönigin")), 28) << text.toStdString();
    // 29 is the 28 young plus the one stock animal, all sold to the same buyer.
    EXPECT_EQ(text.count(QStringLiteral("Kleintierzüchtergemeinschaft")), 29) << text.toStdString();
    EXPECT_EQ(text.count("Wuschelkopf"), 1) << text.toStdString();
}

TEST_F(SalesListsTest, SoldStockIsListedWhileItsStatusStillSaysSold)
{
    soldStock("Max", "01.05.2007", "50");
    const QString back = soldStock("Zurück", "01.06.2007", "40");
    // Setting the status back to "0" drops the animal from the list although its sale is still
    // stored.
    store().stock().setStammField(back, "0", StammField::Status);

    const QString html = VerkaufsParser(-1, "Alle Jahre").htmlText();
    const QString stock = html.mid(html.indexOf("verkaufte Stammtiere:"));
    // With a single year the sheet shows the label, the row and the total, but no sum line.
    EXPECT_EQ(salesItems(stock), (QStringList{"[2007]", "Max", "Gesamt: 50.00"}));
    EXPECT_TRUE(stock.contains("<td bgcolor=\"#e2eaff\" style=\"white-space:nowrap\">01.05.2007</td>"));

    soldStock("Moritz", "01.05.2009", "5");
    const QString two = VerkaufsParser(-1, "Alle Jahre").htmlText();
    EXPECT_EQ(salesItems(two.mid(two.indexOf("verkaufte Stammtiere:"))),
              (QStringList{"[2007]", "Max", "Summe 2007: 50.00", "[2009]", "Moritz", "Summe 2009: 5.00",
                           "Gesamt: 55.00"}));
    // The year "2009" leaves out the 2007 sale, and with one year left the sum line goes too.
    const QString one = VerkaufsParser(-1, "2009").htmlText();
    EXPECT_EQ(salesItems(one.mid(one.indexOf("verkaufte Stammtiere:"))),
              (QStringList{"[2009]", "Moritz", "Gesamt: 5.00"}));
}

TEST_F(SalesListsTest, PurchasesLeaveOutTheOwnBreedingAndStartWithTheUndated)
{
    HERKUNFT_ breeder;
    breeder.bez = "Zucht vom Bach";
    const QString bach = store().addresses().addHerkunft(breeder, true).trimmed();
    // The own breeding is looked up by its MyBreeding name; its purchases must never be listed.
    const QString own = store().addresses().getHerkunftIdByName(MyBreeding).trimmed();
    bought("Eigene", own, "01.02.2007", "0");
    bought("Siebener", bach, "01.03.2007", "40");
    bought("Ohne Datum", bach, QString(), "15");
    bought("Neuner", bach, "01.03.2009", "25");

    const QString all = EinkaufsParser(-1, "Alle Jahre").htmlText();
    // The undated purchase comes first under "keine Angabe" with the sum caption "---"; the total
    // 80.00 is 15 + 40 + 25, with the own breeding's row left out.
    EXPECT_EQ(salesItems(all), (QStringList{"[keine Angabe]", "Ohne Datum", "Summe ---: 15.00", "[2007]",
                                            "Siebener", "Summe 2007: 40.00", "[2009]", "Neuner", "Summe 2009: 25.00",
                                            "Gesamt: 80.00"}));
    EXPECT_FALSE(all.contains("Eigene"));
    const QString one = EinkaufsParser(-1, "2007").htmlText();
    EXPECT_EQ(salesItems(one), (QStringList{"[2007]", "Siebener", "Gesamt: 40.00"}));
}

// A year heading stands only over rows of its year: a year without purchases shows none.
TEST_F(SalesListsTest, APurchaseYearHeadingStandsOnlyOverItsRows)
{
    HERKUNFT_ breeder;
    breeder.bez = "Zucht vom Bach";
    const QString bach = store().addresses().addHerkunft(breeder, true).trimmed();
    bought("Siebener", bach, "01.03.2007", "40");
    bought("Neuner", bach, "01.03.2009", "25");
    const struct Case
    {
        const char *year;
        QStringList items;
    } withoutUndated[] = {{"keine Angabe", {}}, {"2008", {}}, {"2009", {"[2009]", "Neuner", "Gesamt: 25.00"}}};
    for (const Case &c : withoutUndated)
        EXPECT_EQ(salesItems(EinkaufsParser(-1, c.year).htmlText()), c.items) << c.year;

    bought("Ohne Datum", bach, QString(), "15");
    EXPECT_EQ(salesItems(EinkaufsParser(-1, "keine Angabe").htmlText()),
              (QStringList{"[keine Angabe]", "Ohne Datum", "Gesamt: 15.00"}));
}

// An older folder whose first origin was removed: the own breeding came later under another key.
TEST_F(SalesListsTest, PurchasesLeaveOutTheOwnBreedingUnderAnyKey)
{
    // Once the first origin is deleted, the own breeding re-added below gets a new key; checking
    // that this key is not "1" makes sure the sheet recognises it by more than that key.
    ASSERT_TRUE(store().addresses().delHerkunft(store().addresses().getHerkunftIdByName(MyBreeding).trimmed()));
    HERKUNFT_ breeder;
    breeder.bez = "Zucht vom Bach";
    const QString bach = store().addresses().addHerkunft(breeder, true).trimmed();
    HERKUNFT_ mine;
    mine.bez = MyBreeding;
    const QString own = store().addresses().addHerkunft(mine, true).trimmed();
    ASSERT_NE(own, "1");
    for (const auto &[name, origin] : {std::pair{"Eigene", own}, std::pair{"Gekaufte", bach}}) {
        HERKUNFTTIER_ row;
        row.id = origin;
        row.tid = herd.addStammtier(name, "weiblich");
        row.got = "01.02.2007";
        row.euro = "30";
        store().addresses().addHerkunftTier(row);
    }
    // Only the purchase from the breeder remains, although both rows share day and price.
    EXPECT_EQ(salesItems(EinkaufsParser(-1, "Alle Jahre").htmlText()),
              (QStringList{"[2007]", "Gekaufte", "Gesamt: 30.00"}));
}

} // namespace
