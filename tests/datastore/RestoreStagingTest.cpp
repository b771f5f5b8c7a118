// What a kill left of a restore's or a backup's staging is swept by the next
// start, and nothing else of the data folder: only folders named as the
// program names its staging, and the empty folders a restore made to keep
// the current tables in.
#include "AppPaths.h"
#include "DataFolderBuilder.h"
#include "FolderSwap.h"
#include "ObjectDataStore.h"
#include "RestoreStaging.h"
#include "StartAgain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

namespace {

QString sweptFolder()
{
    return QDir::cleanPath(AppPaths::instance().basePath()) + QLatin1Char('/');
}

void putIn(const QString &relative, const QByteArray &bytes = "x")
{
    const QString path = sweptFolder() + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void folderIn(const QString &relative)
{
    ASSERT_TRUE(QDir().mkpath(sweptFolder() + relative));
}

// Every file and folder below the data folder; a folder as its name with "/".
QMap<QString, QByteArray> treeBelow()
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(sweptFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(sweptFolder()).relativeFilePath(entry.filePath());
        QFile file(entry.filePath());
        entries.insert(entry.isDir() ? name + QLatin1Char('/') : name,
                       !entry.isDir() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return entries;
}

// The program's own leftovers, as a kill leaves them.
const QStringList killLeftovers{".restore-Ab12Cd/",
                                "backup/202612171906/",
                                ".restore-Ab12Cd/basis.dbf",
                                "backup/restore_20261217_1906/",
                                "pix_restore_x1Y2z3/",
                                "backup/restore_20261217_1906_2/",
                                "pix_restore_x1Y2z3/wurf/",
                                "pix_restore_x1Y2z3/wurf/a.jpg"};

void putKillLeftovers()
{
    putIn(".restore-Ab12Cd/basis.dbf", "ganze Tabelle");
    putIn("pix_restore_x1Y2z3/wurf/a.jpg");
    folderIn("backup/202612171906");
    folderIn("backup/restore_20261217_1906");
    folderIn("backup/restore_20261217_1906_2");
}

// Folders and files that only look like them.
void putLookalikesOfLeftovers()
{
    putIn(".restore-toolong7/basis.dbf");
    putIn(".restore-ab/basis.dbf");
    putIn(".restore-Zz99Yy"); // a file, not a folder
    putIn("pix_restore_mine/a.jpg");
    putIn("backup/202612171907/basis.dbf");       // a restore's kept tables
    putIn("backup/restore_20261217_1907/basis.dbf");
    folderIn("backup/quibu_ab_2026_12_17");
    folderIn("backup/2026121719");
    folderIn("Restore-Ab12Cd");
}

} // namespace

TEST(RestoreStagingTest, TheStartSweepsTheProgramsLeftoversAndNothingElse)
{
    DataFolderBuilder builder;
    builder.addStammtier(QStringLiteral("Erste"), QStringLiteral("weiblich"));
    ASSERT_TRUE(builder.close());
    putLookalikesOfLeftovers();
    const QMap<QString, QByteArray> kept = treeBelow();
    putKillLeftovers();
    for (const QString &left : killLeftovers)
        ASSERT_TRUE(treeBelow().contains(left)) << left.toStdString();

    startAgain();
    ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
    EXPECT_EQ(treeBelow(), kept);
}

// While a change of the folder waits to be settled, its staged files are what it may need.
TEST(RestoreStagingTest, NothingIsSweptWhileAChangeWaitsToBeSettled)
{
    DataFolderBuilder builder;
    ASSERT_TRUE(builder.close());
    putKillLeftovers();
    putIn(xbase::FolderSwap::recordName(), "{");
    const QMap<QString, QByteArray> before = treeBelow();
    RestoreStaging::sweep(sweptFolder());
    EXPECT_EQ(treeBelow(), before);
}

TEST(RestoreStagingTest, AStagingFolderGoesWithItsGuardUnlessHandedOver)
{
    DataFolderBuilder builder;
    QString dropped, handed;
    {
        const RestoreStaging tables(ObjectDataStore::instance());
        ASSERT_TRUE(tables.isValid());
        dropped = tables.path();
        RestoreStaging pictures(ObjectDataStore::instance(), RestoreStaging::Kind::Pictures);
        handed = pictures.path();
        pictures.handOver();
    }
    ASSERT_TRUE(builder.close());
    EXPECT_TRUE(dropped.startsWith(sweptFolder() + QStringLiteral(".restore-"))) << dropped.toStdString();
    EXPECT_TRUE(handed.startsWith(sweptFolder() + QStringLiteral("pix_restore_"))) << handed.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dropped));
    EXPECT_TRUE(QFileInfo::exists(handed));
    RestoreStaging::sweep(sweptFolder());
    EXPECT_FALSE(QFileInfo::exists(handed)) << "named as the guard names it";
}
