/*
 * Paints column, line and pie charts into in-memory images and PDF files, and checks four things:
 * something visible results, each display switch alters the picture, columns take the series
 * colours, and the pie widget keeps its size and layout flags. Helpers in the anonymous namespace
 * build chart documents and pie data. They render a chart widget into a 500 by 400 white image and
 * count the pixels that differ from the top-left corner. The parameterised suite runs the crash
 * checks for 0, 1, 2 and 2000 rows.
 */
#include "ChartFixture.h"
#include "ColChart.h"
#include "DiaData.h"
#include "LineChart.h"
#include "PdfTools.h"
#include "PieData.h"
#include "TestEnvironment.h"
#include "XPieWidget.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The second column cycles through 1 to 7 and the third through 0, -1 and -2, so both positive and
// negative values occur. For example, row 4 reads "row 4\t5\t-1".
std::unique_ptr<DiaData> documentWithRows(int rows)
{
    QStringList lines;
    for (int i = 0; i < rows; ++i)
        lines.append(QStringLiteral("row %1\t%2\t%3").arg(i).arg(i % 7 + 1).arg(-(i % 3)));
    auto document = std::make_unique<DiaData>();
    document->readText(chartfixture::chartText(QStringLiteral("Month/Euro\tIncome\tExpense"), lines));
    return document;
}

// How many pixels differ from the top-left one.
int inkedPixels(const QImage &image)
{
    // The top-left pixel is taken as the background, so the count only means something while that
    // corner stays unpainted. On a 500 by 400 image the result lies between 0 and 200000.
    const QRgb background = image.pixel(0, 0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != background ? 1 : 0;
    }
    return count;
}

// The widget is resized to the image's size before drawing, so both refer to the same 500 by 400
// area. The white fill gives inkedPixels a known background.
QImage drawn(ChartWidget &chart)
{
    chart.resize(500, 400);
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.draw(painter);
    // The painter is ended before the image is returned, so all painting on it is finished.
    painter.end();
    return image;
}

// Slice i gets the value i + 1, so no slice is zero; with 3 slices the values are 1, 2 and 3.
std::unique_ptr<PieData> pieWith(int slices)
{
    auto data = std::make_unique<PieData>();
    for (int i = 0; i < slices; ++i)
        data->add(PieSlice(QStringLiteral("slice %1").arg(i), i + 1));
    return data;
}

// Whether hiding a part changes the drawing.
bool partChangesDrawing(void (ColChart::*show)(bool))
{
    // Draws a three-row column chart, switches one part off through the member pointer and
    // compares the whole images. A single differing pixel counts as a change.
    const auto document = documentWithRows(3);
    ColChart chart(document.get(), 1);
    const QImage shown = drawn(chart);
    (chart.*show)(false);
    return drawn(chart) != shown;
}
} // namespace

// Each test of this fixture runs once per row count given at the instantiation below.
class ChartRows : public ::testing::TestWithParam<int> {};

TEST_P(ChartRows, ColumnAndLineChartsDrawWithoutCrashing)
{
    const auto document = documentWithRows(GetParam());
    ColChart columns(document.get(), 1);
    LineChart lines(document.get());
    // Even without rows the titles and the frame are drawn.
    EXPECT_GT(inkedPixels(drawn(columns)), 100);
    EXPECT_GT(inkedPixels(drawn(lines)), 100);
}

TEST_P(ChartRows, PieDrawsWithoutCrashing)
{
    XPieWidget pie(nullptr, {}, pieWith(GetParam()), PieLayout::LegendRight, PieLayout::LabelPercent,
                   PieLayout::GapStrong);
    pie.setTitle(QStringLiteral("Sexes"), QFont());
    // The threshold is lower than for the column and line charts (30 against 100); with zero
    // slices the title alone has to reach it.
    EXPECT_GT(inkedPixels(drawn(pie)), 30);
}

// 0 rows checks drawing with no data at all; 2000 rows checks that a long document still draws.
INSTANTIATE_TEST_SUITE_P(Rows, ChartRows, ::testing::Values(0, 1, 2, 2000));

TEST(ChartPaint, EmptyTickListStillDrawsFrameAndLegend)
{
    DiaData zeros;
    // Every value is zero, so the values span no range, yet readText must still report both rows.
    ASSERT_EQ(zeros.readText(chartfixture::chartText(QStringLiteral("A\tNothing"), {"a\t0", "b\t0"})), 2);
    ColChart columns(&zeros, 1);
    LineChart lines(&zeros);
    EXPECT_GT(inkedPixels(drawn(columns)), 100);
    EXPECT_GT(inkedPixels(drawn(lines)), 100);
}

