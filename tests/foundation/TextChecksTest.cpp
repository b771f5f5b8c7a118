#include "TextChecks.h"

#include <gtest/gtest.h>

struct AmountCase { const char *name; const char *text; bool amount; bool noLetters; };

class AmountText : public ::testing::TestWithParam<AmountCase> {};

TEST_P(AmountText, AcceptsPointDecimalsUpTo200000)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(isValidAmount(text), GetParam().amount);
    EXPECT_EQ(hasNoLetters(text), GetParam().noLetters);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountText, ::testing::Values(
    AmountCase{"DecimalPoint", "12.5", true, true},
    AmountCase{"DecimalComma", "12,5", false, false},
    AmountCase{"Negative", "-1", false, true},
    AmountCase{"Maximum", "200000", true, true},
    AmountCase{"AboveMaximum", "200001", false, true},
    AmountCase{"Empty", "", true, true},
    AmountCase{"Blanks", "  7  ", true, true},
    AmountCase{"Letter", "12a", false, false},
    AmountCase{"Exponent", "1e9", false, false},
    AmountCase{"EuroSign", "12.50 €", true, true}),
    [](const auto &info) { return std::string(info.param.name); });
