/*
 * Checks three things against a test home folder: the chart settings singleton, the colour palette
 * built from it and the installation paths. Reading an untouched store gives fixed defaults
 * without creating the ini file. Each write lands in the ini file at once, in a text form that
 * depends on the kind of value. Empty or unparsable texts read back as a default or as zero. The
 * palette takes its entry 1 from stored colour 15, and the cycle of next() wraps after 66 colours.
 */
#include "ChartFixture.h"
#include "ChartPalette.h"
#include "ChartPaths.h"
#include "ChartSettings.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {
QString iniPath()
{
    // This is where the settings store is expected to live under the test home. The tests read it
    // directly with QSettings to see what was written.
    return testenv::home() + QStringLiteral("/.config/Nagerwerk/GQCH.ini");
}
} // namespace

TEST(ChartSettings, DefaultsOfAnEmptyStore)
{
    const ChartSettings &settings = ChartSettings::instance();
    const QFont title = settings.font(ChartSettings::TitleFont);
    EXPECT_EQ(title.family(), QStringLiteral("Arial"));
    EXPECT_EQ(title.pointSize(), 12);
    EXPECT_EQ(title.weight(), QFont::Bold);
    EXPECT_FALSE(title.italic());
    EXPECT_TRUE(settings.font(ChartSettings::FooterFont).italic());
    EXPECT_EQ(settings.font(ChartSettings::LegendFont).pointSize(), 8);
    // Colour index 15 is the first stored series colour; the palette test below hands it out as
    // entry 1.
    EXPECT_EQ(settings.color(15), QColor(255, 0, 0));
    EXPECT_EQ(settings.color(19), QColor(255, 170, 0));
    EXPECT_EQ(settings.color(ChartSettings::Background), QColor(220, 220, 220));
    EXPECT_EQ(settings.intValue(ChartSettings::WindowWidth), 450);
    EXPECT_EQ(settings.intValue(ChartSettings::WindowHeight), 450);
    EXPECT_EQ(settings.intValue(ChartSettings::MarkerSize), 5);
    EXPECT_EQ(settings.intValue(ChartSettings::PictureQuality), 10);
    EXPECT_EQ(settings.intValue(ChartSettings::PieLabels), 1);
    EXPECT_TRUE(settings.isOn(ChartSettings::XLabelsHorizontal));
    // Reading the defaults must not create the ini file.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST(ChartSettings, WritesReachTheIniFileAtOnce)
{
    ChartSettings &settings = ChartSettings::instance();
    QFont oblique(QStringLiteral("Liberation Serif"), 14, QFont::Bold);
    oblique.setStyle(QFont::StyleOblique);
    settings.setFont(ChartSettings::TitleFont, oblique);
    settings.setColor(16, QColor(1, 2, 3));
    settings.setInt(ChartSettings::WindowWidth, 600);

    QSettings file(iniPath(), QSettings::IniFormat);
    // The font is stored as four fields joined by "$$": family, point size and two numbers taken
    // from the weight and the slanted style.
    EXPECT_EQ(file.value(QStringLiteral("GQC/tit")).toString(), QStringLiteral("Liberation Serif$$14$$75$$1"));
    // Colour index 16 is written under the key col2 as comma-separated channel values.
    EXPECT_EQ(file.value(QStringLiteral("GQC/col2")).toString(), QStringLiteral("1,2,3"));
    EXPECT_EQ(file.value(QStringLiteral("GQC/wh")).toInt(), 600);
    EXPECT_EQ(settings.font(ChartSettings::TitleFont).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(settings.color(16), QColor(1, 2, 3));
}

TEST(ChartSettings, EmptyAndBadTexts)
{
    ChartSettings &settings = ChartSettings::instance();
    // The stored texts read back as follows: an empty font text gives Arial, an empty colour text
    // gives red, and a width that is not a number reads as 0.
    settings.setString(ChartSettings::TitleFont, QString());
    settings.setString(15, QString());
    settings.setString(ChartSettings::WindowWidth, QStringLiteral("wide"));
    EXPECT_EQ(settings.font(ChartSettings::TitleFont).family(), QStringLiteral("Arial"));
    EXPECT_EQ(settings.color(15), QColor(Qt::red));
    EXPECT_EQ(settings.intValue(ChartSettings::WindowWidth), 0);
}

TEST(ChartPalette, SixtySixColoursInTheirCycle)
{
    // Stored colour 15 is changed before the palette is built, so entry 1 follows the setting
    // rather than the default red.
    ChartSettings::instance().setColor(15, QColor(9, 9, 9));
    ChartPalette palette;
    // Entries 0 and 18 are both black. Later entries use the channel levels 0, 85, 170 and 254,
    // ending with (254, 254, 254) at entry 65.
    EXPECT_EQ(palette.at(0), QColor(Qt::black));
    EXPECT_EQ(palette.at(1), QColor(9, 9, 9));
    EXPECT_EQ(palette.at(2), QColor(0, 170, 0));
    EXPECT_EQ(palette.at(6), QColor(Qt::yellow));
    EXPECT_EQ(palette.at(18), QColor(Qt::black));
    EXPECT_EQ(palette.at(19), QColor(170, 0, 0));
    EXPECT_EQ(palette.at(20), QColor(0, 85, 0));
    EXPECT_EQ(palette.at(41), QColor(170, 254, 254));
    EXPECT_EQ(palette.at(42), QColor(85, 0, 0));
    EXPECT_EQ(palette.at(57), QColor(254, 254, 170));
    EXPECT_EQ(palette.at(65), QColor(254, 254, 254));

    // After a reset the first colour handed out is entry 1; series 66 gets black.
    QList<QColor> handedOut;
    // The 70 calls wrap once. Calls 1 to 65 give entries 1 to 65, call 66 gives entry 0 and call
    // 67 gives entry 1 again. Call 70 gives entry 4, which current() still returns.
    for (int series = 1; series <= 70; ++series)
        handedOut.append(palette.next());
    EXPECT_EQ(handedOut.at(0), palette.at(1));
    EXPECT_EQ(handedOut.at(65), palette.at(0));
    EXPECT_EQ(handedOut.at(66), palette.at(1));
    EXPECT_EQ(palette.current(), palette.at(4));
    // reset() starts the cycle over, so next() gives entry 1 again, not entry 0.
    palette.reset();
    EXPECT_EQ(palette.next(), palette.at(1));
}

TEST(ChartPaths, FoldersOfTheInstallationMadeWhenMissing)
{
    const QString graphics = chartfixture::useInstallation();
    // The graphics folder is deleted first, so the path getters must create it, and its temp
    // subfolder, when asked.
    QDir(graphics).removeRecursively();
    EXPECT_EQ(ChartPaths::instance().graphicsDir(), graphics);
    EXPECT_TRUE(QDir(graphics).exists());
    // The temp file name is appended to the graphics path without a separator of its own.
    EXPECT_EQ(ChartPaths::instance().tempChartFile(), graphics + QStringLiteral("temp/temp_grafquiek.adg"));
    EXPECT_TRUE(QDir(graphics + QStringLiteral("temp")).exists());
}
