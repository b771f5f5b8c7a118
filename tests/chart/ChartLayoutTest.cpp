/*
 * Checks the pixel geometry of charts: ChartLayout frames for column, line and base charts, legend
 * entries, text fitting and value ticks. It also covers ChartGeometry bars and line points,
 * PieData angles, and PieLayout squares, gaps, label bands and legend rows. Most expectations are
 * exact rectangles for a 400 by 400 or 300 by 300 widget, so any change in rounding shows up here.
 */
#include "ChartFixture.h"
#include "ChartGeometry.h"
#include "ChartLayout.h"
#include "DiaData.h"
#include "PieData.h"
#include "PieLayout.h"

#include <gtest/gtest.h>

namespace {
// Builds a rectangle from inclusive corners, so span(0, 0, 399, 29) is 400 wide and 30 high.
QRect span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

DiaData documentOf(const QString &header, const QStringList &rows)
{
    DiaData document;
    document.readText(chartfixture::chartText(header, rows));
    return document;
}

// Every slice carries the label "s"; only the values matter to the angle and layout tests.
PieData pieOf(const QList<double> &values)
{
    PieData data;
    for (const double value : values)
        data.add(PieSlice(QStringLiteral("s"), value));
    return data;
}
} // namespace

// Judged by the cases, the four flags of parts are title, subtitle, legend and footer. top,
// plotHeight and plotWidth give the expected plot, and subTitleTop gives the subtitle's y.
struct FrameCase
{
    const char *name;
    FrameParts parts;
    int top;
    int plotHeight;
    int plotWidth;
    int subTitleTop;
};

class ColumnFrame : public ::testing::TestWithParam<FrameCase> {};

// 400 x 400: H/40 = 10, 3H/40 = 30, H/20 = 20, W/20 = 20.
TEST_P(ColumnFrame, PlotGrowsIntoHiddenParts)
{
    // With every part shown, the title takes 0 to 29 and the subtitle 30 to 49, then a gap of 10
    // leads to the plot at 60. The plot runs 260 high to 320, the category axis adds 40 to 360,
    // and the footer takes 380 to 399. Across, the value axis takes 0 to 79, the plot is 240 wide
    // and the legend is 60 wide from 340.
    const FrameCase &c = GetParam();
    const ChartFrame frame = ChartLayout::column(QSize(400, 400), c.parts);
    EXPECT_EQ(frame.plot, QRect(80, c.top, c.plotWidth, c.plotHeight));
    EXPECT_EQ(frame.valueAxis, span(0, c.top, 79, c.top + c.plotHeight - 1));
    EXPECT_EQ(frame.legend, QRect(340, c.top, 60, c.plotHeight));
    EXPECT_EQ(frame.subTitle, QRect(0, c.subTitleTop, 400, 20));
    EXPECT_EQ(frame.title, span(0, 0, 399, 29));
    EXPECT_EQ(frame.footer, QRect(0, 380, 400, 20));
    EXPECT_EQ(frame.categoryAxis, QRect(80, c.top + c.plotHeight, c.plotWidth, 40));
    EXPECT_EQ(frame.valueCaption, span(0, c.top + 10, 39, c.top + 29));
    EXPECT_EQ(frame.categoryCaption.right(), 388);
    // The category caption ends 12 pixels in from the right edge and starts 40 left of the
    // category axis's right end.
    EXPECT_EQ(frame.categoryCaption.left(), frame.categoryAxis.right() - 40);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColumnFrame, ::testing::Values(
    FrameCase{"Everything", {true, true, true, true}, 60, 260, 240, 30},
    FrameCase{"TitleOnly", {true, false, true, true}, 30, 280, 240, 30},
    FrameCase{"SubTitleOnly", {false, true, true, true}, 30, 280, 240, 0},
    FrameCase{"NoTitles", {false, false, true, true}, 10, 320, 240, 30},
    FrameCase{"NoFooter", {true, true, true, false}, 60, 300, 240, 30},
    FrameCase{"NoLegend", {true, true, false, true}, 60, 260, 300, 30}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LineFrame, LabelsReachHalfAStepAroundThePlot)
{
    const ChartFrame frame = ChartLayout::line(QSize(400, 400), {}, 5);
    // Plot 240 wide: steps of 60.
    EXPECT_EQ(frame.categoryLabels, QRect(50, frame.plot.bottom() + 30, 300, 20));
    EXPECT_EQ(frame.categoryAxis, QRect(80, frame.plot.bottom(), 240, 20));
    EXPECT_EQ(frame.categoryCaption, span(309, frame.categoryLabels.bottom(), 388, frame.categoryLabels.bottom() + 19));
    EXPECT_EQ(ChartLayout::line(QSize(400, 400), {}, 1).categoryLabels.width(), 240);
}

TEST(BaseFrame, PlotInTheMiddle)
{
    const ChartFrame frame = ChartLayout::base(QSize(400, 400));
    EXPECT_EQ(frame.plot, span(80, 60, 319, 319));
    EXPECT_EQ(frame.legend, span(320, 60, 399, 319));
    EXPECT_EQ(frame.categoryAxis, span(80, 320, 319, 379));
}

// Entry height is a tenth of the legend, 200 / 10 = 20, for three series, and 200 / 12 = 16 for
// twelve. Entries lie height plus 5 apart, so the second starts at 75 or at 50 + 16 + 5. Marks
// start 5 in from the legend's left edge and are 10 wide.
TEST(Legend, EntryHeightIsATenthOrOnePerSeries)
{
    const QRect legend(300, 50, 100, 200);
    const auto three = ChartLayout::legendEntries(legend, 3);
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three.at(0).mark, QRect(305, 50, 10, 20));
    EXPECT_EQ(three.at(0).text, QRect(325, 50, 80, 20));
    EXPECT_EQ(three.at(1).mark.top(), 75);
    const auto twelve = ChartLayout::legendEntries(legend, 12);
    EXPECT_EQ(twelve.at(0).mark.height(), 200 / 12);
    EXPECT_EQ(twelve.at(1).mark.top(), 50 + 200 / 12 + 5);
}

