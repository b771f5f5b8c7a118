// A memo compaction killed between its two renames leaves the new memo file
// beside the old table until the table is opened again. The backups made at
// start, before the store opens, used to archive that pair: restored, its rows
// read other rows' memos.
#include "BackupFixture.h"

#include "AutoSicherung.h"
#include "ChildRun.h"
#include "Clock.h"
#include "DiskFile.h"
#include "EmergencyBackup.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SafetyCopy.h"
#include "Table.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

const char *RowsScript = R"(
import sys
from dbfread import DBF
for r in DBF(sys.argv[1], encoding='latin-1'):
    print('%s|%s' % (r['ID'].strip(), r['BEM'] or ''))
)";

QString memoOf(int row, int version)
{
    return QStringLiteral("Notiz %1.%2 ").arg(row).arg(version).repeated(3 + row % 5);
}

class InterruptedReplacementTest : public BackupTest
{
protected:
    // The remarks: a table of the store, as backups hold only those.
    QString table() const { return data() + QStringLiteral("bem.dbf"); }

    // Rows with memos, every other one changed since, and a compaction killed
    // after the new memo file took its place and before the new table did.
    void leaveATornCompaction()
    {
        ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
        {
            auto created = xbase::Table::create(
                table(), {{"ID", xbase::FieldType::Character, 7}, {"BEM", xbase::FieldType::Memo, 10}}, {});
            ASSERT_TRUE(created);
            xbase::Table &t = *created.value();
            for (int row = 0; row < 30; ++row) {
                t.appendStart();
                t.blank();
                t.assign(0, QStringLiteral("R%1").arg(row));
                t.setMemo(1, memoOf(row, 1));
                ASSERT_EQ(t.append(), xbase::Status::Ok);
            }
            for (int row = 0; row < 30; row += 2) {
                t.go(row + 1);
                ASSERT_EQ(t.setMemo(1, memoOf(row, 2)), xbase::Status::Ok);
            }
            ASSERT_TRUE(t.close());
        }
        const ChildRun run = ChildRun::run([this](int) {
            xbase::DiskFile::setStepHook([](const char *step) {
                if (std::strcmp(step, "rename") == 0)
                    ::raise(SIGKILL);
            });
            auto opened = xbase::Table::open(table());
            ::_exit(opened && opened.value()->memoCompress() == xbase::Status::Ok ? 0 : 2);
        });
        ASSERT_TRUE(run.killed());
        ASSERT_FALSE(QDir(data()).entryList({".*.replace"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // The archive's table as python3-dbfread reads it: each row with its own memo.
    void expectWholeIn(const QString &archive)
    {
        QTemporaryDir out;
        ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), out.path(), archive}),
                  0);
        QString rows;
        ASSERT_EQ(run(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-c"), QString::fromLatin1(RowsScript), out.path() + QStringLiteral("/bem.dbf")},
                      &rows),
                  0)
            << rows.toStdString();
        QStringList expected;
        for (int row = 0; row < 30; ++row)
            expected << QStringLiteral("R%1|%2").arg(row).arg(memoOf(row, row % 2 ? 1 : 2));
        EXPECT_EQ(rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    }
};

} // namespace

TEST_F(InterruptedReplacementTest, EmergencyBackupArchivesEachTableWithItsOwnMemos)
{
    leaveATornCompaction();
    m_file = home() + QStringLiteral("/notfall.cab");
    ASSERT_TRUE(makeEmergencyBackup(data()));
    expectWholeIn(m_file);
}

TEST_F(InterruptedReplacementTest, AutomaticBackupArchivesEachTableWithItsOwnMemos)
{
    leaveATornCompaction();
    Clock::setToday(QDate(2026, 12, 12));
    ProgramSettings &settings = ProgramSettings::instance();
    const QString target = home() + QStringLiteral("/ziel");
    QDir().mkpath(target);
    settings.writeSystemString(SettingId::Targetpath, target);
    settings.writeSystemString(SettingId::Startback, QStringLiteral("0"));
    settings.writeSystemString(SettingId::Stopback, QStringLiteral("0"));
    settings.writeSystemString(SettingId::LastBackup, QStringLiteral("01.01.2026"));
    const AutoSicherung backup(ObjectDataStore::instance());
    ASSERT_TRUE(backup.made());
    expectWholeIn(target + QStringLiteral("/quibu_ab_2026_12_12.cab"));
}

// A restore must not leave the old intent behind: the next open would finish
// it over the restored files.
TEST_F(InterruptedReplacementTest, RestoreFromTheSafetyCopyLeavesNoUnfinishedReplacementBehind)
{
    ASSERT_TRUE(copyToSafety(data()));
    leaveATornCompaction();
    ASSERT_TRUE(restoreFromSafety(ObjectDataStore::instance(), data()));
    EXPECT_TRUE(QDir(data()).entryList({".*.replace", ".*.new"}, QDir::Files | QDir::Hidden).isEmpty());
}
