/*
 * Checks the pie, line and column pages of the chart viewer: which chart texts each page accepts,
 * and that fonts and pie flags come from ChartSettings. It also checks that an unreadable pie file
 * raises one message through the MessageBoxes hook and that reapply loads the last file again. As
 * these tests use it, the second argument of load is false for a chart text and true for a file
 * path.
 */
#include "ChartFixture.h"
#include "ChartSettings.h"
#include "ColChart.h"
#include "DiaData.h"
#include "MessageBoxes.h"
#include "WidgetForCol.h"
#include "WidgetForLine.h"
#include "WidgetForPie.h"
#include "XPieWidget.h"

#include <gtest/gtest.h>

using chartfixture::chartText;

// The rows placed under a two-series header, and whether the pie, line and column page should each
// accept them.
struct PageCase
{
    const char *name;
    QStringList rows;
    bool pie;
    bool line;
    bool column;
};

class ChartPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(ChartPages, EachPageTakesWhatSuitsIt)
{
    const QString text = chartText(QStringLiteral("A/B\tS1\tS2"), GetParam().rows);
    WidgetForPie pie;
    WidgetForLine line;
    WidgetForCol column;
    EXPECT_EQ(pie.load(text, false), GetParam().pie);
    EXPECT_EQ(pie.isLoaded(), GetParam().pie);
    EXPECT_EQ(pie.holdsChart(), GetParam().pie);
    EXPECT_EQ(line.load(text, false), GetParam().line);
    EXPECT_EQ(line.holdsChart(), GetParam().line);
    EXPECT_EQ(column.load(text, false), GetParam().column);
    EXPECT_EQ(column.holdsChart(), GetParam().column);
}

// By these cases the pie takes a single row, or rows without values, but not sixteen rows or two
// values per row. The line page needs several rows with numbers it can read. The column page takes
// all but rows without values, even with "3,5" in row three.
INSTANTIATE_TEST_SUITE_P(Cases, ChartPages, ::testing::Values(
    PageCase{"OneRow", {"a\t1"}, true, false, true},
    PageCase{"SixteenRows", chartfixture::numberedRows(16), false, true, true},
    PageCase{"BadNumberInRowThree", {"a\t1", "b\t2", "c\t3,5", "d\t4"}, false, false, true},
    PageCase{"TwoValuesPerRow", {"a\t1\t2", "b\t3\t4"}, false, true, true},
    PageCase{"NoValues", {"a", "b"}, true, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChartPages, ColumnPageShowsTheRowsBeforeAFailure)
{
    WidgetForCol column;
    // The column page still loads when row three holds "x" and keeps all three rows; value(0, 1)
    // is row b's 2.
    ASSERT_TRUE(column.load(chartText(QStringLiteral("A\tS"), {"a\t1", "b\t2", "c\tx"}), false));
    EXPECT_EQ(column.document()->rowCount(), 3);
    EXPECT_EQ(column.document()->value(0, 1), 2.0);
}

TEST(ChartPages, DocumentsTakeTheirFontsFromTheSettings)
{
    QFont big(QStringLiteral("Liberation Serif"), 20);
    // The axis caption font from the settings shows up as the document's unitFont, while the title
    // font keeps 12 points.
    ChartSettings::instance().setFont(ChartSettings::AxisCaptionFont, big);
    WidgetForLine line;
    ASSERT_TRUE(line.load(chartText(QStringLiteral("A\tS"), {"a\t1", "b\t2"}), false));
    EXPECT_EQ(line.document()->unitFont().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(line.document()->titleFont().pointSize(), 12);

    QFont small(QStringLiteral("Liberation Sans"), 6);
    // setChartFont takes a numbered font slot: 5 changes the x-axis font and 8 the unit font.
    line.setChartFont(5, small);
    EXPECT_EQ(line.document()->xAxisFont().pointSize(), 6);
    line.setChartFont(8, big);
    EXPECT_EQ(line.document()->unitFont().pointSize(), 20);
}

TEST(ChartPages, PieFlagsFromTheSettings)
{
    // Gap 0 to 3 maps to 256, 512, 1024 and 2048, and an unknown 9 falls back to 256. Labels 0 to
    // 4 map to 16, 8, 32, 64 and 128. Legend 0 to 2 maps to 1, 2 and 4, and an unknown 7 falls
    // back to 1.
    const struct { int gap; int labels; int legend; int gapFlag; int labelFlag; int legendFlag; } cases[] = {
        {0, 1, 0, 256, 16, 1},
        {1, 0, 1, 512, 8, 2},
        {2, 2, 2, 1024, 32, 4},
        {3, 3, 7, 2048, 64, 1},
        {9, 4, 2, 256, 128, 4},
    };
    ChartSettings &settings = ChartSettings::instance();
    for (const auto &c : cases) {
        settings.setInt(ChartSettings::PieGap, c.gap);
        settings.setInt(ChartSettings::PieLabels, c.labels);
        settings.setInt(ChartSettings::PieLegend, c.legend);
        EXPECT_EQ(WidgetForPie::explodeFlag(), c.gapFlag);
        EXPECT_EQ(WidgetForPie::labelFlag(), c.labelFlag);
        EXPECT_EQ(WidgetForPie::legendFlag(), c.legendFlag);
    }
    // ChartSettings is one shared instance, so the last case's settings (9, 4, 2) are still in
    // force and the loaded chart gets 256 | 128 | 4.
    WidgetForPie pie;
    ASSERT_TRUE(pie.load(chartText(QStringLiteral("A\tS"), {"a\t1"}), false));
    EXPECT_EQ(pie.chart()->flags(), 256 | 128 | 4);
}

TEST(ChartPages, PieFileThatCannotBeReadWarns)
{
    QList<MessageRequest> boxes;
    // Each message request is appended to boxes and answered with 0.
    MessageBoxes::setHook([&boxes](const MessageRequest &request) {
        boxes.append(request);
        return 0;
    });
    WidgetForPie pie;
    // true marks the argument as a file path; a missing file makes load fail and request exactly
    // one message.
    EXPECT_FALSE(pie.load(QStringLiteral("/nonexistent/chart.adg"), true));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().title, QStringLiteral("Fehler"));
    EXPECT_EQ(boxes.first().text, QStringLiteral("Daten konnten nicht eingelesen werden!"));
}

TEST(ChartPages, ReapplyLoadsTheLastSourceAgain)
{
    const QString path = chartfixture::writeFile("c.adg", "Title:X\nSubTitle:\nFooter:\nA\tS\na\t1\nb\t2\n");
    WidgetForCol column;
    // The page is sized and shown before loading. After reapply it still holds the chart from the
    // same path and has a drawn pixmap.
    column.resize(400, 300);
    column.show();
    ASSERT_TRUE(column.load(path, true));
    column.reapply();
    EXPECT_TRUE(column.holdsChart());
    EXPECT_EQ(column.source(), path);
    EXPECT_FALSE(column.pixmap().isNull());

    WidgetForLine empty;
    empty.reapply(); // holds no chart: nothing to do
    EXPECT_FALSE(empty.holdsChart());
    EXPECT_TRUE(empty.pixmap().isNull());
}
