/*
 * Checks AmountValidator on a QLineEdit: which typed keys it lets into a field for a column of
 * given width and sign, how stored turns typed or loaded text into the saved form, and the wording
 * of the message refuse shows.
 */
#include "AmountValidator.h"
#include "MessageBoxes.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {
using Sign = MoneyAmount::Sign;

struct TypingCase
{
    const char *name;
    const char *keys;
    // The column's character count; sign tells whether a minus is allowed, and acceptable is what
    // hasAcceptableInput reports at the end.
    int width;
    Sign sign;
    const char *shown; // what the field holds after the keys
    bool acceptable;
};

class AmountTyping : public ::testing::TestWithParam<TypingCase>
{
};

// Typed key by key as a user does: a refused key leaves the field as it was.
TEST_P(AmountTyping, TakesOnlyWhatTheColumnHoldsAsAnAmount)
{
    const TypingCase &c = GetParam();
    QLineEdit field;
    AmountValidator::attach(&field, c.width, c.sign);
    // keyClicks sends one key at a time, so a refused key is dropped and each following key is
    // judged against the text so far.
    QTest::keyClicks(&field, QString::fromUtf8(c.keys));
    EXPECT_EQ(field.text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(field.hasAcceptableInput(), c.acceptable);
}

// 1.000,5 ends as 1.00 because the third 0 would be a third decimal, the comma a second separator
// and the 5 again a third decimal. 1234,50 fits a width of 6 because it counts as 1234.5.
INSTANTIATE_TEST_SUITE_P(
    Keys, AmountTyping,
    ::testing::Values(
        TypingCase{"DecimalComma", "12,50", 8, Sign::NotNegative, "12,50", true},
        TypingCase{"DecimalPoint", "12.50", 8, Sign::NotNegative, "12.50", true},
        TypingCase{"ThirdDecimalRefused", "12,505", 8, Sign::NotNegative, "12,50", true},
        // No thousands grouping: a third decimal is refused, so "1.000" cannot be read as one.
        TypingCase{"ThousandsGroupingRefused", "1.000,5", 8, Sign::NotNegative, "1.00", true},
        TypingCase{"LettersRefused", "12 Euro", 8, Sign::NotNegative, "12", true},
        TypingCase{"MinusRefusedForAPrice", "-5", 8, Sign::NotNegative, "5", true},
        TypingCase{"MinusWhereAmountsMayBeNegative", "-5,5", 8, Sign::MayBeNegative, "-5,5", true},
        TypingCase{"SeparatorAloneIsUnfinished", ",", 8, Sign::NotNegative, ",", false},
        TypingCase{"HandOverPriceBoundToItsEightCharacters", "99999999999", 8, Sign::NotNegative, "99999999", true},
        TypingCase{"PaymentBoundToItsSevenCharacters", "99999,99", 7, Sign::NotNegative, "99999,9", true},
        TypingCase{"TrailingZerosDoNotCount", "1234,50", 6, Sign::NotNegative, "1234,50", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AmountValidator, StoresTypedAmountsInOneFormAndKeepsUntouchedLoadedTexts)
{
    struct Case
    {
        const char *what;
        QString text;
        bool typed; // by the user, or set as a loaded value
        // nullopt marks text that cannot be stored. A loaded non-amount is kept as it stands, but
        // the same text once edited is refused, and an empty field stores an empty string.
        std::optional<QString> stored;
    };
    const QList<Case> cases{
        {"typed with a comma", "12,50", true, QStringLiteral("12.5")},
        {"loaded with a point", "25.50", false, QStringLiteral("25.5")},
        {"typed separator only", ",", true, std::nullopt},
        {"loaded text that is no amount", "12.- €", false, QStringLiteral("12.- €")},
        {"the same text edited", "12.- €", true, std::nullopt},
        {"loaded amount wider than the column", "99999999999", false, std::nullopt},
        {"empty", "", true, QString()},
    };
    for (const Case &c : cases) {
        QLineEdit field;
        AmountValidator::attach(&field, 8);
        field.setText(c.text);
        field.setModified(c.typed);
        EXPECT_EQ(AmountValidator::stored(field), c.stored) << c.what;
    }
}

TEST(AmountValidator, ARefusalNamesTheAmountTheSeparatorsAndTheWidth)
{
    QStringList told;
    MessageBoxes::setHook([&told](const MessageRequest &request) {
        told.append(request.title + " | " + request.text);
        return 0;
    });
    QLineEdit field;
    AmountValidator::attach(&field, 7);
    // The message adds to the given text how to enter an amount and the column's width, here 7.
    AmountValidator::refuse(&field, "Betrag...", "Der Betrag ist inkorrekt!");
    // Cleared before told goes out of scope, since the hook holds a reference to it.
    MessageBoxes::setHook({});
    EXPECT_EQ(told, QStringList{"Betrag... | Der Betrag ist inkorrekt!\n\nBitte verwenden Sie für die Betragseingabe nur "
                                "Zahlen und ein Komma oder einen Punkt als Trennzeichen\nfür die sog. "
                                "\"Nachkommastellen\" (den Cent-Anteil).\nGespeichert werden höchstens 7 Zeichen."});
}
} // namespace
