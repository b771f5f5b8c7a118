/*
 * Tests the VertragDesign singleton, whose keys 0 to 53 read built-in defaults until written. Text
 * keys store their lines joined by #%#, which textLines turns into newlines and htmlLines into
 * <br>, with the text's markup left as typed. Values that are set are written to a VERV_I file and
 * read back once SingletonRegistry::resetAll has discarded the instance.
 */
#include "SingletonRegistry.h"
#include "VertragDesign.h"
#include "DesignFiles.h"

#include <gtest/gtest.h>

TEST(VertragDesign, FreshUserReadsEveryDefault)
{
    struct KeyDefault { int index; const char *text; };
    const KeyDefault defaults[] = {
        {0, "0"}, {1, ""}, {2, "0"}, {3, "Title"}, {4, "Arial"}, {5, "6"}, {6, "40"},
        {7, "0"}, {8, "Which kind of contract?"}, {9, "Arial"}, {10, "6"}, {11, "0"},
        {12, "Common text:#%##%#Please enter your basis of the contract!"}, {13, "Arial"}, {14, "6"},
        {15, "1"}, {16, "1"}, {17, "1"}, {18, "1"}, {19, "1"}, {20, "1"}, {21, "1"}, {22, "1"},
        {23, "1"}, {24, "1"}, {25, "3"}, {26, "#FFFFFF"},
        {27, "1"}, {28, "1"}, {29, "1"}, {30, "1"}, {31, "1"}, {32, "1"}, {33, "1"}, {34, "1"},
        {35, "1"}, {36, "1"}, {37, "3"}, {38, "#FFFFFF"},
        {39, "1"}, {40, "1"}, {41, "1"}, {42, "1"}, {43, "1"}, {44, "1"}, {45, "1"}, {46, "1"},
        {47, "1"}, {48, "Arial"}, {49, "3"}, {50, "#FFFFFF"}, {51, "Arial"}, {52, "3"}, {53, "#FFFFFF"},
    };
    const VertragDesign &design = VertragDesign::instance();
    for (const auto &key : defaults) {
        SCOPED_TRACE(key.index);
        EXPECT_EQ(design.stringValue(key.index), QString::fromUtf8(key.text));
        EXPECT_EQ(design.intValue(key.index), QString::fromUtf8(key.text).toInt());
    }
    EXPECT_EQ(design.doubleValue(6), 40.0);
    EXPECT_EQ(design.color(53), QColor(Qt::white));
    // Key 54 lies past the last key and reads as an empty text.
    EXPECT_EQ(design.stringValue(54), QString());
    EXPECT_TRUE(designfiles::names().isEmpty()) << "reading wrote a file";
}

TEST(VertragDesign, DefaultGeneralTextIsThreeLinesWithEmptyMiddle)
{
    const VertragDesign &design = VertragDesign::instance();
    // Two separators in a row, #%##%#, give an empty middle line.
    EXPECT_EQ(design.textLines(12).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Common text:"), QString(),
                           QStringLiteral("Please enter your basis of the contract!")}));
    EXPECT_EQ(design.htmlLines(12).html(),
              QStringLiteral("Common text:<br><br>Please enter your basis of the contract!"));
}

TEST(VertragDesign, TypedLayoutLinesKeepTheBreedersMarkup)
{
    VertragDesign &design = VertragDesign::instance();
    design.setString(3, QStringLiteral("Kaufvertrag#%#Tom &amp; Jerry <b>\"Zucht\"</b>"));
    // The entity and the tags typed into the text are neither escaped nor stripped.
    EXPECT_EQ(design.textLines(3), QStringLiteral("Kaufvertrag\nTom &amp; Jerry <b>\"Zucht\"</b>"));
    EXPECT_EQ(design.htmlLines(3).html(), QStringLiteral("Kaufvertrag<br>Tom &amp; Jerry <b>\"Zucht\"</b>"));
}

TEST(VertragDesign, IntegersAndTextsSurviveARestart)
{
    VertragDesign &before = VertragDesign::instance();
    before.setInt(5, -2);
    before.setString(6, QStringLiteral("37.5"));
    before.setString(8, QStringLiteral("Schutzvertrag#%#für Meerschweinchen, 2 Stück"));
    // resetAll discards the instance after the sets, so the next instance() call has to read back
    // what was written.
    SingletonRegistry::resetAll();

    // Key 5 is stored under the name T_SIZE in the VERV_I file.
    EXPECT_TRUE(designfiles::lines(QStringLiteral("VERV_I")).contains(QStringLiteral("T_SIZE=-2")));
    const VertragDesign &after = VertragDesign::instance();
    EXPECT_EQ(after.intValue(5), -2);
    EXPECT_EQ(after.doubleValue(6), 37.5);
    // The stored text 37.5 is no whole number, so intValue gives 0 while doubleValue gives 37.5.
    EXPECT_EQ(after.intValue(6), 0);
    EXPECT_EQ(after.textLines(8), QStringLiteral("Schutzvertrag\nfür Meerschweinchen, 2 Stück"));
    // A key not set in this test still reads its default.
    EXPECT_EQ(after.stringValue(3), QStringLiteral("Title"));
}
