/*
 * Tests hand-overs in staab.dbf and deaths in stato.dbf through the sales group's fixture, and
 * once through the whole store. handOver and death build the records. AbgabeTest reads a stock
 * animal's field 9 as its status, so a test can see whether modAbgabe with its flag set also marks
 * the animal. Adding a hand-over again overwrites the row, while a second death keeps the first.
 * The year lists merge young and stock dates within 1971 to 2199, and death years follow a sex
 * filter. A price wider than its column is refused with a warning naming the table.
 */
#include "SalesGroupFixture.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "ABGABE_.h"
#include "JUNGTIER_.h"
#include "TOD_.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

namespace {

// Builds a hand-over keyed by animal ID, with buyer key, date text and price text.
ABGABE_ handOver(const QString &animal, const QString &buyer, const QString &date, const QString &price)
{
    ABGABE_ h;
    h.id = animal;
    h.buyer = buyer;
    h.dateText = date;
    h.price = price;
    return h;
}

// Builds a death keyed by animal ID, with date text and cause.
TOD_ death(const QString &animal, const QString &date, const QString &cause)
{
    TOD_ d;
    d.id = animal;
    d.dateText = date;
    d.cause = cause;
    return d;
}

class AbgabeTest : public SalesGroupTest
{
protected:
    // Reads field 9 of the stock row as status: "1" after addStock, and "2" once the animal is
    // handed over with the flag.
    QString status(const QString &id) { return m_stock.getStammField(id, 9); }
};

class MarkHandedOver : public AbgabeTest, public ::testing::WithParamInterface<bool>
{
};

} // namespace

TEST_P(MarkHandedOver, AnAnimalWithoutRowGetsOneAndItsStatusOnlyWithTheFlag)
{
    const bool mark = GetParam();
    const QString id = addStock("Flocke", "w");
    m_core.setDefaultSpecies("3");
    // The record's id is null, so modAbgabe takes the key from its first argument and appends a
    // row, since none exists.
    m_sales.modAbgabe(id, handOver(QString(), "4", "02.05.2024", "30"), mark);

    EXPECT_EQ(status(id), mark ? "2" : "1");
    // ART carries the default species set before the call, and ABAM holds the date in ISO form.
    EXPECT_EQ(dbfRows("staab.dbf", {"ID", "IDAB", "ABAM", "PREIS", "ART"}), QStringList{id + "|4|2024-05-02|30|3"});
    const ABGABE_ read = m_sales.getAbgabe(id, true);
    EXPECT_EQ(read.id, id);
    EXPECT_EQ(read.dateText, "02.05.2024");
    EXPECT_EQ(read.date, QDate(2024, 5, 2));
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Flag, MarkHandedOver, ::testing::Bool());

TEST_F(AbgabeTest, AddingAgainOverwritesTheRowKeepsAnEmptyBuyerAndLeavesTheStatus)
{
    const QString id = addStock("Flocke", "w");
    ABGABE_ first = handOver(id, "4", "02.05.2024", "30");
    first.remark = "mit Futter";
    m_sales.addAbgabe(first);
    // The second add overwrites date and price. The empty buyer leaves IDAB at 4, the remark
    // stays, and the status is not touched.
    m_sales.addAbgabe(handOver(id, "", "03.06.2024", "35"));

    EXPECT_EQ(dbfRows("staab.dbf", {"ID", "IDAB", "ABAM", "PREIS", "BEM"}),
              QStringList{id + "|4|2024-06-03|35|mit Futter"});
    EXPECT_EQ(status(id), "1");
}

TEST_F(AbgabeTest, ARecordWithoutItsKeyDoesNotUnkeyTheRow)
{
    m_sales.addAbgabe(handOver("7", "4", "02.05.2024", "30"));
    // The record has a null key, an empty buyer and date, and a null price. The row stays under
    // key 7, the date is blanked, and price 30 stays.
    m_sales.modAbgabe("7", handOver(QString(), "", "", QString()), false);
    const ABGABE_ read = m_sales.getAbgabe("7", true);
    EXPECT_EQ(read.id, "7");
    EXPECT_EQ(read.dateText, "") << "a null date blanks the date";
    EXPECT_FALSE(read.date.isValid());
    EXPECT_EQ(read.price, "30");
}

