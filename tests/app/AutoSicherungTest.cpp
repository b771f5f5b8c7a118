/*
 * Tests the automatic backup in two layers: a table of cases for AutoSicherung::isDue alone, then
 * whole runs, where constructing AutoSicherung against the filled store of BackupTest decides,
 * asks, writes and reports at once. The fixture pins the clock to one fixed day and points the
 * target setting at a fresh folder, so file names and stored dates can be compared as plain
 * strings. Each run is then judged only from outside: made() and failed(), the files in the
 * target, the stored last-backup text and the message boxes the fixture recorded.
 */
#include "BackupFixture.h"

#include "AppPaths.h"
#include "AutoSicherung.h"
#include "CabArchive.h"
#include "Clock.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StoreInfo.h"

#include <QDir>

namespace {

// The one day every case counts from; the fixture also hands it to Clock, so the archive names and
// the stored last-backup text carry this day.
const QDate Today(2026, 12, 12);
// Marks a case without a last backup; int's minimum is never used as a real offset, and the test
// turns it into a null QDate.
constexpr int NoDate = std::numeric_limits<int>::min();

// One row of the isDue table: with frequency 0 a run is due at once, 1 first at 7 days, 2 first at
// 30 days, while 3 is not due even after 400 days.
struct DueCase
{
    const char *label;
    int frequency;
    int daysAgo; // NoDate: no valid date
    bool due;
};

class AutoSicherungDue : public ::testing::TestWithParam<DueCase>
{
};

} // namespace

TEST_P(AutoSicherungDue, FollowsThePeriod)
{
    const DueCase &c = GetParam();
    // addDays(-daysAgo) lets a negative offset put the last backup in the future: -3 gives three
    // days after today, which the table expects not to be due.
    const QDate last = c.daysAgo == NoDate ? QDate() : Today.addDays(-c.daysAgo);
    EXPECT_EQ(AutoSicherung::isDue(last, Today, c.frequency), c.due);
}

// The name generator returns each case's label, so a failing case is reported by that label;
// labels contain only letters, as parameter names must.
INSTANTIATE_TEST_SUITE_P(
    Periods, AutoSicherungDue,
    ::testing::Values(DueCase{"EveryStart", 0, 0, true}, DueCase{"WeeklySixDays", 1, 6, false},
                      DueCase{"WeeklySevenDays", 1, 7, true}, DueCase{"MonthlyTwentyNine", 2, 29, false},
                      DueCase{"MonthlyThirty", 2, 30, true}, DueCase{"InvalidLastDate", 1, NoDate, true},
                      DueCase{"LastDateInTheFuture", 1, -3, false}, DueCase{"UnknownPeriod", 3, 400, false}),
    [](const auto &info) { return std::string(info.param.label); });

class AutoSicherungTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // Without this the run would use the real date and the expected file names would not
        // match.
        Clock::setToday(Today);
        m_target = home() + QStringLiteral("/ziel");
        QDir().mkpath(m_target);
        settings().writeSystemString(SettingId::Targetpath, m_target);
        // Startback and Stopback at "0" keep a normal run free of the question before and the
        // success box after, so m_shown stays empty unless something goes wrong.
        settings().writeSystemString(SettingId::Startback, QStringLiteral("0"));
        settings().writeSystemString(SettingId::Stopback, QStringLiteral("0"));
    }
    static ProgramSettings &settings() { return ProgramSettings::instance(); }
    // Stored in the dd.MM.yyyy form that the tests also expect to read back after a run.
    void setLastBackup(int daysAgo)
    {
        settings().writeSystemString(SettingId::LastBackup, Today.addDays(-daysAgo).toString("dd.MM.yyyy"));
    }
    // Sorted by name, so expected lists follow that order: "." sorts before "_", and digits before
    // "p".
    QStringList written() const { return QDir(m_target).entryList(QDir::Files, QDir::Name); }

    QString m_target;
};

TEST_F(AutoSicherungTest, WeeklyBackupRunsOnTheSeventhDayOnly)
{
    setLastBackup(6);
    {
        AutoSicherung backup(ObjectDataStore::instance());
        EXPECT_FALSE(backup.made());
        EXPECT_FALSE(backup.failed());
    }
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_TRUE(written().isEmpty());
    // Six days after a weekly backup nothing happens: no box, no file, and the stored date is left
    // unchanged.
    EXPECT_EQ(settings().readSystemString(SettingId::LastBackup), QStringLiteral("06.12.2026"));

    setLastBackup(7);
    AutoSicherung backup(ObjectDataStore::instance());
    EXPECT_TRUE(backup.made());
    EXPECT_FALSE(backup.failed());
    // A due run writes two archives named after today, the second with the _pix suffix, and moves
    // the stored date to today.
    EXPECT_EQ(written(), (QStringList{"quibu_ab_2026_12_12.cab", "quibu_ab_2026_12_12_pix.cab"}));
    EXPECT_EQ(settings().readSystemString(SettingId::LastBackup), QStringLiteral("12.12.2026"));
    const auto tables = CabArchive::list(m_target + QStringLiteral("/quibu_ab_2026_12_12.cab"));
    ASSERT_TRUE(tables);
    // The table archive holds one entry for each .dbf, .cdx and .fpt file in the data folder.
    EXPECT_EQ(tables->size(), QDir(data()).entryList({"*.dbf", "*.cdx", "*.fpt"}, QDir::Files).size());
}

