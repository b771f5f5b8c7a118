#include "BackupFixture.h"

#include "AppPaths.h"
#include "BackupCommands.h"
#include "BackupFiles.h"
#include "CabArchive.h"
#include "Clock.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RestoreCommands.h"
#include "RestoreSwap.h"
#include "StoreInfo.h"
#include "StoreStockNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

class RestoreTest : public BackupTest
{
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        Clock::setNow(QDateTime(QDate(2026, 12, 12), QTime(21, 6)));
        m_hooks.clearAnimal = [this] { ++m_cleared; };
        m_hooks.shutDown = [this] { ++m_shutDowns; };
    }

    // The hint dialog before the menu backup is answered with "&Sicherungskopie".
    static void acceptHint()
    {
        QTimer::singleShot(0, [] {
            QWidget *hint = QApplication::activeModalWidget();
            ASSERT_TRUE(hint);
            hint->findChild<QAbstractButton *>(QStringLiteral("backup"))->click();
        });
    }

    QMap<QString, QByteArray> currentTables()
    {
        EXPECT_TRUE(ObjectDataStore::instance().flushDatabase());
        return tableBytes(data());
    }

    // An archive of the current tables with one of them cut short.
    QString archiveWithDamagedTable()
    {
        const QString archive = home() + QStringLiteral("/kaputt.cab");
        EXPECT_TRUE(ObjectDataStore::instance().flushDatabase());
        QList<CabEntry> entries = BackupFiles::tableEntries(data());
        for (CabEntry &entry : entries) {
            if (entry.name != QLatin1String("basis.dbf"))
                continue;
            entry.path = m_scratch.filePath(entry.name);
            QFile damaged(entry.path);
            EXPECT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(bytes(data() + entry.name).left(10));
        }
        EXPECT_TRUE(CabArchive::pack(archive, entries));
        return archive;
    }

    RestoreHooks m_hooks;
    int m_cleared = 0;
    int m_shutDowns = 0;
    QTemporaryDir m_scratch;
};

TEST_F(RestoreTest, MenuBackupThenRestorePutsTheArchivedTablesBackAndKeepsTheReplacedOnes)
{
    m_file = home() + QStringLiteral("/Sicherung");
    acceptHint();
    ASSERT_TRUE(BackupCommands::backup(nullptr));
    EXPECT_EQ(titles(), QStringList{"Sicherungskopie..."});
    EXPECT_EQ(ProgramSettings::instance().readSystemString(SettingId::LastBackup), QStringLiteral("12.12.2026"));
    EXPECT_EQ(ObjectDataStore::instance().info().getInfo(QStringLiteral("DB_BACKUP_LAST")), QStringLiteral("12.12.2026, 21:06:00"));
    const QString archive = home() + QStringLiteral("/Sicherung.cab");
    ASSERT_TRUE(QFileInfo::exists(home() + QStringLiteral("/Sicherung_pix.cab")));
    QTemporaryDir archived;
    ASSERT_EQ(run(QStringLiteral("cabextract"), {QStringLiteral("-q"), QStringLiteral("-d"), archived.path(), archive}), 0);

    addAnimals(5, QStringLiteral("Nachher"));
    QFile::remove(AppPaths::instance().pixDir() + QStringLiteral("wurf/jung.png"));
    const QMap<QString, QByteArray> replaced = currentTables();
    m_shown.clear();
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    ASSERT_TRUE(RestoreCommands::restore(nullptr, m_hooks));

    EXPECT_EQ(titles(), (QStringList{"Sicherungskopie?", "Bilder...", "Wiederherstellen..."}));
    EXPECT_EQ(m_cleared, 1);
    EXPECT_EQ(m_shutDowns, 1);
    const QStringList tables = QDir(archived.path()).entryList(QDir::Files);
    EXPECT_EQ(tables.size(), replaced.size());
    for (const QString &table : tables)
        EXPECT_EQ(run(QStringLiteral("cmp"), {data() + table, archived.filePath(table)}), 0) << table.toStdString();
    const QString kept = AppPaths::instance().backupDir() + QStringLiteral("restore_20261212_2106/");
    EXPECT_EQ(differing(tableBytes(kept), replaced), QStringList());
    EXPECT_TRUE(QFileInfo::exists(AppPaths::instance().pixDir() + QStringLiteral("wurf/jung.png")));
    const QStringList names = ObjectDataStore::instance().stockNames().getStammNamesInStock();
    EXPECT_EQ(names.filter(QStringLiteral("Nachher")), QStringList());
    EXPECT_EQ(names.filter(QStringLiteral("Tier")).size(), 20);
    EXPECT_EQ(QDir(home()).entryList({"data_restore_*"}, QDir::Dirs), QStringList());
}

