#include "MoneyAmount.h"

#include <QList>
#include <QPair>

#include <gtest/gtest.h>

struct AmountCase
{
    const char *text;
    std::optional<qint64> cents;
};

class MoneyAmountRead : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(MoneyAmountRead, ReadsDecimalsWithAPointOnly)
{
    EXPECT_EQ(MoneyAmount::cents(QString::fromUtf8(GetParam().text)), GetParam().cents) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MoneyAmountRead,
    ::testing::Values(AmountCase{"12.5", 1250}, AmountCase{"7", 700}, AmountCase{" 0.99 ", 99},
                      AmountCase{".5", 50}, AmountCase{"3.", 300}, AmountCase{"-3.25", -325},
                      AmountCase{"+1.10", 110}, AmountCase{"2.345", 235}, AmountCase{"2.344", 234},
                      AmountCase{"-2.345", -235}, AmountCase{"abc", std::nullopt}, AmountCase{"", std::nullopt},
                      AmountCase{"12,50", std::nullopt}, AmountCase{"1e3", std::nullopt},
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
    EXPECT_EQ(MoneyAmount::text(std::numeric_limits<qint64>::min()), "-92233720368547758.08");
}

TEST(MoneyAmount, WritesTheShortestExactForm)
{
    const QList<QPair<qint64, const char *>> cases{{1250, "12.5"},  {2000, "20"},   {1234567, "12345.67"},
                                                   {0, "0"},        {5, "0.05"},    {10000, "100"},
                                                   {-250, "-2.5"}, {111100, "1111"}};
    for (const auto &[cents, expected] : cases)
        EXPECT_EQ(MoneyAmount::plainText(cents), QString::fromLatin1(expected)) << cents;
}
