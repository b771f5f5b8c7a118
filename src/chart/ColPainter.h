#pragma once

#include "ChartPainter.h"

// The column chart's frame and columns: a legend of filled boxes, a zero line
// always and grid lines when asked, row labels under the plot.
class ColPainter : public ChartPainter
{
public:
    struct Switches
    {
        bool grid = true;
        FrameParts parts;
        bool captions = true;
        bool horizontalLabels = true;
        bool xAxis = true; // row labels and captions
    };

    ColPainter(const DiaData &document, QPainter &painter, ChartPalette &palette, const Switches &switches);

    void paint(int flags) override;
    void layout() override;
    void drawPlot() override; // the columns
    void drawXLabels() override;
    void drawYAxis() override;
    void drawGrid();

protected:
    void drawLegendMark(const QRect &mark, const QColor &color) override;

private:
    Switches m_switches;
};