TEST(Legend, TooLongTextsEndInOnePoint)
{
    // Each character counts as 10 pixels, so 50 pixels hold five characters: four are kept and the
    // fifth place goes to the point. With no room at all, the point alone remains.
    const auto measure = [](const QString &text) { return int(text.size()) * 10; };
    EXPECT_EQ(ChartLayout::fitText(QStringLiteral("abc"), 30, measure), QStringLiteral("abc"));
    EXPECT_EQ(ChartLayout::fitText(QStringLiteral("abcdefgh"), 50, measure), QStringLiteral("abcd."));
    EXPECT_EQ(ChartLayout::fitText(QStringLiteral("abcdefgh"), 0, measure), QStringLiteral("."));
    // fitLength counts characters instead of pixels: "abcdefgh" at 5 becomes "abcd.", and a text
    // of 3 stays whole.
    EXPECT_EQ(ChartLayout::fitLength(QStringLiteral("abcdefgh"), 5), QStringLiteral("abcd."));
    EXPECT_EQ(ChartLayout::fitLength(QStringLiteral("abc"), 5), QStringLiteral("abc"));
}

TEST(ValueAxis, TicksFromBottomToTop)
{
    const QRect area(0, 100, 80, 200);
    // The area spans y 100 to 299, and the 0..37 scale gives ticks 0, 10, 20, 30 and 40. Tick 0
    // sits at y 300 = 100 + 200 and tick 20 at the middle, y 200. Each label is 10 high, centred
    // on its tick, and ends at x 50, 10 left of the axis line at 60.
    const auto ticks = ChartLayout::valueTicks(area, AxisScale(0, 37));
    ASSERT_EQ(ticks.size(), 5);
    EXPECT_EQ(ticks.first().y, 300);
    EXPECT_EQ(ticks.at(2).y, 200);
    EXPECT_EQ(ticks.last().y, 100);
    EXPECT_EQ(ticks.at(2).label, span(0, 195, 50, 204));
    EXPECT_EQ(ChartLayout::valueAxisX(area), 60);
    EXPECT_TRUE(ChartLayout::valueTicks(area, AxisScale(0, 0)).isEmpty());
}

TEST(Columns, TwelveRowsOfOneSeriesFitThePlot)
{
    QStringList rows;
    for (int i = 0; i < 12; ++i)
        rows.append(QStringLiteral("m%1\t%2").arg(i).arg(i + 1));
    const DiaData document = documentOf(QStringLiteral("A\tS"), rows);
    const QRect plot(80, 60, 240, 260);
    const AxisScale scale(document.minValue(), document.maxValue());
    const auto bars = ChartGeometry::bars(plot, scale, document);
    // A single series gives one bar per row.
    ASSERT_EQ(bars.size(), 12);
    for (int i = 1; i < bars.size(); ++i)
        EXPECT_LT(bars.at(i - 1).rect.right(), bars.at(i).rect.left());
    EXPECT_LE(bars.last().rect.right(), plot.right());
    EXPECT_GT(bars.first().rect.width(), 0);
    // 12 of 15: the axis ends at 15 (ticks 0, 3, ... 15).
    EXPECT_EQ(bars.last().rect.bottom(), plot.bottom() + 1);
}

