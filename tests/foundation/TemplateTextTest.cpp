/*
 * Checks fillTemplate against a table of cases. The lowest %N number found in the text takes the
 * first value, the next lowest the second, and every repeat of a number takes the same value.
 * Values are inserted in one pass, so markers inside them stay literal. Numbers left without a
 * value stay as written, and a percent sign without digits is plain text.
 */
#include "TemplateText.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct FillCase
{
    const char *name;
    const char *text;
    QStringList values;
    const char *expected;
};

class TemplateFill : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(TemplateFill, FillsLowestNumbersFirstInOnePass)
{
    const FillCase &c = GetParam();
    EXPECT_EQ(fillTemplate(QString::fromUtf8(c.text), c.values), QString::fromUtf8(c.expected));
}

// Trace of TwoDigitNumbers: the text holds 10 and 9, so 9 is lowest and takes "nine" and 10 takes
// "ten", giving "ten-nine".
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFill,
    ::testing::Values(
        FillCase{"InOrder", "%1 und %2", {"a", "b"}, "a und b"},
        FillCase{"RepeatedNumberTakesOneValue", "<h3>%1</h3><td>%1</td><td>%2</td>", {"X", "Y"},
                 "<h3>X</h3><td>X</td><td>Y</td>"},
        // A missing number passes its value on to the next number present.
        FillCase{"GapsShiftValues", "%1 %3 %4 %7", {"a", "b", "c", "d"}, "a b c d"},
        FillCase{"ValueWithMarkerStaysLiteral", "%1|%2", {"X%2", "y"}, "X%2|y"},
        FillCase{"ValuePercentOneStaysLiteral", "%1|%2", {"%1%1", "z"}, "%1%1|z"},
        FillCase{"TwoDigitNumbers", "%10-%9", {"nine", "ten"}, "ten-nine"},
        FillCase{"TooFewValuesLeavesMarkers", "%1 %2 %3", {"a"}, "a %2 %3"},
        FillCase{"PercentWithoutDigit", "100% %1", {"voll"}, "100% voll"},
        FillCase{"ZeroIsTheLowestMarker", "%0 %1", {"a", "b"}, "a b"},
        FillCase{"ZeroBeforeASkippedOne", "<a href=\"AB:%0\">%2</a>", {"17", "Anna"}, "<a href=\"AB:17\">Anna</a>"},
        FillCase{"OrderInTextDoesNotMatter", "%2 vor %1", {"eins", "zwei"}, "zwei vor eins"}),
    [](const auto &info) { return std::string(info.param.name); });

// The result equals QString::arg's multi-argument form wherever a value holds no marker.
TEST(TemplateText, AgreesWithMultiArgumentArg)
{
    const QString text = QStringLiteral("<a href=\"HK:%4\">%5</a> %0 %1 %3 %6 %7 %8 %9 %1");
    const QStringList v{"o", "n", "c", "k", "d", "s", "g", "f", "z"};
    // Nine values meet nine distinct numbers, with %1 twice and %2 absent, so the gap shifting and
    // the repeats must match arg's own numbering.
    EXPECT_EQ(fillTemplate(text, v), text.arg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]));
}

} // namespace
