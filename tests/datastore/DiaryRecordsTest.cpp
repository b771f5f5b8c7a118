/*
 * Exercises DiaryRecords through the GroupTest fixture. Entries built by entry() are added, read
 * back, overwritten and deleted. The checks look at the returned ids, the DIARY_ID counter kept in
 * core(), and the raw rows of diai.dbf.
 */
#include "GroupFixture.h"

#include "DIARY_.h"
#include "DiaryRecords.h"
#include "ProgramSettings.h"

namespace {

using DiaryTest = GroupTest<DiaryRecords>;

// Every entry gets the same two-line description, so each read-back can check that the line break
// survives.
DIARY_ entry(const QString &animal, const QString &title, const QString &day = "03.04.2024")
{
    DIARY_ d;
    d.tg = animal;
    d.bez = title;
    d.dateText = day;
    d.desc = "Gewicht\nnotiert";
    return d;
}

} // namespace

TEST_F(DiaryTest, AnEntryReadsBackWithItsDateInEveryForm)
{
    // The date picture set here is how dateText is expected to come back, while the DATE column
    // holds 20240403 whatever the picture.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    const QString id = group().add(QString(), entry("12", "Wiegen", "2024-04-03"));
    EXPECT_EQ(id, "1");
    EXPECT_EQ(core().info("DIARY_ID"), "2");
    EXPECT_EQ(dbfRows("diai.dbf", {"ID", "TG", "BEZ", "DATE"}), QStringList{"1|12|Wiegen|20240403"});
    const DIARY_ read = group().get("1");
    EXPECT_EQ(read.id, "1");
    EXPECT_EQ(read.dateText, "2024-04-03");
    EXPECT_EQ(read.date, QDate(2024, 4, 3));
    EXPECT_EQ(read.julianDay, QDate(2024, 4, 3).toJulianDay());
    EXPECT_EQ(read.desc, "Gewicht\nnotiert") << "as stored, for the editor";
    EXPECT_EQ(read.tg, "12");
    // An id with no row reads as a default-constructed DIARY_.
    EXPECT_EQ(group().get("2"), DIARY_());
}

// Five adds take ids 1 to 5, and the odd ones (2 and 4) belong to animal 12.
TEST_F(DiaryTest, IdsSkipExistingRowsAndComeBackPadded)
{
    for (int i = 0; i < 5; ++i)
        group().add(QString(), entry(i % 2 ? "12" : "13", QString::number(i)));
    core().setInfo("DIARY_ID", "16");
    EXPECT_EQ(group().add(QString(), entry("12", "x")), "16");
    core().setInfo("DIARY_ID", "4");
    EXPECT_EQ(group().add(QString(), entry("14", "y")), "27") << "4 and 16 (six rows plus 10) are taken";
    EXPECT_EQ(core().info("DIARY_ID"), "28");
    // Found ids come back padded to eight characters, and an id with no row gives a null string.
    EXPECT_EQ(group().findId("16"), "16      ");
    EXPECT_TRUE(group().findId("17").isNull());
    EXPECT_EQ(group().idsOfAnimal("12"), (QStringList{"2       ", "4       ", "16      "}));
}

TEST_F(DiaryTest, AnEntryIsOverwrittenOrAppendedAnewWhenItsIdIsGone)
{
    const QString id = group().add(QString(), entry("12", "alt"));
    EXPECT_EQ(group().add(id, entry("12", "neu")), id);
    EXPECT_EQ(group().get(id).bez, "neu");
    group().del(id);
    // Once its row is deleted, the old id is not reused, and the entry gets the next counter value
    // instead.
    EXPECT_EQ(group().add(id, entry("12", "wieder")), "2");
    EXPECT_EQ(dbfRows("diai.dbf", {"ID", "BEZ"}), QStringList{"2|wieder"});
}
