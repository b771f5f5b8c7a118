/*
 * Tests AxisScale, which turns a value range into nice axis ends, a tick list, fractions along the
 * axis and tick labels. Table cases compare the ends and ticks, and direct tests cover niceUp,
 * niceMaximum, fractions and labels. A seeded run of a million random ranges checks that the ticks
 * always cover the range and include zero.
 */
#include "AxisScale.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

// Input range, the expected nice ends and the expected tick list.
struct ScaleCase
{
    const char *name;
    double minimum;
    double maximum;
    double niceMin;
    double niceMax;
    QList<double> ticks;
};

class AxisScaleTicks : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AxisScaleTicks, GivesNiceEndsAndTicks)
{
    const AxisScale scale(GetParam().minimum, GetParam().maximum);
    EXPECT_DOUBLE_EQ(scale.min(), GetParam().niceMin);
    EXPECT_DOUBLE_EQ(scale.max(), GetParam().niceMax);
    EXPECT_EQ(scale.ticks(), GetParam().ticks);
}

// Ends and ticks can differ: for 0..70 the ends stay 0 and 70, but the ticks go in steps of 20 up
// to 80, so the last tick may lie past the nice maximum. A range of 0..0 gives no ticks at all.
INSTANTIATE_TEST_SUITE_P(Cases, AxisScaleTicks, ::testing::Values(
    ScaleCase{"To37", 0, 37, 0, 40, {0, 10, 20, 30, 40}},
    ScaleCase{"To70", 0, 70, 0, 70, {0, 20, 40, 60, 80}},
    ScaleCase{"Max7", 0, 7, 0, 7, {0, 2, 4, 6, 8}},
    ScaleCase{"Minus12To30", -12, 30, -20, 30, {-20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30}},
    ScaleCase{"NegativeSide", -0.5, 0.2, -0.5, 0.2, {-0.5, -0.4, -0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3}},
    ScaleCase{"AllZero", 0, 0, 0, 0, {}},
    // Repeated adding of 0.1 gave 0.9999... and no ticks at all.
    ScaleCase{"Point85", 0, 0.85, 0, 0.9, {0, 0.2, 0.4, 0.6, 0.8, 1}},
    ScaleCase{"Point1", 0, 0.1, 0, 0.1, {0, 0.02, 0.04, 0.06, 0.08, 0.1}},
    ScaleCase{"NegativePoint95", -0.95, 0, -1, 0, {-1, -0.8, -0.6, -0.4, -0.2, 0}},
    ScaleCase{"Ten", 0, 10, 0, 10, {0, 2, 4, 6, 8, 10}},
    ScaleCase{"TenAndAHalf", 0, 10.5, 0, 20, {0, 4, 8, 12, 16, 20}},
    ScaleCase{"Small", 0, 0.05, 0, 0.05, {0, 0.01, 0.02, 0.03, 0.04, 0.05}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AxisScale, NiceUpExamples)
{
    EXPECT_DOUBLE_EQ(AxisScale::niceUp(37), 40);
    EXPECT_DOUBLE_EQ(AxisScale::niceUp(10.5), 20);
    EXPECT_DOUBLE_EQ(AxisScale::niceUp(10), 10);
    EXPECT_DOUBLE_EQ(AxisScale::niceUp(0.37), 0.4);
    EXPECT_DOUBLE_EQ(AxisScale::niceUp(0.05), 0.05);
    EXPECT_DOUBLE_EQ(AxisScale::niceUp(1), 1);
    EXPECT_DOUBLE_EQ(AxisScale::niceUp(0), 0);
    // EXPECT_EQ instead of EXPECT_DOUBLE_EQ demands the exact double nearest 0.3.
    EXPECT_EQ(AxisScale::niceUp(0.3), 0.3); // exactly the decimal, not 0.30000000000000004
}

// For 7 the pair is (4, 8), the four steps of 2 seen in case Max7. 37 has two significant digits
// and 0 has none, and both get (-1, -1).
TEST(AxisScale, NiceMaximumKnowsOneSignificantDigitOnly)
{
    EXPECT_EQ(AxisScale::niceMaximum(7), std::make_pair(4, 8.0));
    EXPECT_EQ(AxisScale::niceMaximum(900), std::make_pair(5, 1000.0));
    EXPECT_EQ(AxisScale::niceMaximum(0.3), std::make_pair(6, 0.3));
    EXPECT_EQ(AxisScale::niceMaximum(37), std::make_pair(-1, -1.0));
    EXPECT_EQ(AxisScale::niceMaximum(0), std::make_pair(-1, -1.0));
}

// fraction measures from the nice minimum. The mixed scale runs from -20 to 30, so 0 lies at 20 /
// 50 = 0.4, while zeroFraction counts from the other end and gives 0.6. A default AxisScale
// answers -1.
TEST(AxisScale, FractionsAlongTheAxis)
{
    const AxisScale positive(0, 37);
    EXPECT_DOUBLE_EQ(positive.fraction(20), 0.5);
    EXPECT_DOUBLE_EQ(positive.zeroFraction(), 1.0);
    const AxisScale mixed(-12, 30);
    EXPECT_DOUBLE_EQ(mixed.fraction(-20), 0.0);
    EXPECT_DOUBLE_EQ(mixed.fraction(0), 0.4);
    EXPECT_DOUBLE_EQ(mixed.fraction(30), 1.0);
    EXPECT_DOUBLE_EQ(mixed.zeroFraction(), 0.6);
    const AxisScale negative(-8, 0);
    EXPECT_DOUBLE_EQ(negative.fraction(-8), 0.0);
    EXPECT_DOUBLE_EQ(negative.fraction(0), 1.0);
    EXPECT_DOUBLE_EQ(negative.zeroFraction(), 0.0);
    EXPECT_EQ(AxisScale().fraction(1), -1.0);
}

// The label format follows the scale: 2 on 0..7 reads "2.0" and 20 on 0..37 reads "20". On
// 0..37000 the tick 10000 turns into "1.0e+04", while on 0..10000 it stays "10000".
TEST(AxisScale, TickLabels)
{
    const AxisScale small(0, 0.8);
    EXPECT_EQ(small.tickLabel(0), QStringLiteral("0"));
    EXPECT_EQ(small.tickLabel(0.2), QStringLiteral("0.2"));
    EXPECT_EQ(small.tickLabel(0.05), QStringLiteral("0.05"));
    EXPECT_EQ(small.tickLabel(0.00005), QStringLiteral("5.0e-05"));
    const AxisScale units(0, 7);
    EXPECT_EQ(units.tickLabel(2), QStringLiteral("2.0"));
    const AxisScale tens(0, 37);
    EXPECT_EQ(tens.tickLabel(20), QStringLiteral("20"));
    const AxisScale large(0, 37000);
    EXPECT_EQ(large.tickLabel(0), QStringLiteral("0"));
    EXPECT_EQ(large.tickLabel(10000), QStringLiteral("1.0e+04"));
    const AxisScale limit(0, 10000);
    EXPECT_EQ(limit.tickLabel(10000), QStringLiteral("10000"));
}

TEST(AxisScale, AMillionRandomRangesNeverGiveAnEmptyTickList)
{
    // The seed is fixed, so a failing range shows up again on the next run.
    QRandomGenerator random(20261212);
    for (int i = 0; i < 1000000; ++i) {
        // Magnitudes from 1e-6 to 1e9, a third of the ranges on one side only.
        const double top = std::pow(10.0, -6.0 + 15.0 * random.generateDouble()) * random.generateDouble();
        const double bottom = std::pow(10.0, -6.0 + 15.0 * random.generateDouble()) * random.generateDouble();
        // Kind 1 keeps only the negative side, kind 2 only the positive side, and kind 0 keeps
        // both.
        const int kind = int(random.bounded(3));
        const double maximum = kind == 1 ? 0.0 : top;
        const double minimum = kind == 2 ? 0.0 : -bottom;
        // Both ends zero is the AllZero case, which expects no ticks.
        if (maximum == 0.0 && minimum == 0.0)
            continue;
        const AxisScale scale(minimum, maximum);
        const QList<double> ticks = scale.ticks();
        ASSERT_GE(ticks.size(), 2) << minimum << " .. " << maximum;
        ASSERT_LE(ticks.first(), minimum) << minimum << " .. " << maximum;
        ASSERT_GE(ticks.last(), maximum) << minimum << " .. " << maximum;
        ASSERT_TRUE(ticks.contains(0.0)) << minimum << " .. " << maximum;
    }
}
