/*
 * Tests weighings of stock animals in waa.dbf, weights of young animals in juwati.dbf, and
 * per-litter date lists in juwa.dbf. addWaage takes IDs from the WAA_ID info counter, and reads
 * return seven-wide padded IDs. modWaage keeps a row's animal and appends a record with an unknown
 * ID under a fresh one. Young weights use caller-given keys that read back padded to twenty
 * characters. A litter's dates are joined with a section sign into one column.
 */
#include "HusbandryGroupFixture.h"

#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "ProgramSettings.h"
#include "WAAGE_.h"

namespace {

using WaageTest = HusbandryGroupTest;
using JungWaageTest = HusbandryGroupTest;

// Builds a weighing of an animal on a day given as text, with a two-line reason memo.
WAAGE_ weighing(const QString &animal, const QString &day, const QString &grams)
{
    WAAGE_ w;
    w.tid = animal;
    w.dateText = day;
    w.gramm = grams;
    w.grund = "nach\nder Geburt";
    return w;
}

// Builds a young weight under the given key for young 7j1 with wid "7".
JUNGWAAGE_ weight(const QString &id, const QString &day, const QString &grams)
{
    JUNGWAAGE_ w;
    w.id = id;
    w.wid = "7";
    w.tid = "7j1";
    w.dateText = day;
    w.gramm = grams;
    return w;
}

} // namespace

TEST_F(WaageTest, AWeighingReadsBackWithItsPaddedIdWhateverTheUsersDateFormat)
{
    // The ISO user picture does not change the read: dateText keeps its dotted form, while the
    // DATE column holds ISO.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    const QString id = group().addWaage(weighing("12", "01.02.2024", "850"));
    EXPECT_EQ(id, "1");
    EXPECT_EQ(core().info("WAA_ID"), "2");
    const WAAGE_ read = group().getWaage(id);
    EXPECT_EQ(read.id, "1      ");
    EXPECT_EQ(read.dateText, "01.02.2024");
    EXPECT_EQ(read.date, QDate(2024, 2, 1));
    EXPECT_EQ(read.gramm, "850");
    EXPECT_EQ(read.tid, "12");
    EXPECT_EQ(read.grund, "nach\nder Geburt") << "the editor's read keeps the lines";
    EXPECT_EQ(dbfRows("waa.dbf", {"ID", "TID", "DATE", "GRAMM"}), QStringList{"1|12|2024-02-01|850"});
}

TEST_F(WaageTest, ChangingKeepsTheAnimalAndAnUnknownWeighingIsAppendedWithAFreshId)
{
    const QString id = group().addWaage(weighing("12", "01.02.2024", "850"));
    WAAGE_ changed = weighing("99", "02.02.2024", "870");
    changed.id = id;
    // The change carries animal 99, but the row keeps 12; its date and grams do change.
    group().modWaage(changed);
    WAAGE_ unknown = weighing("13", "03.02.2024", "400");
    unknown.id = "55";
    // ID 55 has no row, so the record is appended under the next counter ID, 2, and no row 55
    // exists afterwards.
    group().modWaage(unknown);
    EXPECT_EQ(dbfRows("waa.dbf", {"ID", "TID", "DATE", "GRAMM"}),
              (QStringList{"1|12|2024-02-02|870", "2|13|2024-02-03|400"}));
    EXPECT_FALSE(group().hasWaage("55"));
}

TEST_F(WaageTest, TheWeighingOfAnExactDayIsFound)
{
    // The twenty days alternate between animals, odd days to 12 and even days to 13, with grams
    // equal to the day. So 10 March belongs to 13, with 10 grams and ID 10.
    for (int day = 1; day <= 20; ++day)
        group().addWaage(
            weighing(day % 2 ? "12" : "13", QDate(2024, 3, day).toString("dd.MM.yyyy"), QString::number(day)));
    const WAAGE_ found = group().getWaageOfDate("13", "10.03.2024");
    EXPECT_EQ(found.gramm, "10");
    EXPECT_EQ(found.id, "10     ");
    // Unlike getWaage, the read by date leaves tid null.
    EXPECT_TRUE(found.tid.isNull());
    EXPECT_EQ(group().getWaageOfDate("12", "10.03.2024"), WAAGE_()) << "another animal's day";
    EXPECT_EQ(group().getWaageOfDate("13", "10.04.2024"), WAAGE_());
}

TEST_F(WaageTest, DeletingOneOrAllWeighingsOfAnAnimal)
{
    for (const char *animal : {"12", "13", "12", "12"})
        group().addWaage(weighing(animal, "01.02.2024", "1"));
    // IDs run from 1 to 4 in order of adding, so deleting 2 removes animal 13's only row.
    group().delWaage("2");
    EXPECT_EQ(dbfRows("waa.dbf", {"ID"}), (QStringList{"1", "3", "4"}));
    // delWaagenOfTier removes all three rows of animal 12 at once.
    group().delWaagenOfTier("12");
    EXPECT_EQ(dbfRows("waa.dbf", {"ID"}), QStringList{});
}