TEST_F(AutoSicherungTest, AFailingLibraryLeavesTheDateAndShowsWhy)
{
    setLastBackup(30);
    // Makes the archive library fail with this text, so the test can check that the text reaches
    // the user.
    CabArchive::setSimulatedFailure(QStringLiteral("Simulierter Schreibfehler"));
    AutoSicherung backup(ObjectDataStore::instance());
    EXPECT_TRUE(backup.failed());
    EXPECT_FALSE(backup.made());
    // The stored date stays thirty days back, so the next start tries again.
    EXPECT_EQ(settings().readSystemString(SettingId::LastBackup), QStringLiteral("12.11.2026"));
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(m_shown[0].text.contains(QStringLiteral("Simulierter Schreibfehler")));
    EXPECT_TRUE(written().isEmpty());
    // The store's DB_BACKUP_LAST info is not written either.
    EXPECT_TRUE(ObjectDataStore::instance().info().getInfo(QStringLiteral("DB_BACKUP_LAST")).isNull());
}

TEST_F(AutoSicherungTest, SuccessIsReportedWhenAskedFor)
{
    settings().writeSystemString(SettingId::Stopback, QStringLiteral("1"));
    settings().writeSystemString(SettingId::Startback, QStringLiteral("1"));
    setLastBackup(7);
    AutoSicherung backup(ObjectDataStore::instance());
    EXPECT_TRUE(backup.made());
    // The question comes before the backup and the success box after it.
    EXPECT_EQ(titles(), (QStringList{"Quiekbuch II", "Erfolgreich..."}));
}

TEST_F(AutoSicherungTest, DecliningTheQuestionWritesNothing)
{
    settings().writeSystemString(SettingId::Startback, QStringLiteral("1"));
    // Answer 1 to the opening question declines it; the date stays seven days back.
    m_answers.insert(QStringLiteral("Quiekbuch II"), 1);
    setLastBackup(7);
    AutoSicherung backup(ObjectDataStore::instance());
    EXPECT_FALSE(backup.made());
    EXPECT_TRUE(written().isEmpty());
    EXPECT_EQ(settings().readSystemString(SettingId::LastBackup), QStringLiteral("05.12.2026"));
}

TEST_F(AutoSicherungTest, WithoutATargetTheBackupFolderIsUsed)
{
    settings().writeSystemString(SettingId::Targetpath, QString());
    setLastBackup(7);
    AutoSicherung backup(ObjectDataStore::instance());
    EXPECT_TRUE(backup.made());
    EXPECT_TRUE(m_shown.isEmpty());
    // backupDir() is joined without a separator, so it already ends with one.
    EXPECT_TRUE(QFileInfo::exists(AppPaths::instance().backupDir() + QStringLiteral("quibu_ab_2026_12_12.cab")));
}

TEST_F(AutoSicherungTest, AMissingTargetIsReportedAndNothingWritten)
{
    settings().writeSystemString(SettingId::Targetpath, home() + QStringLiteral("/gibtsnicht"));
    setLastBackup(7);
    AutoSicherung backup(ObjectDataStore::instance());
    EXPECT_FALSE(backup.made());
    EXPECT_FALSE(backup.failed());
    // A target that does not exist gives one box naming the path; the run is neither made nor
    // failed, and the date is left for the next start.
    EXPECT_EQ(titles(), QStringList{"Zielverzeichnis/Laufwerk"});
    EXPECT_TRUE(m_shown[0].text.contains(home() + QStringLiteral("/gibtsnicht")));
    EXPECT_EQ(settings().readSystemString(SettingId::LastBackup), QStringLiteral("05.12.2026"));
}

TEST_F(AutoSicherungTest, NewFilesOfTheSameDayCountUpOnce)
{
    // Frequency 0 makes every run due; Backover "1" asks for a new file whenever today's name is
    // taken.
    settings().writeSystemString(SettingId::Frequenz, QStringLiteral("0"));
    settings().writeSystemString(SettingId::Backover, QStringLiteral("1"));
    for (int run = 0; run < 3; ++run)
        EXPECT_TRUE(AutoSicherung(ObjectDataStore::instance()).made());
    // Three runs give the plain names, then _2 and _3, each with its _pix partner: six files, none
    // overwritten and no question asked.
    EXPECT_EQ(written(), (QStringList{"quibu_ab_2026_12_12.cab", "quibu_ab_2026_12_12_2.cab",
                                      "quibu_ab_2026_12_12_2_pix.cab", "quibu_ab_2026_12_12_3.cab",
                                      "quibu_ab_2026_12_12_3_pix.cab", "quibu_ab_2026_12_12_pix.cab"}));
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(AutoSicherungTest, TheOverwriteQuestionComesOnlyWhenTheBackupExists)
{
    settings().writeSystemString(SettingId::Frequenz, QStringLiteral("0"));
    settings().writeSystemString(SettingId::Backover, QStringLiteral("0"));
    // Backover "0" overwrites and Askover "1" asks first, but the first run finds no file and so
    // asks nothing.
    settings().writeSystemString(SettingId::Askover, QStringLiteral("1"));
    EXPECT_TRUE(AutoSicherung(ObjectDataStore::instance()).made());
    EXPECT_TRUE(m_shown.isEmpty());

    // Answer 1 refuses the overwrite, and the run writes under the _2 name instead.
    m_answers.insert(QStringLiteral("Überschreiben?"), 1);
    EXPECT_TRUE(AutoSicherung(ObjectDataStore::instance()).made());
    EXPECT_EQ(titles(), QStringList{"Überschreiben?"});
    EXPECT_TRUE(QFileInfo::exists(m_target + QStringLiteral("/quibu_ab_2026_12_12_2.cab")));

    m_answers.insert(QStringLiteral("Überschreiben?"), 0);
    addAnimals(1, QStringLiteral("Neu"));
    // With the overwrite accepted, the target is expected to hold four files after this third run.
    EXPECT_TRUE(AutoSicherung(ObjectDataStore::instance()).made());
    EXPECT_EQ(written().size(), 4);
}
