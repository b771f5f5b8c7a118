/*
 * Tests the BaumDesign singleton, a catalogue of tree-design settings at indices 0 to 59. Each
 * setting is read as a string, an int, a colour or a font, falls back to a built-in default, and
 * is saved to QB2_Tree.ini by sync(). Reading alone writes no file, and the file holds only keys
 * that were written. Written values survive SingletonRegistry::resetAll. designfiles::names and
 * lines inspect what ended up on disk.
 */
#include "BaumDesign.h"
#include "SingletonRegistry.h"
#include "DesignFiles.h"

#include <gtest/gtest.h>

struct KeyDefault { int index; const char *text; };

TEST(BaumDesign, FreshUserReadsEveryDefault)
{
    // Indices 0-11, 12-23, 24-35 and 36-47 form four blocks of twelve that differ only in their
    // colour defaults; 48-59 are single settings.
    const KeyDefault defaults[] = {
        {0, "0"}, {1, "50"}, {2, "1"}, {3, "#FFFF33"}, {4, "#33FFFF"}, {5, "#000000"},
        {6, "#000000"}, {7, "1"}, {8, "0"}, {9, "1"}, {10, "1"}, {11, "Arial#8#1"},
        {12, "0"}, {13, "50"}, {14, "1"}, {15, "#BBFFBB"}, {16, "#00EA00"}, {17, "#000000"},
        {18, "#000000"}, {19, "0"}, {20, "0"}, {21, "1"}, {22, "1"}, {23, "Arial#8#1"},
        {24, "0"}, {25, "50"}, {26, "1"}, {27, "#D1D1E9"}, {28, "#FF6CFF"}, {29, "#000000"},
        {30, "#000000"}, {31, "0"}, {32, "0"}, {33, "1"}, {34, "1"}, {35, "Arial#8#1"},
        {36, "0"}, {37, "50"}, {38, "1"}, {39, "#FFFFFF"}, {40, "#FFFFFF"}, {41, "#000000"},
        {42, "#000000"}, {43, "0"}, {44, "0"}, {45, "1"}, {46, "1"}, {47, "Arial#8#1"},
        {48, "unknown"}, {49, "200"}, {50, "200"}, {51, "200"}, {52, "100"}, {53, "#000000"},
        {54, "#FFFFFF"}, {55, "0"}, {56, "0"}, {57, "0"}, {58, "dd.MM.CCYY"}, {59, "geb."},
    };
    const BaumDesign &design = BaumDesign::instance();
    for (const auto &key : defaults) {
        SCOPED_TRACE(key.index);
        EXPECT_EQ(design.stringValue(key.index), QString::fromUtf8(key.text));
        // intValue gives 0 for non-numeric defaults, for example "#FFFF33" or "Arial#8#1", since
        // toInt of those texts is 0.
        EXPECT_EQ(design.intValue(key.index), QString::fromUtf8(key.text).toInt());
    }
    EXPECT_TRUE(designfiles::names().isEmpty()) << "reading wrote a file";
}

TEST(BaumDesign, FileHoldsOnlyTheWrittenKey)
{
    BaumDesign &design = BaumDesign::instance();
    design.setString(51, QStringLiteral("250"));
    design.sync();

    EXPECT_EQ(designfiles::names(), QStringList{QStringLiteral("QB2_Tree.ini")});
    // Index 51 is written under the key MSIZE; unwritten defaults such as index 50 are not written
    // along with it.
    EXPECT_EQ(designfiles::lines(QStringLiteral("QB2_Tree")),
              (QStringList{QStringLiteral("[General]"), QStringLiteral("MSIZE=250")}));
    EXPECT_EQ(design.intValue(51), 250);
    EXPECT_EQ(design.stringValue(50), QStringLiteral("200"));
}

