/*
 * Tests trophy results in shf.dbf. addTrophy hands out IDs from the TROPHY_ID info counter,
 * getTrophy returns a record without its animal, and getTrophyList filters rows by animal key.
 * setTrophyKomment writes to the earliest result of an animal and appends a row when there is
 * none. Award keys too long for the TID column are stored under "abs" with an info entry such as
 * ABS_12345 naming their row, so each key keeps its own text. A row stored under a cut TID is
 * still read until the key has a row of its own.
 */
#include "HusbandryGroupFixture.h"

#include "TROPHY_.h"

namespace {

using TrophyTest = HusbandryGroupTest;

// Builds a full result for an animal, with a two-line place memo; the date defaults to 4 May 2024.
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

// The editor's read keeps the memos' lines; the list shows them on one line.
TEST_F(TrophyTest, AResultReadsBackWithoutItsAnimal)
{
    // The first ID is "1", and the TROPHY_ID counter moves on to "2".
    const QString id = group().addTrophy(result("12", "schön"));
    EXPECT_EQ(id, "1");
    EXPECT_EQ(core().info("TROPHY_ID"), "2");
    TROPHY_ read = group().getTrophy(id);
    // getTrophy leaves tid null, so the expected record below has no animal and takes the padded
    // ID from the read.
    EXPECT_TRUE(read.tid.isNull());
    // The ID reads back seven characters wide: "1" followed by six spaces.
    EXPECT_EQ(read.id, "1      ");
    EXPECT_EQ(read.verort, "Halle\n3");
    TROPHY_ expected = result(QString(), "schön");
    expected.id = read.id;
    EXPECT_EQ(read, expected);
    // The list read joins the memo's lines with a space.
    EXPECT_EQ(group().getTrophyList("12").value(0).verort, "Halle 3");
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "DATE"}), QStringList{"1|12|2024-05-04"});
}

TEST_F(TrophyTest, ANullDateIsBlankAndChangesKeepTheAnimal)
{
    // A null QDate is stored as a blank date and reads back as null.
    const QString id = group().addTrophy(result("12", "a", QDate()));
    EXPECT_TRUE(group().getTrophy(id).date.isNull());
    // The change carries animal "99", but the row keeps TID 12 while its date and comment change.
    // The later change under ID "8", which has no row, appends nothing.
    TROPHY_ changed = result("99", "b");
    changed.id = id;
    group().modTrophy(changed);
    changed.id = "8";
    group().modTrophy(changed);
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "DATE", "KOMMENT"}), QStringList{"1|12|2024-05-04|b"});
    // findTrophyId returns the ID of a stored row and null otherwise; delTrophy reports whether a
    // row was removed.
    EXPECT_EQ(group().findTrophyId("1"), "1");
    EXPECT_TRUE(group().findTrophyId("8").isNull());
    EXPECT_FALSE(group().delTrophy("8"));
    EXPECT_TRUE(group().delTrophy("1"));
    EXPECT_EQ(dbfRows("shf.dbf", {"ID"}), QStringList{});
}

TEST_F(TrophyTest, ACommentChangesOnlyTheEarliestResultOfTheAnimal)
{
    group().addTrophy(result("13", "fremd"));
    group().addTrophy(result("12", "erste"));
    group().addTrophy(result("12", "zweite"));
    // Only tid and komment are set. setTrophyKomment picks animal 12's earliest row, ID 2, and
    // leaves ID 3 and animal 13's row as they were.
    TROPHY_ comment;
    comment.tid = "12";
    comment.komment = "Siegerin  der Schau";
    group().setTrophyKomment(comment);
    // getTrophyKomment collapses the double space, while the stored column keeps it.
    EXPECT_EQ(group().getTrophyKomment("12"), "Siegerin der Schau");
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "KOMMENT"}),
              (QStringList{"1|13|fremd", "2|12|Siegerin  der Schau", "3|12|zweite"}));
}

TEST_F(TrophyTest, ACommentForAnAnimalWithoutResultsTakesTheNextId)
{
    // An animal without results reads an empty comment.
    EXPECT_EQ(group().getTrophyKomment("12"), "");
    TROPHY_ comment;
    comment.tid = "12";
    comment.komment = "gut";
    // With no row for 12, a row is appended holding only ID, TID and comment. It takes ID 1 from
    // the counter, which then stands at 2.
    group().setTrophyKomment(comment);
    EXPECT_EQ(core().info("TROPHY_ID"), "2");
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "KOMMENT", "VERAN"}), QStringList{"1|12|gut|"});
    EXPECT_EQ(group().getTrophyKomment("12"), "gut");
}

