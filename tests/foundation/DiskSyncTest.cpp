#include "DiskSync.h"
#include "TestEnvironment.h"

#include <QDir>

#include <gtest/gtest.h>

// The test main turns flushing off; the program keeps it on.
TEST(DiskSyncTest, FlushesAndReportsAMissingFileOnlyWhileSyncingIsOn)
{
    const QString missing = testenv::home() + QStringLiteral("/fehlt.dbf");
    DiskSync::setEnabled(true);
    const bool syncedWhileOn = bool(DiskSync::file(missing));
    DiskSync::setEnabled(false);
    EXPECT_FALSE(syncedWhileOn);
    EXPECT_TRUE(bool(DiskSync::file(missing)));
}

// "folder/." names the folder itself: a folder that is not there cannot be
// synced, though its parent is; a folder that is there is, as is the folder
// of a file in it.
TEST(DiskSyncTest, AFolderNamedWithATrailingDotIsTheFolderSynced)
{
    const QString data = testenv::home() + QStringLiteral("/data");
    ASSERT_TRUE(QDir().mkpath(data));
    DiskSync::setEnabled(true);
    const auto missing = DiskSync::folderOf(testenv::home() + QStringLiteral("/fehlt/."));
    const auto present = DiskSync::folderOf(data + QStringLiteral("/."));
    const auto ofFile = DiskSync::folderOf(data + QStringLiteral("/basis.dbf"));
    DiskSync::setEnabled(false);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().detail.startsWith(testenv::home() + QStringLiteral("/fehlt:")))
        << missing.error().detail.toStdString();
    EXPECT_TRUE(present);
    EXPECT_TRUE(ofFile);
}
