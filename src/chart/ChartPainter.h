#pragma once

#include "AxisScale.h"
#include "ChartFrame.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class ChartPalette;
class DiaData;
class QPainter;

// Lays a chart out on a painter and draws its frame: titles, legend and value
// axis. The line and column charts make one for each paint.
class ChartPainter
{
public:
    enum Part {
        TitlePart = 1,
        SubTitlePart = 2, // also the value axis
        LegendPart = 4,
        FooterPart = 8,
        XLabelsPart = 16,
        PlotPart = 32,
        VerticalGridPart = 64,
        XAxisPart = 128,
        AllParts = 255,
    };

    ChartPainter(const DiaData &document, QPainter &painter, ChartPalette &palette);
    virtual ~ChartPainter() = default;

    virtual void paint(int flags);
    virtual void layout();
    virtual void drawPlot() {}
    virtual void drawXLabels();

    QRect plotRect() const { return m_frame.plot; }
    const ChartFrame &frame() const { return m_frame; }
    const AxisScale &scale() const { return m_scale; }

    void drawTitle();
    void drawSubTitle();
    void drawFooter();
    void drawLegend();
    virtual void drawYAxis();

protected:
    virtual void drawLegendMark(const QRect &mark, const QColor &color);
    void drawCentred(const QRect &rect, const QFont &font, const QString &text);
    void drawCaptions(bool shown);
    // Row labels in the x-axis font, one per cell: shortened to fit across it,
    // or one character per line upwards from the plot's bottom.
    void drawRowLabels(const QList<QRect> &cells, bool horizontal);
    QSize viewportSize() const;

    const DiaData &m_document;
    QPainter &m_painter;
    ChartPalette &m_palette;
    ChartFrame m_frame;
    AxisScale m_scale;
};