TEST_F(TrophyTest, TheListHoldsOnlyTheAnimalsOwnResults)
{
    group().addTrophy(result("12", "erste", QDate(2024, 5, 4)));
    group().addTrophy(result("13", "fremd"));
    group().addTrophy(result("12", "zweite", QDate(2023, 1, 2)));
    // The award key "abs12" adds a row under its own TID, which must not show up in animal 12's
    // list.
    TROPHY_ award;
    award.tid = "abs12";
    award.komment = "Champion";
    group().setTrophyKomment(award);
    // The key is passed with trailing spaces and still matches TID 12.
    const QList<TROPHY_> listed = group().getTrophyList("12     ");
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.at(0).komment, "erste");
    EXPECT_EQ(listed.at(1).komment, "zweite");
    EXPECT_EQ(listed.at(1).date, QDate(2023, 1, 2));
    // List IDs come back padded, hence the trim.
    EXPECT_EQ(listed.at(1).id.trimmed(), "3");
    EXPECT_TRUE(group().getTrophyList("").isEmpty());
    EXPECT_TRUE(group().getTrophyList("12345678").isEmpty()); // longer than any stored TID
}

// Keys of five characters and more would be cut to one TID ("abs1234").
TEST_F(TrophyTest, LongKeysKeepTheirOwnAwardTexts)
{
    // Two five-digit keys share the cut prefix, abs1234 keeps its whole key, and abs1234567 is cut
    // as well.
    struct Case { const char *tid; const char *text; };
    const Case cases[] = {{"abs12345", "Sieger 2024"}, {"abs12346", "Jugendsieger"}, {"abs1234", "kurz"},
                          {"abs1234567", "sieben Stellen"}};
    for (const Case &c : cases) {
        TROPHY_ award;
        award.tid = c.tid;
        award.komment = c.text;
        group().setTrophyKomment(award);
    }
    for (const Case &c : cases)
        EXPECT_EQ(group().getTrophyKomment(c.tid), c.text) << c.tid;
    // Written twice, the text changes in its own row.
    TROPHY_ again;
    again.tid = "abs12345";
    again.komment = "Bester der Rasse";
    // Writing again to abs12345 finds its row through the info entry and changes it there, so
    // abs12346's text stays.
    group().setTrophyKomment(again);
    EXPECT_EQ(group().getTrophyKomment("abs12345"), "Bester der Rasse");
    EXPECT_EQ(group().getTrophyKomment("abs12346"), "Jugendsieger");
    // The info entry ABS_12345 holds the ID of that key's row, "1".
    EXPECT_EQ(core().info("ABS_12345"), "1");
    // The rows of the long keys hold the bare TID "abs", while abs1234 is stored whole.
    EXPECT_EQ(dbfRows("shf.dbf", {"ID", "TID", "KOMMENT"}),
              (QStringList{"1|abs|Bester der Rasse", "2|abs|Jugendsieger", "3|abs1234|kurz", "4|abs|sieben Stellen"}));
    EXPECT_EQ(group().getTrophyList("abs").size(), 3); // the rows of long keys, under no animal's key
}

TEST_F(TrophyTest, AnOldCutRowIsReadUntilTheAnimalHasItsOwn)
{
    // As earlier versions stored the text of 12345: under the cut TID.
    TROPHY_ old;
    // A row under TID abs1234 has no info entry for abs12345, so reading abs12345 falls back to
    // this row.
    old.tid = "abs1234";
    old.komment = "alter Text";
    group().setTrophyKomment(old);
    EXPECT_EQ(group().getTrophyKomment("abs12345"), "alter Text");
    TROPHY_ own;
    own.tid = "abs12345";
    own.komment = "neuer Text";
    // The new text gets its own row, ID 2, with an info entry, so reads of abs12345 stop using row
    // 1.
    group().setTrophyKomment(own);
    EXPECT_EQ(group().getTrophyKomment("abs12345"), "neuer Text");
    EXPECT_EQ(group().getTrophyKomment("abs1234"), "alter Text"); // the old row stays as it was
    // An info entry naming a deleted row falls back as well.
    EXPECT_TRUE(group().delTrophy("2"));
    // With row 2 gone, the info entry names no row, and the read uses the cut row again.
    EXPECT_EQ(group().getTrophyKomment("abs12345"), "alter Text");
}
