#pragma once

#include "ChartPainter.h"

// The line chart's frame: a category axis with a tick per row, grid lines and
// its own layout, and the lines of the series drawn over it.
class LinePainter : public ChartPainter
{
public:
    struct Switches
    {
        bool horizontalGrid = true;
        bool verticalGrid = true;
        FrameParts parts;
        bool captions = true;
        bool horizontalLabels = true;
    };

    LinePainter(const DiaData &document, QPainter &painter, ChartPalette &palette, const Switches &switches);

    void paint(int flags) override;
    void layout() override;
    void drawPlot() override; // the horizontal grid
    void drawXLabels() override;
    virtual void drawVerticalGrid();
    virtual void drawXAxis();

    // One polyline per series with a marker at every point.
    void drawSeries();
    int lastTickX() const { return m_lastTickX; }

private:
    int spacing() const;

    Switches m_switches;
    int m_lastTickX = 0;
};
