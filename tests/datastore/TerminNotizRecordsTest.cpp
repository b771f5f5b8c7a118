/*
 * Tests the appointment and note records through the group fixture. The fixture gives group() for
 * add, mod, get and del, core() for the id counters, and dbfRows for the raw dtw.dbf and notz.dbf
 * columns. Appointments are found by id, while notes are keyed by their title and listed by book.
 * Date text is written in either format, is stored as ISO, and is read back in the user's date
 * format.
 */
#include "GroupFixture.h"

#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "NotizRecords.h"
#include "ProgramSettings.h"
#include "TERMIN_.h"
#include "TerminRecords.h"
#include "TableRows.h"

namespace {

using TerminTest = GroupTest<TerminRecords>;
using NotizTest = GroupTest<NotizRecords>;

// Builds an appointment with fixed priority, category and texts. Only the day and time vary.
TERMIN_ appointment(const QString &day, const QString &time)
{
    TERMIN_ t;
    t.prio = "2";
    t.kat = "Tierarzt";
    t.dateText = day;
    t.bem = "Impfung";
    t.time = time;
    t.kurz = "Impfen";
    return t;
}

// The note text holds a line break, so the tests can check that it reads back unchanged.
NOTIZ_ note(const QString &book, const QString &chapter, const QString &day = "03.04.2024")
{
    NOTIZ_ n;
    n.book = book;
    n.chapter = chapter;
    n.small = "kurz " + chapter;
    n.bem = "Text\nvon " + chapter;
    n.dateText = day;
    return n;
}

} // namespace

TEST_F(TerminTest, AnAppointmentKeepsHoursAndMinutesAndItsDayInAnyDateFormat)
{
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    // The day is typed as DD.MM.YYYY although the user format is CCYY-MM-DD, and it is still
    // stored.
    const QString id = group().add(appointment("01.02.2024", "14:30:00"));
    EXPECT_EQ(id, "1");
    EXPECT_EQ(core().info("DTW_ID"), "2");
    // ID stays empty while DID holds the id. The time is stored as hours and minutes only, so
    // 14:30:00 becomes 14:30.
    EXPECT_EQ(dbfRows("dtw.dbf", {"ID", "DID", "TIME", "DATE", "KAT", "PRIO"}),
              QStringList{"|1|14:30|2024-02-01|Tierarzt|2"});
    TERMIN_ expected = appointment("01.02.2024", "14:30");
    expected.did = "1";
    EXPECT_EQ(group().get(id), expected);
    EXPECT_EQ(group().get("2"), TERMIN_());
}

TEST_F(TerminTest, AChangeWithNullMembersEmptiesThem)
{
    const QString id = group().add(appointment("01.02.2024", "--:--:--"));
    TERMIN_ changed;
    changed.prio = "0";
    // Unlike the sales changes, null members here overwrite the stored values with empty ones.
    group().mod(id, changed);
    const TERMIN_ read = group().get(id);
    EXPECT_EQ(read.kurz, "");
    EXPECT_EQ(read.dateText, "");
    // "--:--:--" was never a readable time, and the null change empties it.
    EXPECT_EQ(read.time, "");
    EXPECT_EQ(read.prio, "0");
    group().del(id);
    EXPECT_EQ(dbfRows("dtw.dbf", {"DID"}), QStringList{});
}

TEST_F(TerminTest, ALostCounterNeverHidesANewAppointmentBehindAnOldOne)
{
    group().add(appointment("01.02.2024", "10:00"));
    core().setInfo("DTW_ID", "1");
    const QString id = group().add(appointment("02.02.2024", "11:00"));
    // The reset counter would hand out 1 again, but the add must pick an id not yet in the table.
    EXPECT_NE(id, "1");
    EXPECT_EQ(group().get(id).dateText, "02.02.2024");
    EXPECT_EQ(dbfRows("dtw.dbf", {"DID"}).size(), 2);
}

