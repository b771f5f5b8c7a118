/*
 * Checks how the chart document and the pie reading parse the chart text format: three keyword
 * lines, a tab-separated header and one row per category. readText and readFile return the number
 * of rows that hold a value, 0 for rejected input, and -1 for some inputs that have no value at
 * all. The row and series counts show how much was kept. The pie reading is stricter: one
 * non-negative value per row and at most 15 rows, or no reading at all.
 */
#include "ChartFixture.h"
#include "DiaData.h"
#include "PieReading.h"

#include <gtest/gtest.h>

using chartfixture::chartText;

// One case of the parameterised read test: the input text, the expected return value, and the row
// and series counts afterwards.
struct ReadCase
{
    const char *name;
    const char *text;
    int result;
    int rows;
    int series;
};

class ChartTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ChartTextRead, GivesTheResultAndShape)
{
    DiaData document;
    EXPECT_EQ(document.readText(QString::fromUtf8(GetParam().text)), GetParam().result);
    EXPECT_EQ(document.rowCount(), GetParam().rows);
    EXPECT_EQ(document.seriesCount(), GetParam().series);
}

// Blank lines are skipped anywhere, but a wrong second keyword rejects everything. A value that
// fails to parse ends the reading with 0 while keeping the rows up to and including the failing
// one; that is why the decimal comma case ends with two rows. nan, inf and overflowing numbers
// fail like plain text, while an exponent such as 1e3 is accepted.
INSTANTIATE_TEST_SUITE_P(Cases, ChartTextRead, ::testing::Values(
    ReadCase{"TwoRows", "Title:X\nSubTitle:\nFooter:\nA/B\tS1\nr1\t1\nr2\t2\n", 2, 2, 1},
    ReadCase{"BlankLinesDropped", "Title:X\n\nSubTitle:\n\nFooter:\n\nA/B\tS1\n\nr1\t1\n\nr2\t2\n\n", 2, 2, 1},
    ReadCase{"Empty", "", 0, 0, 0},
    ReadCase{"KeywordsOnly", "Title:X\nSubTitle:\nFooter:\n", 0, 0, 0},
    ReadCase{"MissingSubTitle", "Title:X\nSub:\nFooter:\nA\tS\nr\t1\n", 0, 0, 0},
    ReadCase{"NoDataRow", "Title:X\nSubTitle:\nFooter:\nA\tS\n", -1, 0, 1},
    ReadCase{"LabelsOnly", "Title:X\nSubTitle:\nFooter:\nA\tS\na\nb\n", -1, 2, 1},
    ReadCase{"OneOfThreeHasValues", "Title:X\nSubTitle:\nFooter:\nA\tS\na\nb\t3\nc\n", 1, 3, 1},
    ReadCase{"DecimalCommaFails", "Title:X\nSubTitle:\nFooter:\nA\tS\na\t1\nb\t2,5\nc\t3\n", 0, 2, 1},
    ReadCase{"NotANumber", "Title:X\nSubTitle:\nFooter:\nA\tS\na\tnan\n", 0, 1, 1},
    ReadCase{"Infinity", "Title:X\nSubTitle:\nFooter:\nA\tS\na\tinf\n", 0, 1, 1},
    ReadCase{"Overflow", "Title:X\nSubTitle:\nFooter:\nA\tS\na\t1e999\n", 0, 1, 1},
    ReadCase{"Exponent", "Title:X\nSubTitle:\nFooter:\nA\tS\na\t1e3\n", 1, 1, 1},
    ReadCase{"ExtraFieldsIgnored", "Title:X\nSubTitle:\nFooter:\nA\tS\na\t1\t2\t3\n", 1, 1, 1},
    ReadCase{"TabsOnlyLineIsNoRow", "Title:X\nSubTitle:\nFooter:\nA\tS\n\t\t\na\t1\n", 1, 1, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChartText, KeywordLinesKeepWhatFollowsTheKeywordLength)
{
    DiaData document;
    // The leading blanks count toward the keyword length. readText leaves the carriage return in
    // place, so the footer consists of it alone.
    ASSERT_EQ(document.readText(QStringLiteral("  Title:abc\nSubTitle: x \nFooter:\r\nA\tS\nr\t1\n")), 1);
    // Cut by length, not at the keyword: the two blanks and "Titl" go.
    EXPECT_EQ(document.title(), QStringLiteral("e:abc"));
    EXPECT_EQ(document.subTitle(), QStringLiteral(" x "));
    EXPECT_EQ(document.footer(), QStringLiteral("\r"));
}

TEST(ChartText, HeaderGivesAxisTextsOnlyForExactlyTwoPieces)
{
    // Name and unit are set only when splitting on '/' and dropping empty pieces leaves exactly
    // two. "/a//b/" leaves a and b; "a/b/c" gives three pieces and "ab" one, and both of those
    // give empty texts.
    const struct { const char *header; const char *name; const char *unit; } cases[] = {
        {"Category/Price\tIncome", "Category", "Price"},
        {"a/b/c\tS", "", ""},
        {"ab\tS", "", ""},
        {"/a//b/\tS", "a", "b"},
    };
    for (const auto &c : cases) {
        DiaData document;
        document.readText(chartText(QString::fromUtf8(c.header), {"r\t1"}));
        EXPECT_EQ(document.xAxisName(), QString::fromUtf8(c.name)) << c.header;
        EXPECT_EQ(document.xAxisUnit(), QString::fromUtf8(c.unit)) << c.header;
    }
}

TEST(ChartText, EmptyHeaderFieldsNameSeriesAndEmptyRowFieldsShiftValues)
{
    DiaData document;
    // An empty header field still makes a series with an empty name. The empty row field, however,
    // is skipped, so 5 lands in series 0 and series 1 reads 0.
    ASSERT_EQ(document.readText(chartText(QStringLiteral("A/B\t\tS2"), {"r\t\t5"})), 1);
    ASSERT_EQ(document.seriesCount(), 2);
    EXPECT_EQ(document.seriesName(0), QString());
    EXPECT_EQ(document.seriesName(1), QStringLiteral("S2"));
    EXPECT_EQ(document.value(0, 0), 5.0);
    EXPECT_EQ(document.value(1, 0), 0.0);
}

TEST(ChartText, MonthlyBalanceGivesThreeSeries)
{
    DiaData document;
    const QString text = QStringLiteral("Title: Balance Sheet\nSubTitle: by Months\nFooter: Date: 1.2.2026\n"
                                        "Category/Price\tIncome\tExpense\tConsumption\n"
                                        "Jan\t10.5\t3\t0\nFeb\t0\t0\t0\n");
    ASSERT_EQ(document.readText(text), 2);
    EXPECT_EQ(document.title(), QStringLiteral(" Balance Sheet"));
    EXPECT_EQ(document.xAxisName(), QStringLiteral("Category"));
    EXPECT_EQ(document.xAxisUnit(), QStringLiteral("Price"));
    EXPECT_EQ(document.seriesName(2), QStringLiteral("Consumption"));
    EXPECT_EQ(document.value(0, 0), 10.5);
    EXPECT_EQ(document.rowLabel(1), QStringLiteral("Feb"));
}

TEST(ChartText, ExtremesIncludeZero)
{
    DiaData mixed;
    // The extremes are taken together with zero. A single value of 3 gives a minimum of 0, and an
    // empty document gives a maximum of 0.
    mixed.readText(chartText(QStringLiteral("A\tS"), {"a\t3", "b\t-2", "c\t7"}));
    EXPECT_EQ(mixed.maxValue(), 7.0);
    EXPECT_EQ(mixed.minValue(), -2.0);
    DiaData positive;
    positive.readText(chartText(QStringLiteral("A\tS"), {"a\t3"}));
    EXPECT_EQ(positive.minValue(), 0.0);
    DiaData empty;
    EXPECT_EQ(empty.maxValue(), 0.0);
}

TEST(ChartFile, ReadsLineEndsAndCountsEmptyLines)
{
    DiaData crlf;
    // readFile drops the carriage returns that readText keeps, so the title is X alone.
    EXPECT_EQ(crlf.readFile(chartfixture::writeFile("crlf.adg", "Title:X\r\nSubTitle:\r\nFooter:\r\nA/B\tS\r\nr\t4\r\n")), 1);
    EXPECT_EQ(crlf.title(), QStringLiteral("X"));
    EXPECT_EQ(crlf.xAxisUnit(), QStringLiteral("B"));

    DiaData gap;
    // In a file, an empty line between the keywords rejects the whole text with 0, whereas
    // readText drops such lines.
    EXPECT_EQ(gap.readFile(chartfixture::writeFile("gap.adg", "Title:X\n\nSubTitle:\nFooter:\nA\tS\n")), 0);

    DiaData keywordsOnly;
    // Keywords alone in a file give -1 and one unnamed series. readText on the same text gives 0
    // and no series.
    EXPECT_EQ(keywordsOnly.readFile(chartfixture::writeFile("three.adg", "Title:X\nSubTitle:\nFooter:\n")), -1);
    EXPECT_EQ(keywordsOnly.seriesCount(), 1);
    EXPECT_EQ(keywordsOnly.seriesName(0), QString());

    DiaData missing;
    // An unreadable path gives 0.
    EXPECT_EQ(missing.readFile(QStringLiteral("/nonexistent/x.adg")), 0);
}

TEST(ChartFile, ReadsWindows1252AndUtf8)
{
    DiaData legacy;
    // The file reader accepts both the single-byte legacy encoding and UTF-8 for the same title.
    legacy.readFile(chartfixture::writeFile("legacy.adg", "Title:Gr\xf6\xdf" "e\nSubTitle:\nFooter:\nA\tS\nr\t1\n"));
    EXPECT_EQ(legacy.title(), QStringLiteral("Größe"));
    DiaData utf8;
    utf8.readFile(chartfixture::writeFile("utf8.adg", "Title:Gr\xc3\xb6\xc3\x9f" "e\nSubTitle:\nFooter:\nA\tS\nr\t1\n"));
    EXPECT_EQ(utf8.title(), QStringLiteral("Größe"));
}

// One pie case: the rows after the header, whether a reading results and how many slices it holds.
struct PieCase
{
    const char *name;
    QStringList rows;
    bool ok;
    int slices;
};

class PieRead : public ::testing::TestWithParam<PieCase> {};

TEST_P(PieRead, KeepsOneValueRowsUpTo15)
{
    const auto reading = PieReading::fromText(chartText(QStringLiteral("A\tS"), GetParam().rows));
    ASSERT_EQ(reading.has_value(), GetParam().ok);
    if (reading) {
        EXPECT_EQ(reading->slices.size(), GetParam().slices);
    }
}

// Sixteen rows are too many. A zero value is left out, while a row with only a label enters with
// the value 0. A negative value, a second value or a non-number rejects the whole reading, and no
// rows at all give a valid empty reading.
INSTANTIATE_TEST_SUITE_P(Cases, PieRead, ::testing::Values(
    PieCase{"Fifteen", chartfixture::numberedRows(15), true, 15},
    PieCase{"Sixteen", chartfixture::numberedRows(16), false, 0},
    PieCase{"ZeroLeftOut", {"a\t1", "b\t0", "c\t2"}, true, 2},
    PieCase{"LabelOnlyEntersWithZero", {"a\t1", "b"}, true, 2},
    PieCase{"Negative", {"a\t1", "b\t-1"}, false, 0},
    PieCase{"TwoValues", {"a\t1\t2"}, false, 0},
    PieCase{"NotANumber", {"a\tx"}, false, 0},
    PieCase{"NoRows", {}, true, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PieRead, KeepsTheKeywordTexts)
{
    // The third argument of chartText sets the title. The reading keeps the keyword texts with
    // their leading space, and valueText(2) gives the value with two decimals.
    const auto reading = PieReading::fromText(chartText(QStringLiteral("A\tS"), {"a\t1"}, QStringLiteral(" Sexes")));
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->title, QStringLiteral(" Sexes"));
    EXPECT_EQ(reading->subTitle, QStringLiteral(" S"));
    EXPECT_EQ(reading->slices.first().valueText(2), QStringLiteral("1.00"));
    // Without the footer line the reading fails.
    EXPECT_FALSE(PieReading::fromText(QStringLiteral("Title:\nSubTitle:\nA\tS\nx\t1\n")));
}
