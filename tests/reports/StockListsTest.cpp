/*
 * Tests the stock sheets: StammSexListParser by sex, StammSexStatusListParser by sex and status
 * (including the deceased by year), GesamtListParser for the stock in hand plus the young, and the
 * year choices of a SheetCatalogue entry. stockItems reduces a sheet to its group labels and row
 * names in document order. The fixture's helpers add stock animals with a status to the shared
 * ObjectDataStore and record deaths in its sales store. The last test compares four whole sheets
 * with golden files.
 */
#include "GesamtListParser.h"
#include "StammSexListParser.h"
#include "StammSexStatusListParser.h"

#include "ABGABE_.h"
#include "COLOR_.h"
#include "ADRESSE_.h"
#include "DataFolderBuilder.h"
#include "GermanCollation.h"
#include "GoldenText.h"
#include "HERKUNFT_.h"
#include "SheetChoice.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SheetCatalogue.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "TOD_.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Group labels and the names of the rows (the first cell after a number cell), in document order.
QStringList stockItems(const QString &html)
{
    // The first alternative takes a group label from the yellow seven-column cell; the second
    // takes a row start, an optional cell holding only digits (the number, coloured or not) and
    // then the first row-coloured cell as the name.
    static const QRegularExpression item(
        "<td bgcolor=#FFFF80 colspan=7 align=\"center\"><b>([^<]*)</b>|<tr>(?:<td[^>]*>\\d+</td>)?<td "
        "bgcolor=(?:\"#e2eaff\"|white)>([^<]*)</td>");
    QStringList found;
    for (const auto &m : item.globalMatch(html))
        found.append(m.captured(1).isEmpty() ? m.captured(2) : "[" + m.captured(1) + "]");
    return found;
}

class StockListsTest : public ::testing::Test
{
protected:
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    QString animal(const QString &name, const QString &sex, int status)
    {
        const QString id = herd.addStammtier(name, sex);
        // The status is stored as its number in text form.
        store().stock().setStammField(id, QString::number(status), StammField::Status);
        return id;
    }
    void died(const QString &id, const QString &day)
    {
        TOD_ death;
        death.id = id;
        death.dateText = day;
        death.cause = "Alter";
        // The death record pairs the animal's id with the day; the cause is the same for every
        // death.
        store().sales().addTod(death);
    }

    DataFolderBuilder herd;
};

TEST_F(StockListsTest, SexListsTakeEveryStatusAndTheMalesTakeEveryoneNotFemale)
{
    animal("Berta", "weiblich", 3);
    animal("Anna", "weiblich", 1);
    animal("Kalle", "Kastrat", 0);
    animal("Max", "männlich", 2);
    animal("Ohne", "", 1);
    // The female list takes statuses 3 and 1 alike and sorts the rows by name.
    EXPECT_EQ(stockItems(StammSexListParser(-1, true).htmlText()), (QStringList{"Anna", "Berta"}));
    const QString males = StammSexListParser(-1, false).htmlText();
    // Castrate, male and an empty sex all land in the male list; without LiNum there is no "Nr."
    // column.
    EXPECT_EQ(stockItems(males), (QStringList{"Kalle", "Max", "Ohne"}));
    EXPECT_TRUE(males.contains("Übersicht - Männliche Stammtiere"));
    EXPECT_FALSE(males.contains("<td><b>Nr.</b></td>"));

    ProgramSettings::instance().writeInt(SettingId::LiNum, 1);
    const QString numbered = StammSexListParser(-1, false).htmlText();
    EXPECT_TRUE(numbered.contains("<tr><td><b>Nr.</b></td><td><b>Name</b></td>"));
    // With LiNum set, Max, the second male by name, carries number 2.
    EXPECT_TRUE(numbered.contains("<tr><td>2</td><td bgcolor=white>Max</td>"));
}