TEST(Columns, NegativeDownwardsZeroAsALine)
{
    // With rows a and b and series S1 and S2, the bars come row by row with the series inside each
    // row. Bar 0 is a/S1 = 10, bar 1 is a/S2 = -10, bar 2 is b/S1 = 0 and bar 3 is b/S2 = 5.
    const DiaData document = documentOf(QStringLiteral("A\tS1\tS2"), {"a\t10\t-10", "b\t0\t5"});
    const QRect plot(0, 0, 200, 200);
    const AxisScale scale(document.minValue(), document.maxValue());
    const auto bars = ChartGeometry::bars(plot, scale, document);
    ASSERT_EQ(bars.size(), 4);
    // The range -10..10 puts zero halfway down, 200 * 0.5 = 100.
    const int zeroY = int(200 * scale.zeroFraction());
    EXPECT_EQ(zeroY, 100);
    EXPECT_EQ(bars.at(0).rect.bottom(), zeroY);
    EXPECT_LT(bars.at(0).rect.top(), zeroY);
    EXPECT_EQ(bars.at(1).rect.top(), zeroY);
    EXPECT_GT(bars.at(1).rect.bottom(), zeroY);
    // A zero value is still drawn, as a bar one pixel high on the zero line.
    EXPECT_EQ(bars.at(2).rect.height(), 1);
    EXPECT_EQ(bars.at(2).rect.top(), zeroY);
    EXPECT_EQ(bars.at(3).series, 1);
}

TEST(Columns, NothingWithoutRowsOrTicks)
{
    const QRect plot(0, 0, 200, 200);
    const DiaData zeros = documentOf(QStringLiteral("A\tS"), {"a\t0"});
    // A scale with no ticks, or a document with no rows, gives no bars.
    EXPECT_TRUE(ChartGeometry::bars(plot, AxisScale(0, 0), zeros).isEmpty());
    const DiaData none;
    EXPECT_TRUE(ChartGeometry::bars(plot, AxisScale(0, 5), none).isEmpty());
}

TEST(LinePoints, SpacingFillsThePlot)
{
    // Spacing spreads the points over the width with count - 1 gaps, rounding 101 / 2 = 50.5 up to
    // 51. With two points the whole width is one gap, and with one point or none there is no
    // spacing.
    EXPECT_EQ(ChartGeometry::pointSpacing(101, 3), 51);
    EXPECT_EQ(ChartGeometry::pointSpacing(100, 3), 50);
    EXPECT_EQ(ChartGeometry::pointSpacing(240, 2), 240);
    EXPECT_EQ(ChartGeometry::pointSpacing(240, 1), 0);
    EXPECT_EQ(ChartGeometry::pointSpacing(240, 0), 0);

    const QRect plot(10, 20, 101, 100);
    const AxisScale scale(-10, 10);
    // x is left + index * spacing, here 10 + 2 * 51 = 112. y runs down from the top for the
    // maximum: on -10..10 over 100 rows, 10 maps to 20, 0 to 70 and -5 to 20 + 75 = 95.
    EXPECT_EQ(ChartGeometry::point(plot, scale, 2, 10, 51), QPoint(112, 20));
    EXPECT_EQ(ChartGeometry::point(plot, scale, 0, 0, 51), QPoint(10, 70));
    EXPECT_EQ(ChartGeometry::point(plot, scale, 1, -5, 51), QPoint(61, 95));
}

TEST(PieAngles, SpansAndTexts)
{
    const PieData quarters = pieOf({1, 1, 1, 1});
    // Angles are in sixteenths of a degree, 5760 to the circle, so four equal slices span 1440
    // each and start at multiples of it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quarters.spanAngle(i), 1440);
        EXPECT_EQ(quarters.startAngle(i), 1440 * i);
        EXPECT_EQ(quarters.fractionText(i, 2), QStringLiteral("0.25"));
        EXPECT_EQ(quarters.percentText(i), QStringLiteral("25.0%"));
    }
    const PieData thirds = pieOf({1, 1, 1, 0});
    // Three equal slices and a zero one give 5760 / 3 = 1920 each. The zero slice starts at the
    // full circle and spans nothing, and all-zero slices span 0.
    EXPECT_EQ(thirds.spanAngle(0), 1920);
    EXPECT_EQ(thirds.startAngle(3), 5760);
    EXPECT_EQ(thirds.spanAngle(3), 0);
    const PieData nothing = pieOf({0, 0});
    EXPECT_EQ(nothing.spanAngle(1), 0);

    PieData growing = pieOf({1, 1});
    EXPECT_EQ(growing.startAngle(1), 2880);
    growing.add(PieSlice(QStringLiteral("c"), 2)); // angles read before a slice is added are not kept
    // With slices 1, 1 and 2 the total is 4, so slice 1 now starts at 1440 and slice 2 spans half
    // the circle.
    EXPECT_EQ(growing.startAngle(1), 1440);
    EXPECT_EQ(growing.startAngle(2), 2880);
    EXPECT_EQ(growing.spanAngle(2), 2880);
}

