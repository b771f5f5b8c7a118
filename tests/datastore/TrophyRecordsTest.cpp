/*
 * Tests the trophy result group over a fixture that supplies group(), core() and dbfRows(): adding
 * a result, reading it back, changing and deleting by id, and the per-animal comment. Each test
 * checks what the group returns and also the raw rows that an independent reader sees in shf.dbf.
 * The TROPHY_ID value in core info works as the counter for the next id.
 */
#include "GroupFixture.h"

#include "TROPHY_.h"
#include "TrophyRecords.h"

namespace {

using TrophyTest = GroupTest<TrophyRecords>;

// Fills every field of a result for one animal. The place holds a line break so that reads show
// how it comes back, as "Halle 3" in the first test. The date defaults to 2024-05-04.
TROPHY_ result(const QString &animal, const QString &comment, const QDate &date = QDate(2024, 5, 4))
{
    TROPHY_ t;
    t.tid = animal;
    t.date = date;
    t.verort = "Halle\n3";
    t.veran = "Frühjahrsschau";
    t.platz = "1";
    t.ausz = "V";
    t.juroren = "Huber, Bach";
    t.komment = comment;
    t.extra = "BIS";
    return t;
}

} // namespace

TEST_F(TrophyTest, AResultReadsBackWithoutItsAnimal)
{
    const QString id = group().add(result("12", "schön"));
    // The first result takes id "1" and leaves the counter at "2", the id the next add will take.
    EXPECT_EQ(id, "1");
    EXPECT_EQ(core().info("TROPHY_ID"), "2");
    TROPHY_ read = group().get(id);
    // The animal comes back null even though it is stored, as the TID column checked below shows.
    // The id comes back padded with blanks to seven characters.
    EXPECT_TRUE(read.tid.isNull());
    EXPECT_EQ(read.id, "1      ");
    EXPECT_EQ(read.verort, "Halle 3");
    // Built with a null animal and the padded id as read, so the whole-record compare only checks
    // fields the test has not already named.
    TROPHY_ expected = result(QString(), "schön");
    expected.id = read.id;
    expected.verort = "Halle 3";
    EXPECT_EQ(read, expected);
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "DATE"}), QStringList{"1|12|2024-05-04"});
}

TEST_F(TrophyTest, ANullDateIsBlankAndChangesKeepTheAnimal)
{
    const QString id = group().add(result("12", "a", QDate()));
    // A null date is stored blank and reads back null.
    EXPECT_TRUE(group().get(id).date.isNull());
    TROPHY_ changed = result("99", "b");
    changed.id = id;
    // Matches row 1: the date and comment are replaced, but TID stays 12 although the change names
    // 99. The second mod, with id "8", matches no row and appends none.
    group().mod(changed);
    changed.id = "8";
    group().mod(changed);
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "DATE", "KOMMENT"}), QStringList{"1|12|2024-05-04|b"});
    EXPECT_EQ(group().findId("1"), "1");
    EXPECT_TRUE(group().findId("8").isNull());
    // del() reports false for an unknown id and true for a stored one, after which the file holds
    // no rows.
    EXPECT_FALSE(group().del("8"));
    EXPECT_TRUE(group().del("1"));
    EXPECT_EQ(dbfRows("shf.dbf", {"ID"}), QStringList{});
}

TEST_F(TrophyTest, ACommentChangesOnlyTheEarliestResultOfTheAnimal)
{
    group().add(result("13", "fremd"));
    group().add(result("12", "erste"));
    group().add(result("12", "zweite"));
    TROPHY_ comment;
    comment.tid = "12";
    comment.komment = "Siegerin  der Schau";
    // setKomment() writes to id 2 only, the animal's earliest result, and stores the text as
    // given. komment() returns it with the doubled blank collapsed.
    group().setKomment(comment);
    EXPECT_EQ(group().komment("12"), "Siegerin der Schau");
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "KOMMENT"}),
              (QStringList{"1|13|fremd", "2|12|Siegerin  der Schau", "3|12|zweite"}));
}

TEST_F(TrophyTest, ACommentForAnAnimalWithoutResultsTakesTheNextId)
{
    EXPECT_EQ(group().komment("12"), "");
    TROPHY_ comment;
    comment.tid = "12";
    comment.komment = "gut";
    // The animal has no result yet, so a new row is appended under the next id, 1, the counter
    // moves to 2, and the other fields such as VERAN stay blank.
    group().setKomment(comment);
    EXPECT_EQ(core().info("TROPHY_ID"), "2");
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "KOMMENT", "VERAN"}), QStringList{"1|12|gut|"});
    EXPECT_EQ(group().komment("12"), "gut");
}
