/*
 * Tests makeEmergencyBackup on a data folder with the clock fixed. With the store closed it
 * archives one entry per table, leaves the tables' bytes unchanged, shows one information box and
 * records the backup date in the settings. With the store open it also writes the date and time to
 * the info table. An empty file name, or an archive that fails, records nothing; the failure shows
 * one warning and leaves no archive.
 */
#include "BackupFixture.h"

#include "BackupFiles.h"
#include "CabArchive.h"
#include "Clock.h"
#include "EmergencyBackup.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StoreInfo.h"

#include <QDir>

class EmergencyBackupTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        // The fixed clock makes the recorded date and time predictable in the expectations below.
        Clock::setNow(QDateTime(QDate(2026, 12, 12), QTime(21, 6)));
        m_file = home() + QStringLiteral("/notfall");
    }
    static QString lastBackup() { return ProgramSettings::instance().readSystemString(SettingId::LastBackup); }
};

TEST_F(EmergencyBackupTest, BeforeTheStoreOpensItArchivesTheTablesAndLeavesTheInfoTable)
{
    ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
    // The tables' bytes are taken first, so the backup can be shown to leave every table as it
    // was.
    const QMap<QString, QByteArray> before = tableBytes(data());
    ASSERT_TRUE(makeEmergencyBackup(data()));
    EXPECT_EQ(titles(), QStringList{"Sicherungskopie..."});
    EXPECT_EQ(m_shown[0].icon, QMessageBox::Information);
    EXPECT_EQ(differing(tableBytes(data()), before), QStringList());
    EXPECT_EQ(lastBackup(), QStringLiteral("12.12.2026"));
    // The archive appears under the chosen name with ".cab" added and holds one entry per table;
    // no picture archive is written next to it.
    const auto listed = CabArchive::list(home() + QStringLiteral("/notfall.cab"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->size(), before.size());
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/notfall_pix.cab")));
}

TEST_F(EmergencyBackupTest, WithTheStoreOpenTheTimeIsRecordedToo)
{
    ASSERT_TRUE(makeEmergencyBackup(data()));
    EXPECT_EQ(ObjectDataStore::instance().info().getInfo(QStringLiteral("DB_BACKUP_LAST")),
              QStringLiteral("12.12.2026, 21:06:00"));
}

TEST_F(EmergencyBackupTest, CancellingOrAFailureRecordsNothing)
{
    // An empty file name is taken as a cancelled choice: no archive, no message box.
    m_file.clear();
    EXPECT_FALSE(makeEmergencyBackup(data()));
    EXPECT_TRUE(m_shown.isEmpty());

    m_file = home() + QStringLiteral("/notfall.cab");
    // The simulated failure's text must reach the warning the user sees.
    CabArchive::setSimulatedFailure(QStringLiteral("kein Platz"));
    EXPECT_FALSE(makeEmergencyBackup(data()));
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].icon, QMessageBox::Warning);
    EXPECT_TRUE(m_shown[0].text.contains(QStringLiteral("kein Platz")));
    // The last-backup setting keeps the value it had before, and no part-written archive is left
    // under the chosen name.
    EXPECT_EQ(lastBackup(), QStringLiteral("01.01.2006"));
    EXPECT_FALSE(QFileInfo::exists(m_file));
    EXPECT_TRUE(ObjectDataStore::instance().info().getInfo(QStringLiteral("DB_BACKUP_LAST")).isNull());
}