TEST_F(WaageTest, TheWeighingsOfAnAnimalAreListedWithTheirDates)
{
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    group().addWaage(weighing("12", "05.03.2008", "500"));
    group().addWaage(weighing("13", "06.03.2008", "700"));
    // Grams given with surrounding spaces read back trimmed in the list.
    group().addWaage(weighing("12", "01.03.2008", " 520 "));
    const QList<WAAGE_> list = group().getWaagenOfTier("12");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].id, "1      ");
    EXPECT_EQ(list[0].dateText, "05.03.2008");
    EXPECT_EQ(list[0].date, QDate(2008, 3, 5));
    // The list read joins the reason's two lines with a space.
    EXPECT_EQ(list[0].grund, "nach der Geburt");
    EXPECT_EQ(list[1].gramm, "520");
    EXPECT_TRUE(group().getWaagenOfTier("99").isEmpty());
}

TEST_F(JungWaageTest, TheWeightsOfAYoungAnimalAreListed)
{
    // A weight of 7j2 is added between the two of 7j1 to check that the list filters by tid.
    group().addJungWaage(weight("7j1-1", "01.02.2024", "95"));
    JUNGWAAGE_ other = weight("7j2-1", "01.02.2024", "90");
    other.tid = "7j2";
    group().addJungWaage(other);
    group().addJungWaage(weight("7j1-2", "08.02.2024", "160"));
    const QList<JUNGWAAGE_> list = group().getJungWaagenOfTier("7j1");
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].dateText, "01.02.2024");
    EXPECT_EQ(list[1].gramm, "160");
    EXPECT_EQ(list[1].tid, "7j1");
}

TEST_F(JungWaageTest, LitterDateListsRoundTripThroughTheSectionSign)
{
    JUNGWAAGEDATEN_ dates{"7", {"01.02.2024", "08.02.2024", "15.02.2024"}};
    group().addJungWaageDaten(dates);
    // Three days are stored as one text joined by §.
    EXPECT_EQ(dbfRows("juwa.dbf", {"ID", "DATES"}), QStringList{"7|01.02.2024§08.02.2024§15.02.2024"});
    const JUNGWAAGEDATEN_ read = group().getJungWaageDaten("7");
    EXPECT_EQ(read.id, "7      ");
    EXPECT_EQ(read.dates, dates.dates);
    // An empty list overwrites the dates with none; a key without a row is appended by
    // modJungWaageDaten.
    group().modJungWaageDaten({"7", {}});
    EXPECT_EQ(group().getJungWaageDaten("7").dates, QStringList{});
    group().modJungWaageDaten({"8", {"01.03.2024"}});
    EXPECT_EQ(group().getJungWaageDaten("8").dates, QStringList{"01.03.2024"}) << "appended when absent";
    // Key 9 was never written, so a default record comes back.
    EXPECT_EQ(group().getJungWaageDaten("9"), JUNGWAAGEDATEN_());
}

TEST_F(JungWaageTest, YoungWeightsAreChangedOrAppendedAndDeleted)
{
    group().addJungWaage(weight("7j1-1", "01.02.2024", "95"));
    const JUNGWAAGE_ read = group().getJungWaage("7j1-1");
    EXPECT_EQ(read.id, QString("7j1-1").leftJustified(20));
    EXPECT_EQ(read.dateText, "01.02.2024");
    EXPECT_EQ(read.gramm, "95");
    EXPECT_EQ(read.wid, "7");
    EXPECT_EQ(read.tid, "7j1");
    group().modJungWaage(weight("7j1-1", "02.02.2024", "105"));
    // modJungWaage overwrites 7j1-1's date and grams and appends 7j1-2, which had no row.
    group().modJungWaage(weight("7j1-2", "08.02.2024", "160"));
    EXPECT_EQ(dbfRows("juwati.dbf", {"ID", "DATE", "GRAMM"}),
              (QStringList{"7j1-1|2024-02-02|105", "7j1-2|2024-02-08|160"}));
    group().delJungWaage("7j1-1");
    EXPECT_EQ(dbfRows("juwati.dbf", {"ID"}), QStringList{"7j1-2"});
}

TEST_F(JungWaageTest, ManyWeightsGoInOnePassAndUnknownKeysAreSkipped)
{
    // Four rows whose keys name the young and a day, two per young.
    for (const char *id : {"7j1x01.02.2024", "7j2x01.02.2024", "7j1x08.02.2024", "7j2x08.02.2024"})
        group().addJungWaage(weight(id, "01.02.2024", "95"));
    // Of the three keys, 7j9x08.02.2024 has no row; it is skipped, and the other two are still
    // deleted.
    group().delJungWaagen({"7j1x08.02.2024", "7j9x08.02.2024", "7j2x08.02.2024"});
    EXPECT_EQ(dbfRows("juwati.dbf", {"ID"}), (QStringList{"7j1x01.02.2024", "7j2x01.02.2024"}));
    EXPECT_EQ(group().getJungWaage("7j2x01.02.2024").gramm, "95") << "the index still finds the rows after the pack";
    // An empty key list deletes nothing.
    group().delJungWaagen({});
    EXPECT_EQ(dbfRows("juwati.dbf", {"ID"}).size(), 2);
}