TEST(PieGeometry, ChartInTheCentredSquare)
{
    const auto g = PieLayout::layout(QSize(400, 300), PieLayout::LegendRight);
    // 300 x 300 square from x = 50; W = H = 299.
    EXPECT_EQ(g.title, span(50, 0, 348, 21));
    // The pie is a 194 square placed 14 in from the square's left at x 50, so the radius is 97 and
    // the centre is (64 + 97, 59 + 97). The legend sits 224 in from the square's left.
    EXPECT_EQ(g.pie, QRect(50 + 14, 59, 194, 194));
    EXPECT_EQ(g.legend, QRect(50 + 224, 59, 75, 179));
    EXPECT_EQ(g.legendTitle, QRect(274, 42, 75, 17));
    EXPECT_EQ(g.radius, 97);
    EXPECT_EQ(g.centre, QPoint(64 + 97, 59 + 97));

    const auto left = PieLayout::layout(QSize(300, 300), PieLayout::LegendLeft);
    EXPECT_EQ(left.pie, QRect(89, 59, 194, 194));
    EXPECT_EQ(left.legend, QRect(14, 59, 74, 179));
    // With no legend, the legend rectangle passed in comes back unchanged and the pie grows to a
    // 209 square.
    const auto none = PieLayout::layout(QSize(300, 300), PieLayout::LegendNone, left.legend);
    EXPECT_EQ(none.pie, QRect(44, 52, 209, 209));
    EXPECT_EQ(none.legend, left.legend);
}

TEST(PieGeometry, StrongGapMovesSegmentsFivePercentOut)
{
    const PieData data = pieOf({1, 1, 1, 1});
    const QPoint first = PieLayout::gapOffset(data, 0, 100, PieLayout::GapStrong);
    EXPECT_EQ(first, QPoint(3, 3)); // 5 * cos 45 degrees, cut
    // Five percent of radius 100 gives 5 pixels along the middle of each slice, and quarter 1
    // mirrors quarter 0 to x -3. A single whole slice, its middle at 180 degrees, moves to (-5,
    // 0), and GapNone gives no offset.
    const QPoint second = PieLayout::gapOffset(data, 1, 100, PieLayout::GapStrong);
    EXPECT_EQ(second, QPoint(-3, 3));
    EXPECT_EQ(PieLayout::gapOffset(pieOf({1}), 0, 100, PieLayout::GapStrong), QPoint(-5, 0));
    EXPECT_EQ(PieLayout::gapOffset(data, 0, 100, PieLayout::GapNone), QPoint(0, 0));

    // The band is rotated by minus the slice's middle angle and starts at the gap offset, 100 long
    // and 20 high around the middle line. In the left half it is flipped and reaches back from
    // -103 = -(100 + 3).
    const auto band = PieLayout::labelBand(data, 0, 100, first);
    EXPECT_DOUBLE_EQ(band.rotation, -45.0);
    EXPECT_FALSE(band.flipped);
    EXPECT_EQ(band.band, QRect(3, -10, 100, 20));
    const auto leftHalf = PieLayout::labelBand(data, 1, 100, second);
    EXPECT_DOUBLE_EQ(leftHalf.rotation, -135.0);
    EXPECT_TRUE(leftHalf.flipped);
    EXPECT_EQ(leftHalf.band, QRect(-103, -10, 100, 20));
}

TEST(PieGeometry, LegendRowsTwoLinesApart)
{
    const auto g = PieLayout::layout(QSize(300, 300), PieLayout::LegendLeft);
    // Rows of 12-pixel boxes start at the legend title's bottom and lie 24 apart, two lines of 12.
    // The text starts 7 right of the box, at 14 + 12 + 7 = 33, and is 74 - 12 - 4 = 58 wide.
    const auto rows = PieLayout::legendRows(g, 2, 12);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).box, QRect(14, g.legendTitle.bottom(), 12, 12));
    EXPECT_EQ(rows.at(1).box.top(), g.legendTitle.bottom() + 24);
    EXPECT_EQ(rows.at(0).text, QRect(14 + 12 + 7, 59, 74 - 12 - 4, 12));
}