TEST_F(StockListsTest, StatusListsKeepTheirKindAndAnOddStatusShowsNoName)
{
    animal("Anna", "weiblich", 1);
    animal("Bea", "weiblich", 0);
    animal("Cora", "weiblich", 5);
    animal("Dora", "weiblich", 9);
    // With 1 and 10 the list holds Anna and Bea, whose statuses are 1 and 0, and leaves out 5 and
    // 9; with -1 and 5 only Cora remains.
    EXPECT_EQ(stockItems(StammSexStatusListParser(-1, 1, 10, "Alle Jahre").htmlText()), (QStringList{"Anna", "Bea"}));
    EXPECT_EQ(stockItems(StammSexStatusListParser(-1, -1, 5, "Alle Jahre").htmlText()), (QStringList{"Cora"}));
    const QString odd = StammSexStatusListParser(-1, -1, 9, "Alle Jahre").htmlText();
    EXPECT_TRUE(odd.contains("<td bgcolor=\"#e2eaff\">Dora</td>"));
    EXPECT_TRUE(odd.contains("Stammtiere mit Status: </td>"));
    // Status 9 still lists Dora, but the title shows no status name and her row ends in two empty
    // cells.
    EXPECT_TRUE(odd.contains("<td bgcolor=\"#e2eaff\"></td><td bgcolor=\"#e2eaff\"></td></tr>"));
}

TEST_F(StockListsTest, TheDeceasedAreGroupedByYearAscending)
{
    died(animal("Zweitausendneun", "männlich", 3), "01.02.2009");
    died(animal("Zweitausendsieben", "Kastrat", 4), "01.02.2007");
    animal("Ohne Datum", "männlich", 3);
    animal("Lebt", "männlich", 1);

    // The castrate is counted among the deceased males; the status-3 animal without a death record
    // comes first under "keine Angabe", while "Lebt" with status 1 is left out.
    const QString all = StammSexStatusListParser(-1, 0, 7, "Alle Jahre").htmlText();
    EXPECT_EQ(stockItems(all), (QStringList{"[keine Angabe]", "Ohne Datum", "[2007]", "Zweitausendsieben", "[2009]",
                                            "Zweitausendneun"}));
    EXPECT_TRUE(all.contains("Übersicht - Männliche Stammtiere mit Status: Verstorben"));
    EXPECT_EQ(stockItems(StammSexStatusListParser(-1, 0, 7, "2007").htmlText()),
              (QStringList{"[2007]", "Zweitausendsieben"}));
    EXPECT_EQ(stockItems(StammSexStatusListParser(-1, 0, 7, "keine Angabe").htmlText()),
              (QStringList{"[keine Angabe]", "Ohne Datum"}));

    // The male list's year choice counts the castrate's death too.
    const SheetEntry *males = SheetCatalogue::find(SheetCatalogue::entries(), 31);
    // ASSERT keeps the loop from calling through a null entry or choice function.
    ASSERT_TRUE(males && males->choices);
    QStringList years;
    for (const SheetChoice &choice : males->choices())
        years.append(choice.text());
    // The choices list only years that have a death, ascending; the undated animal adds no choice.
    EXPECT_EQ(years, (QStringList{"2007", "2009"}));
}

// The young taken into the stock once, as a stock animal.
TEST_F(StockListsTest, TheTotalListHoldsTheStockInHandThenTheYoungStillHere)
{
    const QString bella = animal("Bella", "weiblich", 1);
    animal("Verkauft", "männlich", 2);
    animal("Zu verkaufen", "männlich", 5);
    const QString litter = herd.addWurf(bella, herd.addStammtier("Bruno", "männlich"), "01.03.2026");
    const QString taken = herd.addJungtier(litter, "1", "Übernommen", "weiblich", "01.03.2026");
    store().litters().setJungtierStamm(taken, animal("Übernommen", "weiblich", 0), "Übernommen");
    herd.addJungtier(litter, "2", "Klein", "männlich", "01.03.2026");
    ADRESSE_ buyer;
    buyer.bez = "Familie Kunz";
    ABGABE_ promised;
    promised.buyer = store().addresses().addAbnehmer(buyer, true);
    store().litters().setJungtierAbgabe(herd.addJungtier(litter, "3", "Verkauft jung", "männlich"), promised);

    const QString html = GesamtListParser(-1, true).htmlText();
    // Status "2" drops "Verkauft"; the young promised to a buyer is left out; stock comes first by
    // name, then the young still here.
    EXPECT_EQ(stockItems(html), (QStringList{"Bella", "Bruno", "Übernommen", "Zu verkaufen", "Klein"}));
    EXPECT_TRUE(html.contains("<tr><td bgcolor=\"#e2eaff\">1</td><td bgcolor=\"#e2eaff\">Bella</td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=\"#e2eaff\">Klein</td><td bgcolor=\"#e2eaff\">männlich</td><td "
                              "bgcolor=\"#e2eaff\">01.03.2026</td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=\"#e2eaff\">Jungtier</td>"));
    // The young taken into the stock appears only once, as the stock animal.
    EXPECT_EQ(html.count(">Übernommen<"), 1);
    EXPECT_FALSE(GesamtListParser(-1, false).htmlText().contains("<td><b>Nr.</b></td>"));

    // The printed list holds the same rows, numbered alike, as plain texts.
    SheetChoice numbered;
    numbered.numbering = true;
    const ListSheet sheet = GesamtListParser::withList(numbered);
    // withList returns the same HTML as the parser with numbering on, together with a plain list
    // of the same rows.
    EXPECT_EQ(sheet.html, html);
    EXPECT_EQ(sheet.list.title, "Aktueller Tierbestand (Stamm- und Jungtiere)");
    EXPECT_EQ(sheet.list.captions, (QStringList{"Nr.", "Name", "Geschlecht", "geboren", "Farbschlag", "Status"}));
    QStringList printed;
    for (const QStringList &row : sheet.list.rows)
        printed.append(row.value(0) + " " + row.value(1));
    EXPECT_EQ(printed, (QStringList{"1 Bella", "2 Bruno", "3 Übernommen", "4 Zu verkaufen", "5 Klein"}));
    const QStringList klein = sheet.list.rows.last();
    EXPECT_EQ(klein.value(2) + " " + klein.value(3) + " " + klein.value(5), "männlich 01.03.2026 Jungtier");
    // Without numbering the "Nr." caption is gone and the captions start with "Name".
    EXPECT_EQ(GesamtListParser::withList(SheetChoice()).list.captions.first(), "Name");
}