TEST_F(NotizTest, ANoteIsFoundByItsTitleWithItsDateInTheUsersFormat)
{
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    group().add(note("0", "Baytril", "2024-04-03"));
    const QString id = group().add(note("0", "Meloxicam", "2024-05-06"));
    EXPECT_EQ(id, "2");
    // The note is looked up by its title, not by its id.
    const NOTIZ_ read = group().get("Meloxicam");
    EXPECT_EQ(read.id, "2");
    EXPECT_EQ(read.bem, "Text\nvon Meloxicam") << "as stored, for the editor";
    EXPECT_EQ(read.dateText, "2024-05-06");
    // The id by title comes back padded to seven characters.
    EXPECT_EQ(group().id("Meloxicam"), "2      ");
    EXPECT_EQ(group().chapter("1"), "Baytril");
    // An id without a note gives a null chapter.
    EXPECT_TRUE(group().chapter("3").isNull());
    EXPECT_EQ(group().get("Nix"), NOTIZ_());
    EXPECT_EQ(dbfRows("notz.dbf", {"ID", "BOOK", "CHAPTER", "DATE"}),
              (QStringList{"1|0|Baytril|2024-04-03", "2|0|Meloxicam|2024-05-06"}));
}

// The title is the key: read as stored, blanks inside and before kept, so
// that the title a list gives finds its note again.
TEST_F(NotizTest, ATitleWithBlanksIsListedAndFoundAsStored)
{
    const QString title = QStringLiteral(" Heu  und  Stroh");
    // The title keeps its leading blank and the double blanks inside.
    const QString id = group().add(note("1", title));
    const NAMEIDLISTEN_ listed = group().chaptersOfBook("1");
    ASSERT_EQ(listed.names, QStringList{title});
    EXPECT_EQ(group().get(listed.names.first()).id, id);
    EXPECT_EQ(group().get(title).chapter, title);
    EXPECT_EQ(group().chapter(id), title);
    // Blanks count, so the collapsed title names no note.
    EXPECT_EQ(group().get("Heu und Stroh"), NOTIZ_()) << "another title";
}

TEST_F(TerminTest, AnAppointmentGivesItsRemarkAsStored)
{
    TERMIN_ stored = appointment("01.02.2024", "10:00");
    // Leading and trailing blanks and the CR LF pairs must all survive the round trip.
    stored.bem = QStringLiteral(" Impfung\r\n\r\n  Wurmkur ");
    EXPECT_EQ(group().get(group().add(stored)).bem, stored.bem);
    stored.bem = QString();
    EXPECT_EQ(group().get(group().add(stored)).bem, "") << "none reads empty";
}

TEST_F(NotizTest, DeletingWithTheWrongBookDeletesNothing)
{
    group().add(note("0", "Baytril"));
    group().add(note("1", "Ideen"));
    // A delete needs both title and book to match. Book "1" does not hold "Baytril".
    group().del("Baytril", "1");
    EXPECT_EQ(dbfRows("notz.dbf", {"CHAPTER"}), (QStringList{"Baytril", "Ideen"}));
    group().del("Baytril", "0");
    EXPECT_EQ(dbfRows("notz.dbf", {"CHAPTER"}), QStringList{"Ideen"});
}

TEST_F(NotizTest, BooksListTheirChaptersAndShortTexts)
{
    group().add(note("0", "Baytril"));
    group().add(note("1", "Ideen"));
    group().add(note("0", "Meloxicam"));
    NOTIZ_ changed = note("0", "Metacam");
    // The change is found by the old title and renames the note to Metacam.
    group().mod("Meloxicam", changed);
    const NAMEIDLISTEN_ book0 = group().chaptersOfBook("0");
    EXPECT_EQ(book0.names, (QStringList{"Baytril", "Metacam"}));
    // Ids are padded to seven characters, and Metacam keeps id 3.
    EXPECT_EQ(book0.ids, (QStringList{"1      ", "3      "}));
    // Only book "0" notes give their short texts here.
    EXPECT_EQ(group().book0Texts(), (QStringList{"kurz Baytril", "kurz Metacam"}));
}

TEST_F(NotizTest, NoteIdsSkipTakenOnes)
{
    group().add(note("0", "a"));
    group().add(note("0", "b"));
    core().setInfo("NOTZ_ID", "2");
    EXPECT_EQ(group().add(note("0", "c")), "12") << "the record count plus 10";
    EXPECT_EQ(group().get("c").bem, "Text\nvon c");
}
