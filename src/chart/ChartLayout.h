#pragma once

#include "AxisScale.h"
#include "ChartFrame.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

// The frame geometry of the line and column charts, worked out from the
// viewport size alone so that it needs no fonts.
class ChartLayout
{
public:
    struct LegendEntry
    {
        QRect mark;
        QRect text;
    };
    struct Tick
    {
        double value;
        int y;
        QRect label;
    };
    using Measure = std::function<int(const QString &)>;

    // Title band on top, value axis, plot and legend across the middle.
    static ChartFrame base(QSize viewport);
    static ChartFrame column(QSize viewport, FrameParts parts);
    // The row count places the line chart's row labels half a step around the plot.
    static ChartFrame line(QSize viewport, FrameParts parts, int rows);

    static QList<LegendEntry> legendEntries(const QRect &legend, int series);
    static int valueAxisX(const QRect &area);
    static QList<Tick> valueTicks(const QRect &area, const AxisScale &scale);
    // Cells of equal width side by side; roundUp widens them by a pixel when
    // the whole width is not used.
    static QList<QRect> cells(const QRect &area, int count, bool roundUp);

    // A text too wide loses characters until it fits, then one more for the ".".
    static QString fitText(const QString &text, int width, const Measure &measure);
    static QString fitLength(const QString &text, int maxCharacters);

private:
    static void placeMiddle(ChartFrame &frame, QSize viewport, FrameParts parts);
};
