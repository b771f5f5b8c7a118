/*
 * Draws a column chart in one pass. layout() fills the frame from the viewport and the parts asked
 * for, then each part draws into its rectangle. The plot is drawn before the grid, so grid lines
 * lie over the columns. The switches copied at construction decide which parts appear, not the
 * paint flags.
 */
#include "ColPainter.h"

#include "ChartGeometry.h"
#include "ChartLayout.h"
#include "ChartPalette.h"
#include "DiaData.h"

#include <QPainter>

ColPainter::ColPainter(const DiaData &document, QPainter &painter, ChartPalette &palette, const Switches &switches)
    : ChartPainter(document, painter, palette), m_switches(switches)
{
}

void ColPainter::paint(int flags)
{
    Q_UNUSED(flags);
    // Layout must come first, because every draw below reads m_frame.
    layout();
    if (m_switches.parts.title)
        drawTitle();
    if (m_switches.parts.subTitle)
        drawSubTitle();
    if (m_switches.parts.footer)
        drawFooter();
    if (m_switches.parts.legend)
        drawLegend();
    drawPlot();
    drawGrid();
    drawYAxis();
    if (m_switches.xAxis)
        drawXLabels();
}

void ColPainter::layout()
{
    m_frame = ChartLayout::column(viewportSize(), m_switches.parts);
}

void ColPainter::drawLegendMark(const QRect &mark, const QColor &color)
{
    m_painter.setBrush(QBrush(color, Qt::SolidPattern));
    m_painter.drawRect(mark);
}

void ColPainter::drawPlot()
{
    m_palette.reset();
    int row = -1;
    for (const ChartGeometry::Bar &bar : ChartGeometry::bars(m_frame.plot, m_scale, m_document)) {
        // Each group starts again at the first colour, so a series keeps its colour.
        if (bar.row != row) {
            m_palette.reset();
            row = bar.row;
        }
        // A bar too narrow to show still takes its colour, so the later series in the group keep
        // theirs.
        const QColor color = m_palette.next();
        if (bar.rect.width() > 0)
            m_painter.fillRect(bar.rect, color);
    }
}

void ColPainter::drawGrid()
{
    const QPen kept = m_painter.pen();
    for (const ChartGeometry::GridLine &line : ChartGeometry::gridLines(m_frame.plot, m_scale)) {
        // The zero line (tick 0) is drawn solid even with the grid off. Other ticks are drawn
        // dash-dot, and only when the grid is on.
        if (line.tick != 0.0 && !m_switches.grid)
            continue;
        QPen pen = kept;
        pen.setStyle(line.tick == 0.0 ? Qt::SolidLine : Qt::DashDotLine);
        m_painter.setPen(pen);
        m_painter.drawLine(m_frame.plot.left(), line.y, m_frame.plot.right(), line.y);
    }
    m_painter.setPen(kept);
}

void ColPainter::drawYAxis()
{
    const QFont kept = m_painter.font();
    // The y-axis font is set only around the base drawing and restored afterwards, so the caller's
    // painter font is unchanged.
    m_painter.setFont(m_document.yAxisFont());
    ChartPainter::drawYAxis();
    m_painter.setFont(kept);
}

void ColPainter::drawXLabels()
{
    drawRowLabels(ChartLayout::cells(m_frame.categoryAxis, m_document.rowCount(), false), m_switches.horizontalLabels);
    drawCaptions(m_switches.captions);
}