TEST_F(RestoreTest, AnArchiveWithADamagedTableChangesNothing)
{
    const QString archive = archiveWithDamagedTable();
    const QMap<QString, QByteArray> before = currentTables();
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    EXPECT_FALSE(RestoreCommands::restore(nullptr, m_hooks));
    EXPECT_EQ(titles(), (QStringList{"Sicherungskopie?", "Wiederherstellen..."}));
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("basis.dbf")));
    EXPECT_EQ(m_cleared, 0);
    EXPECT_EQ(m_shutDowns, 0);
    EXPECT_EQ(differing(currentTables(), before), QStringList());
    EXPECT_FALSE(QFileInfo::exists(AppPaths::instance().backupDir() + QStringLiteral("restore_20261212_2106")));
    addAnimals(1, QStringLiteral("Danach"));
}

TEST_F(RestoreTest, UnpackingThatFailsMidwayChangesNothing)
{
    const QString archive = home() + QStringLiteral("/gut.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, archive));
    addAnimals(2, QStringLiteral("Später"));
    const QMap<QString, QByteArray> before = currentTables();
    CabArchive::setSimulatedFailure(QStringLiteral("Lesefehler"));
    m_file = archive;
    m_answers.insert(QStringLiteral("Sicherungskopie?"), 1);
    EXPECT_FALSE(RestoreCommands::restore(nullptr, m_hooks));
    EXPECT_TRUE(m_shown.last().text.contains(QStringLiteral("Lesefehler")));
    EXPECT_EQ(m_shutDowns, 0);
    EXPECT_EQ(differing(currentTables(), before), QStringList());
    EXPECT_EQ(QDir(home()).entryList({"data_restore_*"}, QDir::Dirs), QStringList());
}

TEST_F(RestoreTest, DecliningAPictureArchiveChangesNothing)
{
    const QString archive = home() + QStringLiteral("/b.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, archive));
    QFile::remove(AppPaths::instance().pixDir() + QStringLiteral("haupt.jpg"));
    m_file = home() + QStringLiteral("/b_pix.cab");
    m_answers.insert(QStringLiteral("Bilder..."), 1);
    EXPECT_FALSE(RestoreCommands::restore(nullptr, m_hooks));
    EXPECT_EQ(titles(), QStringList{"Bilder..."});
    EXPECT_FALSE(QFileInfo::exists(AppPaths::instance().pixDir() + QStringLiteral("haupt.jpg")));
    EXPECT_EQ(m_shutDowns, 0);

    m_answers.insert(QStringLiteral("Bilder..."), 0);
    EXPECT_TRUE(RestoreCommands::restore(nullptr, m_hooks));
    EXPECT_TRUE(QFileInfo::exists(AppPaths::instance().pixDir() + QStringLiteral("haupt.jpg")));
    EXPECT_EQ(m_shutDowns, 1);
}

TEST_F(RestoreTest, APictureIsNeverWrittenThroughALinkedFolder)
{
    const QString archive = home() + QStringLiteral("/c.cab");
    ASSERT_TRUE(BackupCommands::archiveDatabase(nullptr, archive));
    const QString pix = AppPaths::instance().pixDir();
    QTemporaryDir elsewhere;
    QDir(pix + QStringLiteral("wurf")).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), pix + QStringLiteral("wurf")));
    EXPECT_FALSE(RestoreCommands::restorePictures(nullptr, home() + QStringLiteral("/c_pix.cab")));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(RestoreTest, AFolderCopyOfOldWindowsIsRestoredInTheSameSafeSteps)
{
    m_file = home() + QStringLiteral("/kopien/");
    const QMap<QString, QByteArray> before = currentTables();
    ASSERT_TRUE(BackupCommands::backup98(nullptr));
    const QStringList copies = QDir(home() + QStringLiteral("/kopien")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(copies[0].startsWith(QStringLiteral("12")) && copies[0].endsWith(QStringLiteral("2026_2106")));
    const QString copy = home() + QStringLiteral("/kopien/") + copies[0];
    const QMap<QString, QByteArray> copied = tableBytes(copy);
    EXPECT_EQ(differing(copied, before), QStringList());
    EXPECT_EQ(ProgramSettings::instance().readSystemString(SettingId::LastBackup), QStringLiteral("12.12.2026"));

    m_file = data();
    m_shown.clear();
    EXPECT_FALSE(RestoreCommands::restore98(nullptr, m_hooks));
    EXPECT_EQ(titles(), QStringList{"Fehler..."});

    addAnimals(2, QStringLiteral("Nachher"));
    const QMap<QString, QByteArray> replaced = currentTables();
    m_file = copy;
    ASSERT_TRUE(RestoreCommands::restore98(nullptr, m_hooks));
    EXPECT_EQ(m_shutDowns, 1);
    EXPECT_EQ(differing(tableBytes(data()), copied), QStringList());
    const QString kept = AppPaths::instance().backupDir() + QStringLiteral("restore_20261212_2106");
    EXPECT_EQ(differing(tableBytes(kept), replaced), QStringList());
}

TEST_F(RestoreTest, AnOldWindowsRestoreWithoutRoomToKeepTheCurrentTablesSaysSoAndChangesNothing)
{
    m_file = home() + QStringLiteral("/kopien/");
    ASSERT_TRUE(BackupCommands::backup98(nullptr));
    const QStringList copies = QDir(home() + QStringLiteral("/kopien")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(copies.size(), 1);
    addAnimals(1, QStringLiteral("Nachher"));
    const QMap<QString, QByteArray> before = currentTables();
    // A file where the backup folder belongs: the current tables have nowhere to go.
    const QString backup = BackupFiles::withoutTrailingSeparator(AppPaths::instance().backupDir());
    ASSERT_TRUE(QDir(backup).removeRecursively());
    {
        QFile blocker(backup);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    m_file = home() + QStringLiteral("/kopien/") + copies[0];
    m_shown.clear();
    EXPECT_FALSE(RestoreCommands::restore98(nullptr, m_hooks));
    ASSERT_EQ(titles(), QStringList{"Sicherungskopie"});
    EXPECT_EQ(m_shown[0].text, QStringLiteral("Vor der Wiederherstellung der Sicherungskopie wurde versucht\neine "
                                              "Sicherung der aktuellen Datenbank zu erstellen.\nDieser Vorgang ist "
                                              "fehlgeschlagen.\n\nDer Vorgang wird abgebrochen!"));
    EXPECT_EQ(m_shutDowns, 0);
    EXPECT_EQ(differing(currentTables(), before), QStringList());
}

TEST(RestoreSwap, AFailedMoveUndoesEveryMoveBeforeIt)
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data"));
    const QString incoming = root.filePath(QStringLiteral("neu"));
    const QString keep = root.filePath(QStringLiteral("alt"));
    const auto write = [](const QString &path, const QByteArray &content) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    for (const char *name : {"a.dbf", "a.cdx", "b.dbf", "c.dbf"})
        write(data + "/" + name, QByteArray("old ") + name);
    for (const char *name : {"a.dbf", "a.fpt", "b.dbf"})
        write(incoming + "/" + name, QByteArray("new ") + name);
    write(keep + "/b.dbf", "in the way");

    EXPECT_FALSE(swapInTables(data, incoming, keep));
    EXPECT_EQ(QDir(data).entryList(QDir::Files, QDir::Name), (QStringList{"a.cdx", "a.dbf", "b.dbf", "c.dbf"}));
    EXPECT_EQ(BackupTest::bytes(data + "/a.dbf"), QByteArray("old a.dbf"));
    EXPECT_EQ(QDir(incoming).entryList(QDir::Files, QDir::Name), (QStringList{"a.dbf", "a.fpt", "b.dbf"}));

    QFile::remove(keep + "/b.dbf");
    EXPECT_TRUE(swapInTables(data, incoming, keep));
    EXPECT_EQ(QDir(data).entryList(QDir::Files, QDir::Name), (QStringList{"a.dbf", "a.fpt", "b.dbf", "c.dbf"}));
    EXPECT_EQ(BackupTest::bytes(data + "/a.dbf"), QByteArray("new a.dbf"));
    EXPECT_EQ(QDir(keep).entryList(QDir::Files, QDir::Name), (QStringList{"a.cdx", "a.dbf", "b.dbf"}));
}
