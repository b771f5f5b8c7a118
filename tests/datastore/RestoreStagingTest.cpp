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

QString dataFolder()
{
    return QDir::cleanPath(AppPaths::instance().basePath()) + QLatin1Char('/');
}

void put(const QString &relative, const QByteArray &bytes = "x")
{
    const QString path = dataFolder() + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void folder(const QString &relative)
{
    ASSERT_TRUE(QDir().mkpath(dataFolder() + relative));
}

// Every file and folder below the data folder; a folder as its name with "/".
QMap<QString, QByteArray> tree()
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(dataFolder(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(dataFolder()).relativeFilePath(entry.filePath());
        QFile file(entry.filePath());
        entries.insert(entry.isDir() ? name + QLatin1Char('/') : name,
                       !entry.isDir() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return entries;
}

// The program's own leftovers, as a kill leaves them.
const QStringList leftovers{".restore-Ab12Cd/", ".restore-Ab12Cd/basis.dbf", "pix_restore_x1Y2z3/",
                            "pix_restore_x1Y2z3/wurf/", "pix_restore_x1Y2z3/wurf/a.jpg", "backup/202612171906/",
                            "backup/restore_20261217_1906/", "backup/restore_20261217_1906_2/"};

void putLeftovers()
{
    put(".restore-Ab12Cd/basis.dbf", "ganze Tabelle");
    put("pix_restore_x1Y2z3/wurf/a.jpg");
    folder("backup/202612171906");
    folder("backup/restore_20261217_1906");
    folder("backup/restore_20261217_1906_2");
}

// Folders and files that only look like them.
void putLookalikes()
{
    put(".restore-toolong7/basis.dbf");
    put(".restore-ab/basis.dbf");
    put(".restore-Zz99Yy"); // a file, not a folder
    put("pix_restore_mine/a.jpg");
    put("backup/202612171907/basis.dbf");       // a restore's kept tables
    put("backup/restore_20261217_1907/basis.dbf");
    folder("backup/quibu_ab_2026_12_17");
    folder("backup/2026121719");
    folder("Restore-Ab12Cd");
}

} // namespace

TEST(RestoreStagingTest, TheStartSweepsTheProgramsLeftoversAndNothingElse)
{
    DataFolderBuilder builder;
    builder.addStammtier(QStringLiteral("Erste"), QStringLiteral("weiblich"));
    ASSERT_TRUE(builder.close());
    putLookalikes();
    const QMap<QString, QByteArray> kept = tree();
    putLeftovers();
    for (const QString &left : leftovers)
        ASSERT_TRUE(tree().contains(left)) << left.toStdString();

    startAgain();
    ASSERT_TRUE(ObjectDataStore::instance().closeDatabase());
    EXPECT_EQ(tree(), kept);
}

// While a change of the folder waits to be settled, its staged files are what it may need.
TEST(RestoreStagingTest, NothingIsSweptWhileAChangeWaitsToBeSettled)
{
    DataFolderBuilder builder;
    ASSERT_TRUE(builder.close());
    putLeftovers();
    put(xbase::FolderSwap::recordName(), "{");
    const QMap<QString, QByteArray> before = tree();
    RestoreStaging::sweep(dataFolder());
    EXPECT_EQ(tree(), before);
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
    EXPECT_TRUE(dropped.startsWith(dataFolder() + QStringLiteral(".restore-"))) << dropped.toStdString();
    EXPECT_TRUE(handed.startsWith(dataFolder() + QStringLiteral("pix_restore_"))) << handed.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dropped));
    EXPECT_TRUE(QFileInfo::exists(handed));
    RestoreStaging::sweep(dataFolder());
    EXPECT_FALSE(QFileInfo::exists(handed)) << "named as the guard names it";
}
