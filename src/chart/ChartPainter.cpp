/*
 * Paints a chart document through a QPainter. The constructor builds the value axis from the
 * document's smallest and largest value. paint lays out the frame from the viewport and then draws
 * the parts chosen by its flag bits. Steps that change the font restore the painter's previous
 * one, and the legend also restores the brush. The palette is reset around the legend so its
 * colours start from the first one.
 */
#include "ChartPainter.h"

#include "ChartLayout.h"
#include "ChartPalette.h"
#include "DiaData.h"
#include "MarkerPainter.h"

#include <QFontMetrics>
#include <QPainter>

// The axis is built once here, so later changes to the document's values do not move it.
ChartPainter::ChartPainter(const DiaData &document, QPainter &painter, ChartPalette &palette)
    : m_document(document), m_painter(painter), m_palette(palette),
      m_scale(document.minValue(), document.maxValue())
{
}

QSize ChartPainter::viewportSize() const
{
    return m_painter.viewport().size();
}

void ChartPainter::paint(int flags)
{
    // layout fills m_frame first, because every draw step reads its rectangles from it.
    layout();
    if (flags & TitlePart)
        drawTitle();
    if (flags & SubTitlePart)
        drawSubTitle();
    if (flags & FooterPart)
        drawFooter();
    if (flags & SubTitlePart)
        drawYAxis();
    if (flags & LegendPart)
        drawLegend();
    if (flags & XLabelsPart)
        drawXLabels();
    if (flags & PlotPart)
        drawPlot();
}

void ChartPainter::layout()
{
    // Every call uses the fixed base frame, whatever parts the flags leave out.
    m_frame = ChartLayout::base(viewportSize());
}

void ChartPainter::drawCentred(const QRect &rect, const QFont &font, const QString &text)
{
    const QFont kept = m_painter.font();
    m_painter.setFont(font);
    m_painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, text);
    m_painter.setFont(kept);
}

void ChartPainter::drawTitle()
{
    drawCentred(m_frame.title, m_document.titleFont(), m_document.title());
}

void ChartPainter::drawSubTitle()
{
    drawCentred(m_frame.subTitle, m_document.subTitleFont(), m_document.subTitle());
}

void ChartPainter::drawFooter()
{
    drawCentred(m_frame.footer, m_document.footerFont(), m_document.footer());
}

void ChartPainter::drawLegendMark(const QRect &mark, const QColor &color)
{
    MarkerPainter(mark.center().x(), mark.center().y(), color).draw(m_painter);
}

void ChartPainter::drawLegend()
{
    // Reset before drawing so the first series gets the palette's first colour, and again
    // afterwards so later drawing starts from it.
    m_palette.reset();
    const QFont keptFont = m_painter.font();
    const QBrush keptBrush = m_painter.brush();
    m_painter.setFont(m_document.legendFont());
    // Metrics built for the painter's device measure text widths at that device's resolution.
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    const auto measure = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };

    const QList<ChartLayout::LegendEntry> entries = ChartLayout::legendEntries(m_frame.legend, m_document.seriesCount());
    for (int s = 0; s < entries.size(); ++s) {
        const ChartLayout::LegendEntry &entry = entries.at(s);
        drawLegendMark(entry.mark, m_palette.next());
        const QString name = ChartLayout::fitText(m_document.seriesName(s), entry.text.width(), measure);
        m_painter.drawText(entry.text, Qt::AlignLeft | Qt::AlignVCenter, name);
    }
    m_painter.setFont(keptFont);
    m_painter.setBrush(keptBrush);
    m_palette.reset();
}

void ChartPainter::drawYAxis()
{
    const QRect &area = m_frame.valueAxis;
    const int x = ChartLayout::valueAxisX(area);
    m_painter.drawLine(x, area.bottom(), x, area.top());
    for (const ChartLayout::Tick &tick : ChartLayout::valueTicks(area, m_scale)) {
        m_painter.drawLine(x - 5, tick.y, x + 5, tick.y);
        m_painter.drawText(tick.label, Qt::AlignRight | Qt::AlignVCenter, m_scale.tickLabel(tick.value));
    }
}

void ChartPainter::drawXLabels()
{
    const int rows = m_document.rowCount();
    if (rows == 0)
        return;
    const QFont kept = m_painter.font();
    m_painter.setFont(m_document.xAxisFont());
    const QRect &area = m_frame.categoryAxis;
    // With several rows each cell is the width divided by rows minus one: 480 px and 5 rows give
    // 120 px cells starting at 0, 120, 240, 360 and 480. A single row takes the whole width.
    const int width = rows > 1 ? area.width() / (rows - 1) : area.width();
    for (int r = 0; r < rows; ++r)
        m_painter.drawText(QRect(area.left() + r * width, area.top(), width, area.height()), Qt::AlignCenter,
                           m_document.rowLabel(r));
    m_painter.setFont(kept);
}

void ChartPainter::drawCaptions(bool shown)
{
    const QFont kept = m_painter.font();
    m_painter.setFont(m_document.unitFont());
    if (shown) {
        m_painter.drawText(m_frame.categoryCaption, Qt::AlignCenter, m_document.xAxisName());
        m_painter.drawText(m_frame.valueCaption, Qt::AlignRight | Qt::AlignHCenter, m_document.xAxisUnit());
    }
    m_painter.setFont(kept);
}

void ChartPainter::drawRowLabels(const QList<QRect> &cells, bool horizontal)
{
    const QFont kept = m_painter.font();
    m_painter.setFont(m_document.xAxisFont());
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    // Horizontal labels are cut to their cell width by measured text, and vertical ones by
    // character count.
    if (horizontal) {
        const auto measure = [&metrics](const QString &text) { return metrics.horizontalAdvance(text); };
        for (int r = 0; r < cells.size(); ++r)
            m_painter.drawText(cells.at(r), Qt::AlignCenter,
                               ChartLayout::fitText(m_document.rowLabel(r), cells.at(r).width(), measure));
    } else {
        const int lineHeight = qMax(metrics.height(), 1);
        // qMax keeps a zero line height out of the division. At a 13 px line height and a 260 px
        // plot, labels keep at most 20 characters.
        const int maxCharacters = m_frame.plot.height() / lineHeight;
        for (int r = 0; r < cells.size(); ++r) {
            const QString label = ChartLayout::fitLength(m_document.rowLabel(r), maxCharacters);
            int bottom = m_frame.plot.bottom();
            // Characters are drawn from the last one upward, each centred in a band two line
            // heights tall starting at the plot's bottom, so the label reads downward and ends at
            // the plot bottom.
            for (qsizetype c = label.size() - 1; c >= 0; --c) {
                const QRect band(cells.at(r).left(), bottom - 2 * lineHeight + 1, cells.at(r).width(), 2 * lineHeight);
                m_painter.drawText(band, Qt::AlignCenter, QString(label.at(c)));
                bottom -= 2 * lineHeight;
            }
        }
    }
    m_painter.setFont(kept);
}