TEST_F(AbgabeTest, ByBuyerTheFirstHandOverInBuyerOrderIsRead)
{
    m_sales.addAbgabe(handOver("7", "5", "01.01.2024", "10"));
    m_sales.addAbgabe(handOver("8", "4", "02.01.2024", "20"));
    m_sales.addAbgabe(handOver("9", "4", "03.01.2024", "30"));
    // With false, getAbgabe searches by buyer. Buyer 4 has the rows of 8 and 9, and the first in
    // buyer order, 8, is read; buyer 6 has no row.
    EXPECT_EQ(m_sales.getAbgabe("4", false).id, "8");
    EXPECT_EQ(m_sales.getAbgabe("6", false), ABGABE_());
}

TEST_F(AbgabeTest, AYoungsPriceComesFromItsOwnRowAStockAnimalsFromTheHandOver)
{
    JUNGTIER_ young;
    young.wid = "12";
    young.tid = "12j3";
    young.ex3 = "45 Euro";
    // The young's price text is kept in ex3 of its own row.
    m_young.add(young);
    m_sales.addAbgabe(handOver("12", "4", "02.05.2024", "30"));
    m_sales.addAbgabe(handOver("12j3", "4", "02.05.2024", "99")); // never read for a young

    // For young 12j3 the price comes from ex3, not from the hand-over row's 99. For stock animal
    // 12 it comes from PREIS, and key 13 has neither, so it reads null.
    EXPECT_EQ(m_sales.getAbgabePreis("12j3"), "45 Euro");
    EXPECT_EQ(m_sales.getAbgabePreis("12"), "30");
    EXPECT_TRUE(m_sales.getAbgabePreis("13").isNull());
}

TEST_F(AbgabeTest, SettingAPriceWithoutRowAppendsOnlyKeyAndPrice)
{
    m_core.setDefaultSpecies("3");
    // Without a row, setAbgabePreis appends one holding only key and price; ART stays blank
    // despite the default species, and the second call overwrites the price.
    m_sales.setAbgabePreis("7", "25");
    m_sales.setAbgabePreis("7", "27");
    EXPECT_EQ(dbfRows("staab.dbf", {"ID", "IDAB", "ABAM", "PREIS", "ART"}), QStringList{"7|||27|"});
}

TEST_F(AbgabeTest, DeletingReportsWhetherThereWasARow)
{
    m_sales.addAbgabe(handOver("7", "4", "02.05.2024", "30"));
    // delAbgabe returns true only when a row was removed.
    EXPECT_TRUE(m_sales.delAbgabe("7"));
    EXPECT_FALSE(m_sales.delAbgabe("7"));
    EXPECT_FALSE(m_sales.hasAbgabe("7"));
    EXPECT_TRUE(dbfRows("staab.dbf", {"ID"}).isEmpty());
}

TEST_F(AbgabeTest, HandOverYearsTakeYoungAndStockBetween1971And2199)
{
    // Dates at and past both ends, plus an empty one: 1970 and 2200 fall outside, and the blank
    // date adds no year.
    for (const auto &[key, date] : QList<std::pair<QString, QString>>{
             {"1", "01.01.1970"}, {"2", "31.12.1971"}, {"3", "01.01.2024"}, {"4", "05.05.2024"}, {"5", "31.12.2199"},
             {"6", "01.01.2200"}, {"7", ""}})
        m_sales.addAbgabe(handOver(key, "4", date, "1"));
    JUNGTIER_ young;
    young.tid = "1j1";
    young.handOverText = "01.06.2019";
    m_young.add(young);
    young.tid = "1j2";
    young.handOverText = "";
    m_young.add(young);

    // Young 1j1 adds 2019, and 1j2's empty text adds none; the two 2024 dates give one entry, and
    // the years come back ascending.
    EXPECT_EQ(m_sales.getAbgabeYears(), (QList<int>{1971, 2019, 2024, 2199}));
}

TEST_F(AbgabeTest, ASecondDeathKeepsTheFirst)
{
    m_core.setDefaultSpecies("3");
    m_sales.addTod(death("7", "01.02.2024", "Alter"));
    // addTod on a key that already has a row keeps the first date and cause.
    m_sales.addTod(death("7", "05.02.2024", "Unfall"));
    EXPECT_EQ(dbfRows("stato.dbf", {"ID", "WANN", "WARUM", "ART"}), QStringList{"7|2024-02-01|Alter|3"});
}

