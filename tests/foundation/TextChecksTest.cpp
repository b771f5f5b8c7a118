/*
 * Runs isValidAmount and hasNoLetters over one table of texts, each case naming its expected
 * result for both. Amounts use a decimal point, carry no sign or exponent and stay at or below
 * 200000, while empty and blank-padded texts and a trailing euro sign are accepted. hasNoLetters
 * rejects the comma as well as letters.
 */
#include "TextChecks.h"

#include <gtest/gtest.h>

struct TextAmountCase { const char *name; const char *text; bool amount; bool noLetters; };

class AmountText : public ::testing::TestWithParam<TextAmountCase> {};

TEST_P(AmountText, AcceptsPointDecimalsUpTo200000)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(isValidAmount(text), GetParam().amount);
    EXPECT_EQ(hasNoLetters(text), GetParam().noLetters);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountText, ::testing::Values(
    TextAmountCase{"DecimalPoint", "12.5", true, true},
    TextAmountCase{"DecimalComma", "12,5", false, false},
    TextAmountCase{"Negative", "-1", false, true},
    TextAmountCase{"Maximum", "200000", true, true},
    TextAmountCase{"AboveMaximum", "200001", false, true},
    TextAmountCase{"Empty", "", true, true},
    TextAmountCase{"Blanks", "  7  ", true, true},
    TextAmountCase{"Letter", "12a", false, false},
    TextAmountCase{"Exponent", "1e9", false, false},
    TextAmountCase{"EuroSign", "12.50 €", true, true}),
    [](const auto &info) { return std::string(info.param.name); });
