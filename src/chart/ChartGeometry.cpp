/*
 * Converts chart values into pixel positions in the plot rectangle. depth gives a value's share of
 * the plot height from the top, and bars and point scale that share by the plot's top and height.
 * The scale must have ticks before depth is used.
 */
#include "ChartGeometry.h"

#include "ChartModel.h"

#include <cmath>

double ChartGeometry::depth(const AxisScale &scale, double value)
{
    const QList<double> ticks = scale.ticks();
    const double first = ticks.first();
    const double last = ticks.last();
    const double range = std::fabs(first) + last;
    // With ticks -20 to 40 the range is 60. A value of 10 lies 30/60 down; -10 lies 10/60 below
    // the zero line at 2/3, so 5/6 down.
    if (value >= 0.0)
        return (last - value) / range;
    return std::fabs(value) / range + scale.zeroFraction();
}

QList<ChartGeometry::GridLine> ChartGeometry::gridLines(const QRect &plot, const AxisScale &scale)
{
    QList<GridLine> lines;
    for (const double tick : scale.ticks())
        lines.append({tick, int((1.0 - scale.fraction(tick)) * plot.height() + plot.top())});
    return lines;
}

QList<ChartGeometry::Bar> ChartGeometry::bars(const QRect &plot, const AxisScale &scale, const ChartModel &model)
{
    const int rows = model.rowCount();
    const int series = model.seriesCount();
    const int columns = rows * series;
    QList<Bar> result;
    if (columns == 0 || !scale.hasTicks())
        return result;

    // 5 % of the plot width between groups; shrink gap and slot together
    // until every group fits.
    const double plotWidth = plot.width();
    // Example: 3 rows, 2 series and 600 px give a gap of 2/6 · 600 · 0.05 = 10 and a slot of 580/6
    // ≈ 96.7. Since 3 · 10 + 6 · 96.7 = 610 exceeds 600, both shrink by 0.01 per pass.
    double gap = double(series) / columns * plotWidth * 0.05;
    double slot = (plotWidth - series * gap) / columns;
    while (rows * gap + columns * slot > plotWidth && gap > 0.0 && slot > 0.0) {
        gap -= 0.01;
        slot -= 0.01;
    }
    gap = qMax(gap, 0.0);
    slot = qMax(slot, 0.0);

    // A column is half a slot wide and starts a quarter slot in, so it is centred in its slot.
    const int width = int(slot / 2);
    const double x0 = plot.left() + int(slot) / 4;
    const int start = int(x0 + gap / 2);
    const int zeroY = int(plot.top() + plot.height() * scale.zeroFraction());
    result.reserve(columns);
    for (int row = 0; row < rows; ++row) {
        for (int s = 0; s < series; ++s) {
            const int k = row * series + s;
            const int left = int(start + k * slot + row * gap);
            const double value = model.value(s, row);
            const int y = int(plot.top() + depth(scale, value) * plot.height());
            // A positive column runs from its value down to the zero line, and a negative one from
            // the zero line down to its value.
            const int top = value > 0.0 ? y : zeroY;
            const int bottom = value < 0.0 ? y : zeroY;
            result.append({row, s, QRect(QPoint(left, top), QPoint(left + width - 1, bottom))});
        }
    }
    return result;
}

int ChartGeometry::pointSpacing(int plotWidth, int rows)
{
    if (rows < 2)
        return 0;
    // Example: 500 px and 4 rows give 166, rounded up to 167 because 3 · 166 = 498 falls short.
    int spacing = plotWidth / (rows - 1);
    if ((rows - 1) * spacing < plotWidth)
        ++spacing;
    return spacing;
}

QPoint ChartGeometry::point(const QRect &plot, const AxisScale &scale, int row, double value, int spacing)
{
    const double y = plot.top() + depth(scale, value) * plot.height();
    return QPoint(plot.left() + row * spacing, int(std::floor(y + 0.5)));
}
