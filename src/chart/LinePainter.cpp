/*
 * Paints the line chart. layout computes the frame rectangles once per paint, and each draw step
 * then uses them. The category axis has one tick per row, spaced evenly across the plot. The axis
 * drawing also records the last tick's x, which the horizontal grid uses to end its lines.
 * drawSeries connects the points of each series segment by segment and places one marker on every
 * point.
 */
#include "LinePainter.h"

#include "ChartGeometry.h"
#include "ChartLayout.h"
#include "ChartPalette.h"
#include "DiaData.h"
#include "MarkerPainter.h"

#include <QPainter>

LinePainter::LinePainter(const DiaData &document, QPainter &painter, ChartPalette &palette, const Switches &switches)
    : ChartPainter(document, painter, palette), m_switches(switches)
{
}

int LinePainter::spacing() const
{
    // The spacing depends on both the plot width and the row count, so it changes with the window
    // size and can be 0 or less.
    return ChartGeometry::pointSpacing(m_frame.plot.width(), m_document.rowCount());
}

void LinePainter::paint(int flags)
{
    // Every step below reads m_frame, so the layout has to come first.
    layout();
    if ((flags & TitlePart) && m_switches.parts.title)
        drawTitle();
    if ((flags & SubTitlePart) && m_switches.parts.subTitle)
        drawSubTitle();
    if ((flags & FooterPart) && m_switches.parts.footer)
        drawFooter();
    if (flags & SubTitlePart)
        drawYAxis();
    if ((flags & LegendPart) && m_switches.parts.legend)
        drawLegend();
    if (flags & XLabelsPart)
        drawXLabels();
    // Drawn before the grid, since drawPlot reads the last tick that this call records.
    if (flags & XAxisPart)
        drawXAxis();
    if ((flags & PlotPart) && m_switches.horizontalGrid)
        drawPlot();
    if ((flags & VerticalGridPart) && m_switches.verticalGrid)
        drawVerticalGrid();
}

void LinePainter::layout()
{
    m_frame = ChartLayout::line(viewportSize(), m_switches.parts, m_document.rowCount());
}

void LinePainter::drawXLabels()
{
    // One row has no distance between points: it gets no labels.
    const int rows = m_document.rowCount();
    if (rows >= 2)
        drawRowLabels(ChartLayout::cells(m_frame.categoryLabels, rows, true), m_switches.horizontalLabels);
}

void LinePainter::drawXAxis()
{
    const int rows = m_document.rowCount();
    const int d = spacing();
    // Example: with the plot left at 50, a spacing of 40 and three rows, the ticks stand at 50, 90
    // and 130, and the axis line runs from 50 to 130.
    const int middle = m_frame.categoryAxis.top() + m_frame.categoryAxis.height() / 2;
    const int left = m_frame.plot.left();
    // With a spacing of 0 or less, no tick is drawn, and m_lastTickX keeps its earlier value.
    for (int r = 0; r < rows && d > 0; ++r) {
        m_lastTickX = left + r * d;
        m_painter.drawLine(m_lastTickX, middle - 5, m_lastTickX, middle + 5);
    }
    // The axis line is drawn only once a tick has set an end point.
    if (m_lastTickX > 0)
        m_painter.drawLine(left, middle, m_lastTickX, middle);
    drawCaptions(m_switches.captions);
}

void LinePainter::drawPlot()
{
    const QPen kept = m_painter.pen();
    // The grid lines end at the last tick when there is one, and at the plot's right edge
    // otherwise.
    const int right = m_lastTickX > 0 ? m_lastTickX : m_frame.plot.right();
    for (const ChartGeometry::GridLine &line : ChartGeometry::gridLines(m_frame.plot, m_scale)) {
        QPen pen = kept;
        // The zero line is solid so that it stands out from the dash-dot value lines.
        pen.setStyle(line.tick == 0.0 ? Qt::SolidLine : Qt::DashDotLine);
        m_painter.setPen(pen);
        m_painter.drawLine(m_frame.plot.left(), line.y, right, line.y);
    }
    // The painter's pen is restored so the steps after this one draw with the caller's pen.
    m_painter.setPen(kept);
}

void LinePainter::drawVerticalGrid()
{
    const int d = spacing();
    // A spacing of 0 or less would put every line at the plot's left edge, so no line is drawn at
    // all.
    if (d <= 0)
        return;
    const QPen kept = m_painter.pen();
    QPen pen = kept;
    pen.setStyle(Qt::DotLine);
    m_painter.setPen(pen);
    for (int r = 0; r < m_document.rowCount(); ++r) {
        const int x = m_frame.plot.left() + r * d;
        m_painter.drawLine(x, m_frame.plot.top(), x, m_frame.plot.bottom());
    }
    m_painter.setPen(kept);
}

void LinePainter::drawSeries()
{
    const int rows = m_document.rowCount();
    const int d = spacing();
    // Lines need two points and a scale to place them on, so one row or a scale without ticks
    // draws nothing.
    if (rows < 2 || !m_scale.hasTicks())
        return;
    const QPen kept = m_painter.pen();
    const auto pointAt = [&](int series, int row) {
        return ChartGeometry::point(m_frame.plot, m_scale, row, m_document.value(series, row), d);
    };
    // c is the segment from row c-1 to row c, drawn for all series before the next segment.
    for (int c = 1; c < rows; ++c) {
        // The palette restarts for each segment, so series s takes the same colour in every
        // segment.
        m_palette.reset();
        m_painter.setPen(QPen(m_palette.next(), 0));
        for (int s = 0; s < m_document.seriesCount(); ++s) {
            const QPoint from = pointAt(s, c - 1);
            const QPoint to = pointAt(s, c);
            m_painter.drawLine(from, to);
            // The first point gets its marker only on the first segment. After that, each segment
            // marks its end point, so every point is marked exactly once.
            if (c == 1)
                MarkerPainter(from.x(), from.y(), m_palette.current()).draw(m_painter);
            MarkerPainter(to.x(), to.y(), m_palette.current()).draw(m_painter);
            // Switched after the marker, which used the current colour, so the next series starts
            // with the next colour.
            m_painter.setPen(QPen(m_palette.next(), 0));
        }
    }
    m_painter.setPen(kept);
}
