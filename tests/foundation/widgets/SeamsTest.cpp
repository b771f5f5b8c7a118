#include "Clock.h"
#include "MessageBoxes.h"
#include "SingletonRegistry.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

TEST(Seams, ClockCanBeFixedAndReset)
{
    Clock::setToday(QDate(2008, 3, 12));
    EXPECT_EQ(Clock::today(), QDate(2008, 3, 12));
    Clock::reset();
    EXPECT_EQ(Clock::today(), QDate::currentDate());
}

TEST(Seams, MessageBoxAnsweredByHookReturnsButtonIndex)
{
    MessageRequest seen;
    MessageBoxes::setHook([&](const MessageRequest &r) { seen = r; return 1; });
    EXPECT_EQ(MessageBoxes::question(nullptr, "Optimieren?", "Text", {"&Ja", "&Nein"}), 1);
    EXPECT_EQ(seen.title, QStringLiteral("Optimieren?"));
    EXPECT_EQ(seen.buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
}

TEST(Seams, HomeIsAFreshTemporaryFolder)
{
    const QString home = testenv::home();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(QDir::homePath(), home);
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(home));
    EXPECT_TRUE(QDir(home).entryList(QDir::Files).isEmpty());
}

TEST(Seams, SingletonResetsRunOnce)
{
    int resets = 0;
    SingletonRegistry::add([&] { ++resets; });
    SingletonRegistry::resetAll();
    SingletonRegistry::resetAll();
    EXPECT_EQ(resets, 1);
}
