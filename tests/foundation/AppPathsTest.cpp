/*
 * Tests the AppPaths singleton. init(base) normalises the base folder to forward slashes with a
 * trailing separator, then derives and creates each subfolder under it. The picture helpers map
 * stored file names to paths and back, and picturePathForWrite accepts only plain names inside the
 * picture folder. checkCompanions records whether the companion programs are present. All tests
 * share one instance, so each one calls init itself. WriteIsRefusedBeforeInit calls no init and
 * expects the instance to have no base folder yet. SingletonRegistry::resetAll clears the folders.
 */
#include "AppPaths.h"
#include "SingletonRegistry.h"
#include "SystemInfo.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
QString dataFolder()
{
    // This is the form basePath() returns after init, with the trailing separator.
    return testenv::home() + QStringLiteral("/Quiekhaus/");
}
} // namespace

TEST(AppPaths, InitSetsEveryFolderAndCreatesIt)
{
    AppPaths &paths = AppPaths::instance();
    // The given path has no trailing slash; basePath() is expected to add one.
    paths.init(testenv::home() + "/Quiekhaus");
    const QString base = dataFolder();
    EXPECT_EQ(paths.basePath(), base);
    EXPECT_EQ(paths.pixDir(), base + "pix/");
    EXPECT_EQ(paths.chartTempDir(), base + "graphics/temp/");
    EXPECT_EQ(paths.templatesDir(), base + "vorlagen/");
    const QString folders[] = {paths.pixDir(), paths.iconsDir(), paths.backupDir(), paths.tempDir(),
                               paths.htmlDir(), paths.graphicsDir(), paths.chartTempDir(), paths.treeDir(),
                               paths.templatesDir(), paths.pdfDir()};
    for (const QString &folder : folders) {
        EXPECT_TRUE(folder.startsWith(base) && folder.endsWith('/')) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }
    // Right after init, the chart program counts as present but the pedigree program does not.
    EXPECT_TRUE(paths.chartProgramPresent());
    EXPECT_FALSE(paths.pedigreeProgramPresent());
}

struct BaseCase { const char *name; const char *given; const char *base; };

class AppPathsBase : public ::testing::TestWithParam<BaseCase> {};

TEST_P(AppPathsBase, EndsInOneSeparatorPerGivenEnd)
{
    AppPaths::instance().init(testenv::home() + QString::fromUtf8(GetParam().given));
    EXPECT_EQ(AppPaths::instance().basePath(), testenv::home() + QString::fromUtf8(GetParam().base));
}

// In BackslashThenAppendedSlash, "/data\\/" keeps its own slash after the converted backslash, so
// the result ends in "//".
INSTANTIATE_TEST_SUITE_P(Cases, AppPathsBase, ::testing::Values(
    BaseCase{"NoSeparator", "/data", "/data/"},
    BaseCase{"Slash", "/data/", "/data/"},
    BaseCase{"WindowsSeparators", "\\data\\", "/data/"},
    BaseCase{"BackslashThenAppendedSlash", "/data\\/", "/data//"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppPaths, PicturePathForReading)
{
    AppPaths &paths = AppPaths::instance();
    paths.init(dataFolder());
    // An empty name gives a null string, not the picture folder.
    EXPECT_EQ(paths.picturePath(""), QString());
    EXPECT_EQ(paths.picturePath("a.jpg"), dataFolder() + "pix/a.jpg");
}

struct NameCase { const char *name; const char *picture; bool accepted; };

class PictureNameForWrite : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureNameForWrite, StaysInsideThePictureFolder)
{
    AppPaths &paths = AppPaths::instance();
    paths.init(dataFolder());
    const Result<QString> path = paths.picturePathForWrite(QString::fromUtf8(GetParam().picture));
    ASSERT_EQ(bool(path), GetParam().accepted);
    if (path) {
        EXPECT_EQ(*path, paths.pixDir() + QString::fromUtf8(GetParam().picture));
    }
}

// "a..b.jpg" is accepted, so names are refused as path parts like "..", not for merely containing
// two dots. Anything with a separator of either kind is refused.
INSTANTIATE_TEST_SUITE_P(Cases, PictureNameForWrite, ::testing::Values(
    NameCase{"Plain", "a.jpg", true},
    NameCase{"DotsInName", "a..b.jpg", true},
    NameCase{"Empty", "", false},
    NameCase{"Parent", "..", false},
    NameCase{"Self", ".", false},
    NameCase{"UpAndOut", "../x.jpg", false},
    NameCase{"SubFolder", "sub/x.jpg", false},
    NameCase{"Absolute", "/etc/passwd", false},
    NameCase{"WindowsUp", "..\\x.jpg", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppPaths, WriteIsRefusedBeforeInit)
{
    EXPECT_FALSE(AppPaths::instance().picturePathForWrite("a.jpg"));
}

TEST(AppPaths, StripPicturePathGivesStoredName)
{
    AppPaths &paths = AppPaths::instance();
    paths.init(dataFolder());
    // Stripping removes only an exact, case-sensitive prefix equal to pixDir(); any other path
    // comes back unchanged.
    EXPECT_EQ(paths.stripPicturePath(paths.pixDir() + "a.jpg"), QStringLiteral("a.jpg"));
    EXPECT_EQ(paths.stripPicturePath("/elsewhere/a.jpg"), QStringLiteral("/elsewhere/a.jpg"));
    const QString otherCase = paths.pixDir().toUpper() + "a.jpg";
    EXPECT_EQ(paths.stripPicturePath(otherCase), otherCase);
    EXPECT_EQ(paths.stripPicturePath(""), QString());
}

TEST(AppPaths, PedigreeCompanionOnlyWhenExecutable)
{
    AppPaths &paths = AppPaths::instance();
    paths.init(dataFolder());
    paths.checkCompanions();
    EXPECT_FALSE(paths.pedigreeProgramPresent());

    // The file is created empty and without execute permission.
    QFile program(paths.treeDir() + "baumquiek");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    paths.checkCompanions();
    // An existing file is not enough; the flag stays false until the owner may execute it.
    EXPECT_FALSE(paths.pedigreeProgramPresent());

    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    paths.checkCompanions();
    EXPECT_TRUE(paths.pedigreeProgramPresent());

    // Calling init again clears the flag, so checkCompanions must run again after each init.
    paths.init(dataFolder()); // a new folder set forgets the flag until checked again
    EXPECT_FALSE(paths.pedigreeProgramPresent());
}

TEST(AppPaths, ResetForgetsTheFolders)
{
    AppPaths::instance().init(dataFolder());
    SingletonRegistry::resetAll();
    EXPECT_TRUE(AppPaths::instance().basePath().isEmpty());
    EXPECT_FALSE(AppPaths::instance().chartProgramPresent());
}

TEST(AppPaths, PriorityIconsInTheIconsFolder)
{
    AppPaths::instance().init(dataFolder());
    const QString icons = AppPaths::instance().iconsDir();
    for (int priority = 1; priority <= 4; ++priority)
        EXPECT_EQ(priorityIconPath(priority), icons + QStringLiteral("prior_%1.xpm").arg(priority));
    for (int other : {0, 5, -1})
        EXPECT_EQ(priorityIconPath(other), icons + "prior_0.xpm");
}
