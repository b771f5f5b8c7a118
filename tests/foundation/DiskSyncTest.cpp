#include "DiskSync.h"
#include "TestEnvironment.h"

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
