/*
 * Tests the two remark tables bem.dbf and bem2.dbf, kept per ID through setBemerkung,
 * setBemerkung2 and their getters. getBemerkung and getBemerkung2 read on one line with line
 * breaks and extra spaces collapsed and the ends trimmed. getBemerkung2Raw keeps the text as
 * stored, and an absent row reads as a null string.
 */
#include "HusbandryGroupFixture.h"

namespace {

using RemarkTest = HusbandryGroupTest;

} // namespace

TEST_F(RemarkTest, RemarksReadBackOnOneLineAndNullWhenAbsent)
{
    // The newline and the surrounding spaces collapse: "Zeile eins\n  Zeile zwei " reads as "Zeile
    // eins Zeile zwei".
    group().setBemerkung("7", "Zeile eins\n  Zeile zwei ");
    EXPECT_EQ(group().getBemerkung("7"), "Zeile eins Zeile zwei");
    EXPECT_TRUE(group().getBemerkung("8").isNull());
    // Setting the first remark creates no second one.
    EXPECT_TRUE(group().getBemerkung2("7").isNull());
}

TEST_F(RemarkTest, TheRawSecondRemarkKeepsItsLineBreaks)
{
    group().setBemerkung2("12E", "Zeile eins\n  Zeile zwei ");
    EXPECT_EQ(group().getBemerkung2("12E"), "Zeile eins Zeile zwei");
    EXPECT_EQ(group().getBemerkung2Raw("12E"), "Zeile eins\n  Zeile zwei ");
    EXPECT_TRUE(group().getBemerkung2Raw("13E").isNull());
    group().setBemerkung2("13E", "");
    EXPECT_TRUE(group().getBemerkung2Raw("13E").isNull()) << "an empty text adds no row";
}

TEST_F(RemarkTest, AnEmptyFirstRemarkMakesARowAnEmptySecondOneDoesNot)
{
    // An empty first remark still writes a row with a blank BEM, so getBemerkung then returns an
    // empty string.
    group().setBemerkung("7", "");
    group().setBemerkung2("7", "");
    EXPECT_EQ(dbfRows("bem.dbf", {"ID", "BEM"}), QStringList{"7|"});
    EXPECT_TRUE(dbfRows("bem2.dbf", {"ID"}).isEmpty());
    EXPECT_EQ(group().getBemerkung("7"), "");

    // Once a second-remark row exists, setting it empty blanks BEM in that row instead of leaving
    // it or removing it.
    group().setBemerkung2("7", "voll");
    group().setBemerkung2("7", "");
    EXPECT_EQ(dbfRows("bem2.dbf", {"ID", "BEM"}), QStringList{"7|"});
}

TEST_F(RemarkTest, DeletingTheSecondRemarkFallsBackToTheFirst)
{
    group().setBemerkung("7", "eins");
    group().setBemerkung2("7", "zwei");
    EXPECT_TRUE(group().delBemerkung2("7"));
    EXPECT_EQ(group().getBemerkung("7"), "eins");
    EXPECT_TRUE(group().getBemerkung2("7").isNull());
    // With no second remark left, delBemerkung2 removes the first remark and still returns true;
    // it returns false only when neither remark exists.
    EXPECT_TRUE(group().delBemerkung2("7"));
    EXPECT_TRUE(group().getBemerkung("7").isNull());
    EXPECT_FALSE(group().delBemerkung2("7"));
    EXPECT_FALSE(group().delBemerkung("7"));
}
