/*
 * Tests StoreCalendar over appointments in dtw.dbf, notes in notz.dbf and diary entries in
 * diai.dbf. Each kind has its own counter in the core's info: DTW_ID, NOTZ_ID and DIARY_ID. The
 * fixture adds StoreForeign, StoreAnimals and StoreCalendar on top of the GroupStackTest members.
 * They are declared in that order because each one takes the earlier ones by reference. Every test
 * must end without reporter warnings, and TearDown checks this. Dates are written in the file's
 * own form and read back in the form the user setting asks for.
 */
#include "GroupStackFixture.h"
#include "StoreCalendar.h"
#include "StoreForeign.h"

#include "DIARY_.h"
#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "ProgramSettings.h"
#include "TERMIN_.h"
#include "TableRows.h"
#include "StoreAnimals.h"

namespace {

// The calendar group on a core of its own, over the records it takes names from.
class CalendarGroupTest : public GroupStackTest
{
protected:
    void TearDown() override
    {
        // Prints every collected warning, so a failure shows what the store reported.
        EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
        GroupStackTest::TearDown();
    }

    StoreCalendar &group() { return m_calendar; }
    StoreCore &core() { return m_core; }

    StoreForeign m_foreign{m_core, m_addressGroup, m_stock};
    StoreAnimals m_animals{m_core, m_stock, m_foreign, m_litters};
    StoreCalendar m_calendar{m_core, m_addressGroup, m_litters, m_foreign, m_animals};
};

using TerminTest = CalendarGroupTest;
using NotizTest = CalendarGroupTest;
using DiaryTest = CalendarGroupTest;

// Fills every column that the checks read, so a change that clears one is visible.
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

NOTIZ_ note(const QString &book, const QString &chapter, const QString &day = "03.04.2024")
{
    NOTIZ_ n;
    n.book = book;
    n.chapter = chapter;
    // Short text and memo come from the chapter, so each note can be told apart by its texts.
    n.small = "kurz " + chapter;
    n.bem = "Text\nvon " + chapter;
    n.dateText = day;
    return n;
}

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

TEST_F(TerminTest, AnAppointmentKeepsHoursAndMinutesAndItsDayInAnyDateFormat)
{
    // The date setting is ISO, yet the day passed in as dd.mm.yyyy still parses and reads back in
    // that form.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    const QString id = group().addTermin(appointment("01.02.2024", "14:30:00"));
    EXPECT_EQ(id, "1");
    EXPECT_EQ(core().info("DTW_ID"), "2");
    EXPECT_EQ(dbfRows("dtw.dbf", {"ID", "DID", "TIME", "DATE", "KAT", "PRIO"}),
              QStringList{"|1|14:30|2024-02-01|Tierarzt|2"});
    TERMIN_ expected = appointment("01.02.2024", "14:30");
    expected.did = "1";
    EXPECT_EQ(group().getTermin(id), expected);
    EXPECT_EQ(group().getTermin("2"), TERMIN_());
}

TEST_F(TerminTest, AChangeWithNullMembersEmptiesThem)
{
    // "--:--:--" stands for no time and reads back empty.
    const QString id = group().addTermin(appointment("01.02.2024", "--:--:--"));
    TERMIN_ changed;
    changed.prio = "0";
    // Every member left null in the change is written empty; only prio carries a value.
    group().modTermin(id, changed);
    const TERMIN_ read = group().getTermin(id);
    EXPECT_EQ(read.kurz, "");
    EXPECT_EQ(read.dateText, "");
    EXPECT_EQ(read.time, "");
    EXPECT_EQ(read.prio, "0");
    group().delTermin(id);
    // Deleting leaves no row behind.
    EXPECT_EQ(dbfRows("dtw.dbf", {"DID"}), QStringList{});
}

TEST_F(TerminTest, ALostCounterNeverHidesANewAppointmentBehindAnOldOne)
{
    group().addTermin(appointment("01.02.2024", "10:00"));
    // Points the counter back at the taken id "1".
    core().setInfo("DTW_ID", "1");
    const QString id = group().addTermin(appointment("02.02.2024", "11:00"));
    EXPECT_NE(id, "1");
    EXPECT_EQ(group().getTermin(id).dateText, "02.02.2024");
    // Both appointments remain, so the old one was not overwritten.
    EXPECT_EQ(dbfRows("dtw.dbf", {"DID"}).size(), 2);
}

TEST_F(NotizTest, ANoteIsFoundByItsTitleWithItsDateInTheUsersFormat)
{
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    group().addNotiz(note("0", "Baytril", "2024-04-03"));
    const QString id = group().addNotiz(note("0", "Meloxicam", "2024-05-06"));
    EXPECT_EQ(id, "2");
    const NOTIZ_ read = group().getNotiz("Meloxicam");
    EXPECT_EQ(read.id, "2");
    EXPECT_EQ(read.bem, "Text\nvon Meloxicam") << "as stored, for the editor";
    // Under the ISO setting the day reads back in ISO form.
    EXPECT_EQ(read.dateText, "2024-05-06");
    // A note id found by title comes padded to seven characters, while getNotiz gives it unpadded.
    EXPECT_EQ(group().getNotizId("Meloxicam"), "2      ");
    EXPECT_EQ(group().getNotizChapter("1"), "Baytril");
    EXPECT_TRUE(group().getNotizChapter("3").isNull());
    EXPECT_EQ(group().getNotiz("Nix"), NOTIZ_());
    EXPECT_EQ(dbfRows("notz.dbf", {"ID", "BOOK", "CHAPTER", "DATE"}),
              (QStringList{"1|0|Baytril|2024-04-03", "2|0|Meloxicam|2024-05-06"}));
}

// The title is the key: read as stored, blanks inside and before kept, so
// that the title a list gives finds its note again.
TEST_F(NotizTest, ATitleWithBlanksIsListedAndFoundAsStored)
{
    const QString title = QStringLiteral(" Heu  und  Stroh");
    const QString id = group().addNotiz(note("1", title));
    const NAMEIDLISTEN_ listed = group().getNotizChaptersOfBook("1");
    ASSERT_EQ(listed.names, QStringList{title});
    EXPECT_EQ(group().getNotiz(listed.names.first()).id, id);
    EXPECT_EQ(group().getNotiz(title).chapter, title);
    EXPECT_EQ(group().getNotizChapter(id), title);
    // The simplified form of the title is a different key and finds nothing.
    EXPECT_EQ(group().getNotiz("Heu und Stroh"), NOTIZ_()) << "another title";
}

TEST_F(TerminTest, AnAppointmentGivesItsRemarkAsStored)
{
    TERMIN_ stored = appointment("01.02.2024", "10:00");
    stored.bem = QStringLiteral(" Impfung\r\n\r\n  Wurmkur ");
    EXPECT_EQ(group().getTermin(group().addTermin(stored)).bem, stored.bem);
    stored.bem = QString();
    // A null remark is stored and read back as an empty string.
    EXPECT_EQ(group().getTermin(group().addTermin(stored)).bem, "") << "none reads empty";
}

TEST_F(NotizTest, DeletingWithTheWrongBookDeletesNothing)
{
    group().addNotiz(note("0", "Baytril"));
    group().addNotiz(note("1", "Ideen"));
    // A chapter is deleted only when its book matches as well.
    group().delNotiz("Baytril", "1");
    EXPECT_EQ(dbfRows("notz.dbf", {"CHAPTER"}), (QStringList{"Baytril", "Ideen"}));
    group().delNotiz("Baytril", "0");
    EXPECT_EQ(dbfRows("notz.dbf", {"CHAPTER"}), QStringList{"Ideen"});
}

TEST_F(NotizTest, BooksListTheirChaptersAndShortTexts)
{
    group().addNotiz(note("0", "Baytril"));
    group().addNotiz(note("1", "Ideen"));
    group().addNotiz(note("0", "Meloxicam"));
    NOTIZ_ changed = note("0", "Metacam");
    // The note is found by its old chapter, "Meloxicam", and renamed to "Metacam" under the same
    // id, 3.
    group().modNotiz("Meloxicam", changed);
    const NAMEIDLISTEN_ book0 = group().getNotizChaptersOfBook("0");
    EXPECT_EQ(book0.names, (QStringList{"Baytril", "Metacam"}));
    EXPECT_EQ(book0.ids, (QStringList{"1      ", "3      "}));
    // Only book "0" contributes, giving its short texts in chapter order.
    EXPECT_EQ(group().getBook0NotizTexts(), (QStringList{"kurz Baytril", "kurz Metacam"}));
}

TEST_F(NotizTest, NoteIdsSkipTakenOnes)
{
    group().addNotiz(note("0", "a"));
    group().addNotiz(note("0", "b"));
    core().setInfo("NOTZ_ID", "2");
    // With two rows stored and the counter on the taken "2", the id becomes 2 + 10 = 12.
    EXPECT_EQ(group().addNotiz(note("0", "c")), "12") << "the record count plus 10";
    EXPECT_EQ(group().getNotiz("c").bem, "Text\nvon c");
}

TEST_F(DiaryTest, AnEntryReadsBackWithItsDateInEveryForm)
{
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    const QString id = group().addDiary(QString(), entry("12", "Wiegen", "2024-04-03"));
    EXPECT_EQ(id, "1");
    EXPECT_EQ(core().info("DIARY_ID"), "2");
    // Unlike the other tables, the diary's DATE column reads as a compact date without separators.
    EXPECT_EQ(dbfRows("diai.dbf", {"ID", "TG", "BEZ", "DATE"}), QStringList{"1|12|Wiegen|20240403"});
    const DIARY_ read = group().getDiary("1");
    EXPECT_EQ(read.id, "1");
    EXPECT_EQ(read.dateText, "2024-04-03");
    EXPECT_EQ(read.date, QDate(2024, 4, 3));
    EXPECT_EQ(read.julianDay, QDate(2024, 4, 3).toJulianDay());
    EXPECT_EQ(read.desc, "Gewicht\nnotiert") << "as stored, for the editor";
    EXPECT_EQ(read.tg, "12");
    EXPECT_EQ(group().getDiary("2"), DIARY_());
}

TEST_F(DiaryTest, IdsSkipExistingRowsAndComeBackPadded)
{
    for (int i = 0; i < 5; ++i)
        group().addDiary(QString(), entry(i % 2 ? "12" : "13", QString::number(i)));
    core().setInfo("DIARY_ID", "16");
    // "16" is free, so the counter is used as it stands.
    EXPECT_EQ(group().addDiary(QString(), entry("12", "x")), "16");
    core().setInfo("DIARY_ID", "4");
    // With 4 and 16 both taken, the new id comes out as 27 and the counter ends one past it.
    EXPECT_EQ(group().addDiary(QString(), entry("14", "y")), "27") << "4 and 16 (six rows plus 10) are taken";
    EXPECT_EQ(core().info("DIARY_ID"), "28");
    // Diary ids come back padded to eight characters, one more than notes and cages.
    EXPECT_EQ(group().findDiaryId("16"), "16      ");
    EXPECT_TRUE(group().findDiaryId("17").isNull());
    // Entries 2 and 4 (odd i) and 16 belong to animal "12", and they are listed in id order.
    EXPECT_EQ(group().getDiaryIdsOfAnimal("12"), (QStringList{"2       ", "4       ", "16      "}));
}

TEST_F(DiaryTest, AnEntryIsOverwrittenOrAppendedAnewWhenItsIdIsGone)
{
    const QString id = group().addDiary(QString(), entry("12", "alt"));
    // An id that exists is overwritten in place and returned unchanged.
    EXPECT_EQ(group().addDiary(id, entry("12", "neu")), id);
    EXPECT_EQ(group().getDiary(id).bez, "neu");
    group().delDiary(id);
    // Once the id is gone, the entry is appended with the next counter value instead.
    EXPECT_EQ(group().addDiary(id, entry("12", "wieder")), "2");
    EXPECT_EQ(dbfRows("diai.dbf", {"ID", "BEZ"}), QStringList{"2|wieder"});
}
