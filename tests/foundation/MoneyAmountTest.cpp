/*
 * Checks MoneyAmount, which reads decimal texts into whole cents held in qint64 and writes cents
 * back as text. cents accepts one point or one comma and rounds a third decimal half away from
 * zero. text always writes two decimals, and plainText writes the shortest exact form. timesCents
 * multiplies a typed price by a count and rounds once. stored gives what a column of a given width
 * keeps of a typed amount.
 */
#include "MoneyAmount.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

struct AmountCase
{
    const char *text;
    // nullopt means the text is refused.
    std::optional<qint64> cents;
};

class MoneyAmountRead : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(MoneyAmountRead, ReadsDecimalsWithAPointOrAComma)
{
    EXPECT_EQ(MoneyAmount::cents(QString::fromUtf8(GetParam().text)), GetParam().cents) << GetParam().text;
}

// "2.345" gives 235 and "-2.345" gives -235, so halves round away from zero. "12,345" reads the
// comma as the decimal mark and gives 1235. Texts with both marks, a repeated mark, an exponent, a
// unit or sixteen digits are all refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, MoneyAmountRead,
    ::testing::Values(AmountCase{"12.5", 1250}, AmountCase{"7", 700}, AmountCase{" 0.99 ", 99},
                      AmountCase{".5", 50}, AmountCase{"3.", 300}, AmountCase{"-3.25", -325},
                      AmountCase{"+1.10", 110}, AmountCase{"2.345", 235}, AmountCase{"2.344", 234},
                      AmountCase{"-2.345", -235}, AmountCase{"abc", std::nullopt}, AmountCase{"", std::nullopt},
                      AmountCase{"12,50", 1250}, AmountCase{",5", 50}, AmountCase{"12,345", 1235},
                      AmountCase{"1.000,50", std::nullopt}, AmountCase{"1,000.50", std::nullopt},
                      AmountCase{"12,5,0", std::nullopt}, AmountCase{",", std::nullopt}, AmountCase{"1e3", std::nullopt},
                      AmountCase{".", std::nullopt}, AmountCase{"-", std::nullopt},
                      AmountCase{"12 Euro", std::nullopt}, AmountCase{"9999999999999999", std::nullopt}));

TEST(MoneyAmount, SumsAreExactWhereFloatingPointDrifts)
{
    qint64 sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += *MoneyAmount::cents(QStringLiteral("0.1"));
    EXPECT_EQ(MoneyAmount::text(sum), "1.00");
    EXPECT_EQ(MoneyAmount::text(*MoneyAmount::cents("12.5") + *MoneyAmount::cents("7")), "19.50");
}

TEST(MoneyAmount, WritesTwoDecimals)
{
    EXPECT_EQ(MoneyAmount::text(0), "0.00");
    EXPECT_EQ(MoneyAmount::text(5), "0.05");
    EXPECT_EQ(MoneyAmount::text(-5), "-0.05");
    EXPECT_EQ(MoneyAmount::text(-123456), "-1234.56");
    // The smallest qint64 has no positive counterpart, and it still prints with its sign and all
    // its digits.
    EXPECT_EQ(MoneyAmount::text(std::numeric_limits<qint64>::min()), "-92233720368547758.08");
}

TEST(MoneyAmount, WritesTheShortestExactForm)
{
    // Trailing zeros and a bare point are dropped: 1250 gives "12.5" and 10000 gives "100".
    const QList<QPair<qint64, const char *>> cases{{1250, "12.5"},  {2000, "20"},   {1234567, "12345.67"},
                                                   {0, "0"},        {5, "0.05"},    {10000, "100"},
                                                   {-250, "-2.5"}, {111100, "1111"}};
    for (const auto &[cents, expected] : cases)
        EXPECT_EQ(MoneyAmount::plainText(cents), QString::fromLatin1(expected)) << cents;
}

// A guest's stay: days times the price per day, rounded once at the end.
TEST(MoneyAmount, TimesACountRoundsOnceAtTheEnd)
{
    struct Case { const char *text; qint64 count; std::optional<qint64> cents; };
    // "0.333" times 10 is 3.33 and gives 333. Rounding the price to 33 cents first would give 330.
    // A negative count is refused, and so is a product too large to hold.
    const QList<Case> cases{
        {"12,5", 3, 3750},       {"12.5", 3, 3750},   {"0.333", 10, 333}, {"0.335", 1, 34},
        {"2.5", 0, 0},           {"-1.5", 3, -450},   {"abc", 3, std::nullopt},
        {"1", -1, std::nullopt}, {"999999999999999", 1000000, std::nullopt}, // beyond any price
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoneyAmount::timesCents(QString::fromLatin1(c.text), c.count), c.cents) << c.text << " x " << c.count;
}

// What a table keeps of a typed amount: the shortest exact form with a point, or
// nothing when the column could hold it only cut.
TEST(MoneyAmount, StoresExactDecimalsAndRefusesWhatItCannotHoldWhole)
{
    using Sign = MoneyAmount::Sign;
    struct Case { const char *typed; int width; Sign sign; std::optional<QString> stored; };
    // The stored form uses a point, with trailing zeros dropped. The width counts characters of
    // that form, so "12345.67" (eight characters) fits a width of 8 but not 7. An empty text
    // stores an empty string, which is not a refusal. Sign::NotNegative refuses any sign, even
    // "+".
    const QList<Case> cases{
        {"12.5", 7, Sign::NotNegative, QStringLiteral("12.5")},
        {"12.50", 7, Sign::NotNegative, QStringLiteral("12.5")},
        {"12,50", 7, Sign::NotNegative, QStringLiteral("12.5")},
        {"12,", 7, Sign::NotNegative, QStringLiteral("12")},
        {"20", 7, Sign::NotNegative, QStringLiteral("20")},
        {"20.00", 7, Sign::NotNegative, QStringLiteral("20")},
        {" 7 ", 7, Sign::NotNegative, QStringLiteral("7")},
        {"12345.67", 8, Sign::NotNegative, QStringLiteral("12345.67")},
        {"12345.67", 7, Sign::NotNegative, std::nullopt}, // would be cut in a seven-character column
        {"99999,99", 7, Sign::NotNegative, std::nullopt},
        {"99999999999", 8, Sign::NotNegative, std::nullopt},
        {"1234567", 7, Sign::NotNegative, QStringLiteral("1234567")},
        {"", 7, Sign::NotNegative, QString()},
        {"abc", 7, Sign::NotNegative, std::nullopt},
        {"1e3", 7, Sign::NotNegative, std::nullopt},
        {"-5", 7, Sign::NotNegative, std::nullopt},
        {"+5", 7, Sign::NotNegative, std::nullopt},
        {"-5,5", 7, Sign::MayBeNegative, QStringLiteral("-5.5")},
        {"5 Euro", 7, Sign::NotNegative, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QString> got = MoneyAmount::stored(QString::fromLatin1(c.typed), c.width, c.sign);
        // ASSERT ends the test at the first case that wrongly stores or refuses, and SCOPED_TRACE
        // names the typed text. The value is compared only when one is expected.
        ASSERT_EQ(got.has_value(), c.stored.has_value());
        if (got) {
            EXPECT_EQ(got->toStdString(), c.stored->toStdString());
        }
    }
}
