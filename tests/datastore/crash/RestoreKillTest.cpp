// A backup's tables put in place of the current ones, killed at every file
// step of the change: the next start gives every table as before or every
// table of the backup, never a mix, never a table made anew empty, and says
// which in one box naming the backup.
#include "AppPaths.h"
#include "BECKEN_.h"
#include "BackupRestore.h"
#include "ChildRun.h"
#include "DataFolderBuilder.h"
#include "DiskFile.h"
#include "FolderSwap.h"
#include "ObjectDataStore.h"
#include "StoreCages.h"
#include "TableFiles.h"
#include "ToldUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <csignal>
#include <sys/stat.h>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QString restoreData()
{
    return QDir::cleanPath(AppPaths::instance().basePath());
}

// Every file under the data folder, sub-folders included, by its relative path.
using Tree = QMap<QString, QByteArray>;

// Reads the tree; files already read under the same inode, size and time are
// not read again but shared: a swap renames files, it does not write them.
class TreeReader
{
public:
    Tree read()
    {
        Tree tree;
        QDirIterator it(restoreData(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat info {};
            if (::stat(QFile::encodeName(path).constData(), &info) != 0)
                continue;
            const Identity identity{quint64(info.st_ino), qint64(info.st_size), qint64(info.st_mtim.tv_nsec),
                                    qint64(info.st_mtim.tv_sec)};
            auto known = m_read.constFind(identity);
            if (known == m_read.cend()) {
                QFile file(path);
                known = m_read.insert(identity, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            }
            tree.insert(QDir(restoreData()).relativeFilePath(path), *known);
        }
        return tree;
    }

private:
    struct Identity
    {
        quint64 inode;
        qint64 size, nanoseconds, seconds;
        bool operator==(const Identity &) const = default;
    };
    friend size_t qHash(const Identity &id, size_t seed) { return qHashMulti(seed, id.inode, id.size, id.nanoseconds); }
    QHash<Identity, QByteArray> m_read;
};

Tree dataTree()
{
    return TreeReader().read();
}

// Puts the data folder back as the tree holds it.
void putDataTree(const Tree &tree)
{
    QDir(restoreData()).removeRecursively();
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = restoreData() + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(it.value()), it.value().size());
    }
}

class RestoreKill : public ::testing::Test
{
protected:
    // The backup: a sample herd. Today: more animals, and a cage table the backup lacks.
    void SetUp() override
    {
        DataFolderBuilder folder;
        folder.addSampleHerd();
        ASSERT_TRUE(folder.close());
        m_backup = restoreData() + QStringLiteral("/../kabinett");
        QDir().mkpath(m_backup);
        for (const QFileInfo &file : QDir(restoreData()).entryInfoList({"*.dbf", "*.cdx", "*.fpt"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), m_backup + QLatin1Char('/') + file.fileName()));
        DataFolderBuilder later;
        later.addStammtier(QStringLiteral("Später"), QStringLiteral("weiblich"));
        BECKEN_ cage;
        cage.bez = QStringLiteral("Stall 1");
        ASSERT_FALSE(ObjectDataStore::instance().cages().addBecken(cage).isNull());
        ASSERT_TRUE(later.close());
        ASSERT_FALSE(QFileInfo::exists(m_backup + QStringLiteral("/container.dbf")));
        m_before = dataTree();
    }

    QString stage()
    {
        const QString staging = restoreData() + QStringLiteral("/.restore-test");
        QDir().mkpath(staging);
        for (const QFileInfo &file : QDir(m_backup).entryInfoList(QDir::Files))
            EXPECT_TRUE(QFile::copy(file.absoluteFilePath(), staging + QLatin1Char('/') + file.fileName()));
        return staging;
    }

    // The restore as the menu runs it, with the store open on today's tables.
    Result<void> restore()
    {
        ObjectDataStore &store = ObjectDataStore::instance();
        store.openDatabase();
        BackupRestore restore(store);
        const QString staging = stage();
        if (auto prepared = restore.prepare(staging); !prepared)
            return prepared.error();
        return restore.swapIn(staging, restoreData() + QStringLiteral("/backup/restore_1"),
                              QStringLiteral("/sicher/Sicherung.cab"));
    }

    // As the program's next start: the store opened, then closed; what was told.
    QStringList startAgain()
    {
        ToldUser told;
        ObjectDataStore::instance().openDatabase();
        EXPECT_TRUE(ObjectDataStore::instance().closeDatabase());
        return told.messages;
    }

    // The tables and hidden files of the data folder itself.
    static TableFiles tables() { return folderFiles(restoreData()); }

    QString m_backup;
    Tree m_before;
};

} // namespace

TEST_F(RestoreKill, AtEveryStepTheNextStartGivesAllBeforeOrAllTheBackupsAndSaysWhich)
{
    ObjectDataStore::instance().openDatabase();
    const TableFiles before = tables();
    ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
    QList<Tree> atSteps;
    int moves = 0;
    TreeReader reader;
    xbase::DiskFile::setStepHook([&](const char *step) {
        moves += std::strcmp(step, "move") == 0;
        if (moves > 0 || std::strcmp(step, "rename") == 0)
            atSteps.append(reader.read());
    });
    ASSERT_TRUE(restore());
    xbase::DiskFile::setStepHook({});
    ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
    const TableFiles after = tables();
    ASSERT_NE(after.value("basis.dbf"), before.value("basis.dbf"));
    EXPECT_LT(after.value("container.dbf").size(), before.value("container.dbf").size()) << "made empty";
    ASSERT_GT(moves, 100);

    int back = 0, forward = 0;
    for (qsizetype step = 0; step < atSteps.size(); ++step) {
        SCOPED_TRACE(step);
        putDataTree(atSteps[step]);
        const bool recorded = atSteps[step].contains(xbase::FolderSwap::recordName());
        const QStringList told = startAgain();
        const TableFiles now = tables();
        EXPECT_TRUE(now == before || now == after) << qPrintable(tableFileDifferences(before, now).join(' '));
        ASSERT_EQ(told.size(), recorded ? 1 : 0) << qPrintable(told.join('\n'));
        if (recorded) {
            EXPECT_TRUE(told[0].startsWith(QStringLiteral("Wiederherstellen... | "))) << qPrintable(told[0]);
            EXPECT_TRUE(told[0].contains(QStringLiteral("/sicher/Sicherung.cab"))) << qPrintable(told[0]);
            EXPECT_EQ(told[0].contains(QStringLiteral("zurückgenommen")), now == before) << qPrintable(told[0]);
            back += now == before;
            forward += now == after;
        }
        if (recorded) {
            EXPECT_FALSE(QFileInfo::exists(restoreData() + QStringLiteral("/.restore-test")))
                << "the staged files go once the change is settled";
        }
    }
    EXPECT_GT(back, 50);
    EXPECT_GT(forward, 0);

    // Real kills of a child: at the first move, and after the last one.
    for (const char *killAt : {"move", "folder sync"}) {
        SCOPED_TRACE(killAt);
        putDataTree(m_before);
        const ChildRun run = ChildRun::run([&](int) {
            xbase::DiskFile::setStepHook([killAt](const char *step) {
                if (std::strcmp(step, killAt) == 0)
                    ::raise(SIGKILL);
            });
            ::_exit(restore() ? 0 : 3);
        });
        ASSERT_TRUE(run.killed()) << "status " << run.status;
        const QStringList told = startAgain();
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(tables(), std::strcmp(killAt, "move") == 0 ? before : after) << qPrintable(told[0]);
    }
}