TEST(ChartPaint, SwitchesHideTheirParts)
{
    using Show = void (ColChart::*)(bool);
    // Each setter is called with false on a fresh chart; a setter that leaves the picture
    // unchanged fails the test.
    for (const Show show : {Show(&ColChart::setGrid), Show(&ColChart::setTitleShown), Show(&ColChart::setSubTitleShown),
                            Show(&ColChart::setLegendShown), Show(&ColChart::setFooterShown),
                            Show(&ColChart::setUnitsShown)})
        EXPECT_TRUE(partChangesDrawing(show));
}

TEST(ChartPaint, ColumnsTakeTheSeriesColours)
{
    DiaData document;
    document.readText(chartfixture::chartText(QStringLiteral("A\tS1\tS2"), {"a\t5\t5"}));
    ColChart columns(&document, 1);
    // With the legend hidden, the colour checks below have to be met by the columns rather than by
    // legend entries.
    columns.setLegendShown(false);
    const QImage image = drawn(columns);
    bool red = false;
    bool green = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only exact colour matches count; anti-aliased edge pixels do not.
            red = red || image.pixel(x, y) == qRgb(255, 0, 0);
            green = green || image.pixel(x, y) == qRgb(0, 170, 0);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
}

TEST(ChartPaint, PrintingIntoAPdfGivesAFilePdfinfoReads)
{
    const auto document = documentWithRows(12);
    ColChart columns(document.get(), 1);
    LineChart lines(document.get());
    XPieWidget pie(nullptr, {}, pieWith(5), PieLayout::LegendLeft, PieLayout::LabelName, PieLayout::GapNone);
    pie.resize(400, 400);
    ChartWidget *charts[] = {&columns, &lines, &pie};
    for (int i = 0; i < 3; ++i) {
        const QString path = testenv::home() + QStringLiteral("/chart%1.pdf").arg(i);
        // A fresh printer per chart writes each chart to its own PDF in the test home, named
        // chart0 to chart2.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        charts[i]->printTo(printer);
        // The streamed index tells which chart failed.
        EXPECT_EQ(pdftools::pageCount(path), 1) << i;
        EXPECT_EQ(pdftools::pageSizeName(path), QStringLiteral("A4")) << i;
    }
    // Only the column chart's PDF is searched. "Income" is its first series name, so that name
    // must be extractable as text.
    const QString text = pdftools::pageText(testenv::home() + QStringLiteral("/chart0.pdf"), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Income"))) << qPrintable(text);
}

TEST(PieWidget, KeepsItsSizeAndPaintsInTheCentredSquare)
{
    XPieWidget pie(nullptr, {}, pieWith(3), PieLayout::LegendNone, PieLayout::LabelNone, PieLayout::GapNone);
    pie.resize(400, 300);
    pie.show();
    // show() must not change the size set by resize().
    EXPECT_EQ(pie.size(), QSize(400, 300));
    // At 400 by 300 the centred square is 300 wide and starts at x = 50 ((400 - 300) / 2). So the
    // pie must lie within columns 50 to 349, and the title starts at 50 as well.
    EXPECT_GE(pie.geometry().pie.left(), 50);
    EXPECT_LE(pie.geometry().pie.right(), 349);
    EXPECT_EQ(pie.geometry().title.left(), 50);
}

TEST(PieWidget, LegendBesideThePieSwitchesLabelsToRatios)
{
    XPieWidget pie(nullptr, {}, pieWith(3), PieLayout::LegendNone, PieLayout::LabelNone, PieLayout::GapNone);
    pie.legendsAlignFlag(PieLayout::LegendRight);
    EXPECT_EQ(pie.flags() & PieLayout::legendBits, PieLayout::LegendRight);
    // Moving the legend beside the pie also turns the ratio label on, although no label was chosen
    // at construction.
    EXPECT_TRUE(pie.flags() & PieLayout::LabelRatio);
    pie.showFlag(PieLayout::LabelPercent);
    EXPECT_EQ(pie.flags() & PieLayout::labelBits, PieLayout::LabelPercent);
    pie.explodeFlag(PieLayout::GapMedium);
    EXPECT_EQ(pie.flags() & PieLayout::gapBits, PieLayout::GapMedium);
    pie.legendsAlignFlag(PieLayout::LegendNone);
    EXPECT_EQ(pie.flags() & PieLayout::legendBits, PieLayout::LegendNone);
    // Removing the legend again leaves the label part as last set, here percent.
    EXPECT_EQ(pie.flags() & PieLayout::labelBits, PieLayout::LabelPercent);
}