TEST(BaumDesign, WrittenValuesSurviveARestart)
{
    BaumDesign &before = BaumDesign::instance();
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    before.setFont(35, bold);
    before.setString(53, QStringLiteral("#a0b0c0"));
    // A value with a comma and a semicolon must come back unchanged after the restart.
    before.setString(48, QStringLiteral("unbekannt, leider; ohne Angabe"));
    before.setInt(57, 1);
    before.setInt(1, -20);
    SingletonRegistry::resetAll();

    const BaumDesign &after = BaumDesign::instance();
    // A written font is stored as "Arial#9#75#0", a different form from the default "Arial#8#1";
    // font() still reads it back as bold.
    EXPECT_EQ(after.stringValue(35), QStringLiteral("Arial#9#75#0"));
    EXPECT_TRUE(after.font(35).bold());
    EXPECT_EQ(after.color(53), QColor(0xa0, 0xb0, 0xc0));
    EXPECT_EQ(after.stringValue(48), QStringLiteral("unbekannt, leider; ohne Angabe"));
    EXPECT_EQ(after.intValue(57), 1);
    EXPECT_EQ(after.intValue(1), -20);
    // A key that was never written still reads its default after the restart.
    EXPECT_EQ(after.stringValue(59), QStringLiteral("geb."));
}

struct ColorCase { const char *name; const char *text; QColor color; };
void PrintTo(const ColorCase &c, std::ostream *out) { *out << c.name; }

class BaumDesignColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(BaumDesignColor, ReadsSixHexDigitsAfterTheFirstCharacter)
{
    BaumDesign &design = BaumDesign::instance();
    design.setString(53, QString::fromUtf8(GetParam().text));
    const QColor read = design.color(53);
    EXPECT_EQ(read, GetParam().color) << qPrintable(read.name());
    EXPECT_EQ(read.alpha(), 255);
}

// Worked examples: "#12" gives red 0x12 with green and blue 0, and "#zz8000" gives red 0 because
// "zz" is not hex. Only the six characters after the first one count.
INSTANTIATE_TEST_SUITE_P(Cases, BaumDesignColor, ::testing::Values(
    ColorCase{"UpperCase", "#80FFFF", QColor(128, 255, 255)},
    ColorCase{"LowerCase", "#ffff33", QColor(255, 255, 51)},
    ColorCase{"FirstCharacterIgnored", "x0000ff", QColor(0, 0, 255)},
    ColorCase{"ShortTextPadsWithZero", "#12", QColor(0x12, 0, 0)},
    ColorCase{"EmptyIsBlack", "", QColor(0, 0, 0)},
    ColorCase{"NonHexDigitIsZero", "#zz8000", QColor(0, 0x80, 0)},
    ColorCase{"ExtraDigitsIgnored", "#FFFFFF00", QColor(255, 255, 255)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BaumDesign, IntegerReaderGivesZeroForNonDecimalText)
{
    struct IntCase { const char *text; int value; };
    // Only a whole signed decimal is read, so "1.5" and "12abc" both give 0 rather than a leading
    // part.
    const IntCase cases[] = {{"250", 250}, {"-3", -3}, {"abc", 0}, {"1.5", 0}, {"12abc", 0}, {"", 0}};
    BaumDesign &design = BaumDesign::instance();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        design.setString(49, QString::fromUtf8(c.text));
        EXPECT_EQ(design.intValue(49), c.value);
    }
}

TEST(BaumDesign, IndexOutsideTheCatalogueReadsEmptyAndIsNotWritten)
{
    BaumDesign &design = BaumDesign::instance();
    // Writes outside the catalogue are ignored; reads there give an empty string, 0 or black.
    design.setString(60, QStringLiteral("x"));
    design.setInt(-1, 5);
    design.sync();

    EXPECT_TRUE(designfiles::names().isEmpty());
    EXPECT_EQ(design.stringValue(60), QString());
    EXPECT_EQ(design.intValue(-1), 0);
    EXPECT_EQ(design.color(69), QColor(Qt::black));
}
