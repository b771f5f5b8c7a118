#pragma once

#include "AxisScale.h"

#include <QList>
#include <QPoint>
#include <QRect>

class ChartModel;

// Where values land in the plot of the column and line charts. A scale
// without ticks places nothing.
class ChartGeometry
{
public:
    struct Bar
    {
        int row;
        int series;
        QRect rect;
    };
    struct GridLine
    {
        double tick;
        int y;
    };

    // Distance of a value from the plot's top, as a share of the plot height.
    static double depth(const AxisScale &scale, double value);
    static QList<GridLine> gridLines(const QRect &plot, const AxisScale &scale);

    // One column per row and series, grouped by row.
    static QList<Bar> bars(const QRect &plot, const AxisScale &scale, const ChartModel &model);

    // The distance of the line chart's points, rounded up so the rows fill the plot.
    static int pointSpacing(int plotWidth, int rows);
    static QPoint point(const QRect &plot, const AxisScale &scale, int row, double value, int spacing);
};