// The cause reads back as stored, for the editor to keep what the breeder typed.
TEST_F(AbgabeTest, ADeathReadsBackWithItsCauseAsStoredAndIsOverwrittenOrDeleted)
{
    m_sales.addTod(death("7", "01.02.2024", "Herz\n  schwach"));
    // TOD_ brace order: id, date text, cause, parsed date.
    EXPECT_EQ(m_sales.getTod("7"), (TOD_{"7", "01.02.2024", "Herz\n  schwach", QDate(2024, 2, 1)}));

    // modTod with a null date and cause blanks both. Key 8 has no row, so nothing is appended.
    m_sales.modTod("7", death("7", QString(), QString()));
    EXPECT_EQ(m_sales.getTod("7"), (TOD_{"7", "", "", QDate()}));
    m_sales.modTod("8", death("8", "01.01.2024", "x"));
    EXPECT_EQ(m_sales.getTod("8"), TOD_());

    EXPECT_TRUE(m_sales.delTod("7"));
    EXPECT_FALSE(m_sales.delTod("7"));
}

namespace {
// One parameter case: a name for the test label, the sex filter passed to getTodYears, and the
// expected years.
struct DeathYearsCase
{
    const char *name;
    int filter;
    QList<int> years;
};

class DeathYears : public AbgabeTest, public ::testing::WithParamInterface<DeathYearsCase>
{
protected:
    void SetUp() override
    {
        AbgabeTest::SetUp();
        m_sales.addTod(death(addStock("Bock", "männlich"), "01.02.2020", "a"));
        m_sales.addTod(death(addStock("Sau", "weiblich"), "01.02.2021", "b"));
        m_sales.addTod(death(addStock("Kastrat", "Kastrat"), "01.02.2022", "c"));
        m_sales.addTod(death(addStock("Sau2", "weiblich"), "01.02.2022", "d"));
        // A death with no stock animal and no date; it gives year 0 under every filter.
        m_sales.addTod(death("99", "", "ohne Tier und Datum"));
    }
};
} // namespace

TEST_P(DeathYears, FollowTheSexFilter)
{
    EXPECT_EQ(m_sales.getTodYears(GetParam().filter), GetParam().years);
}

// Filter -1 takes every death. Filter 0 drops the female's 2021 but keeps 2022 through the
// castrate. Filter 1 drops the male's 2020 and keeps 2021 and 2022.
INSTANTIATE_TEST_SUITE_P(Filters, DeathYears,
                         ::testing::Values(DeathYearsCase{"All", -1, {0, 2020, 2021, 2022}},
                                           DeathYearsCase{"AllButFemales", 0, {0, 2020, 2022}},
                                           DeathYearsCase{"AllButMales", 1, {0, 2021, 2022}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StoreTest, HandOversAndDeathsThroughTheStore)
{
    store().openDatabase();
    STAMMTIER_ animal;
    animal.name = "Flocke";
    animal.sex = "weiblich";
    animal.status = "1";
    // The returned ID is trimmed before it is used as a key.
    const QString id = store().stock().addStammtier(animal, COLOR_(), false).trimmed();
    store().sales().modAbgabe(id, handOver(id, "4", "02.05.2024", "30"), true);
    store().sales().addTod(death(id, "01.06.2024", "Alter"));

    EXPECT_EQ(store().stock().getStammField(id, 9), "2");
    EXPECT_EQ(store().sales().getAbgabePreis(id), "30");
    EXPECT_EQ(store().sales().getAbgabeYears(), QList<int>{2024});
    // The only death is a female's, so filter 0 lists no year and filter 1 lists 2024.
    EXPECT_EQ(store().sales().getTodYears(0), QList<int>{});
    EXPECT_EQ(store().sales().getTodYears(1), QList<int>{2024});
    EXPECT_EQ(store().sales().getTod(id).cause, "Alter");
    EXPECT_EQ(store().sales().getAbgabe(id, true).buyer, "4");
}

// The hand-over row holds eight characters of the price; the young row more.
// Cut, the two would disagree: the price is refused and the row keeps the old one.
TEST_F(AbgabeTest, AHandOverPriceWiderThanItsColumnIsRefusedAndTheOldOneStays)
{
    const QString id = addStock("Flocke", "w");
    m_sales.modAbgabe(id, handOver(QString(), "4", "02.05.2024", "30"), true);
    // Eleven digits exceed the eight-character PREIS column, so the row keeps 30 and exactly one
    // warning is reported.
    m_sales.modAbgabe(id, handOver(QString(), "4", "02.05.2024", "99999999999"), true);
    EXPECT_EQ(dbfRows("staab.dbf", {"ID", "PREIS"}), QStringList{id + "|30"});
    ASSERT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(m_reporter.warnings.first().contains("staab.dbf")) << m_reporter.warnings.first().toStdString();
}