// The name index sorts by the bytes: "Bärbel" came after "Bonnie".
TEST_F(StockListsTest, TheTotalListNamesTheStockInGermanOrder)
{
    // Umlauts, lower-case initials and near names test the collation; rows and HTML must both
    // follow inGermanOrder.
    const QStringList names{"Bonnie", "Zora", "Bärbel", "Öhrchen", "Otto", "äffchen", "Anton"};
    for (const QString &name : names)
        animal(name, "weiblich", 0);

    const ListSheet sheet = GesamtListParser::withList(SheetChoice());

    QStringList printed;
    for (const QStringList &row : sheet.list.rows)
        printed.append(row.value(0));
    EXPECT_EQ(printed, inGermanOrder(names));
    EXPECT_EQ(stockItems(sheet.html), inGermanOrder(names));
}

// The three lists whole, numbered, with markup and markers in stored values:
// the total stock with a young, the females of every status, the deceased
// males by year.
TEST_F(StockListsTest, TheStockListsPrintAsBefore)
{
    ProgramSettings::instance().writeInt(SettingId::LiNum, 1);
    HERKUNFT_ origin;
    origin.bez = "Zucht <am> Bach & %1";
    const QString from = store().addresses().addHerkunft(origin, true).trimmed();
    STAMMTIER_ bought;
    bought.name = "Bella <b>";
    bought.sex = "weiblich";
    bought.status = "1";
    bought.herkunft = from;
    bought.code = "ZB & 7";
    // Adding the STAMMTIER_ directly lets the origin and code carry markup into the total list.
    const QString bella = store().stock().addStammtier(bought, COLOR_(), false);
    animal("Cora & %2", "weiblich", 3);
    animal("Dina", "weiblich", 5);
    died(animal("Max", "männlich", 3), "01.02.2009");
    died(animal("Moritz", "Kastrat", 4), "01.02.2007");
    animal("Ohne Datum", "männlich", 3);
    const QString litter = herd.addWurf(bella, animal("Bruno", "männlich", 0), "01.03.2026");
    herd.addJungtier(litter, "1", "Klein <i>", "männlich", "01.03.2026");

    EXPECT_TRUE(matchesGolden("reports/golden/stock-total.html", GesamtListParser(-1, true).htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/stock-females.html", StammSexListParser(-1, true).htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/stock-deceased-males.html",
                              StammSexStatusListParser(600, 0, StammSexStatusListParser::Deceased, "Alle Jahre").htmlText()));
    ProgramSettings::instance().writeInt(SettingId::LiNum, 0);
    // With LiNum off, the current-stock sheet is written unnumbered and with an empty year text.
    EXPECT_TRUE(matchesGolden("reports/golden/stock-current.html",
                              StammSexStatusListParser(-1, -1, StammSexStatusListParser::CurrentStock, "").htmlText()));
}

} // namespace
