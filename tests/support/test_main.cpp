#include "TestEnvironment.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
class FreshEnvironment : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { testenv::beginTest(); }
    void OnTestEnd(const ::testing::TestInfo &) override { testenv::endTest(); }
};
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing, not even the application's start, may see the real home folder.
    static QTemporaryDir startHome;
    qputenv("HOME", startHome.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (startHome.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (startHome.path() + "/.local/share").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (startHome.path() + "/.cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (startHome.path()).toLocal8Bit());

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironment);
    return RUN_ALL_TESTS();
}
