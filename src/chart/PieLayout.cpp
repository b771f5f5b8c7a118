/*
 * Lays out the pie chart in a square whose side is the smaller widget dimension, centred in the
 * widget. Rectangles are first computed as fractions of that side in square coordinates and then
 * shifted by the square's origin. Exploded segments move outward along their bisector by a
 * fraction of the radius. Label bands run along the bisector and are turned round in the left
 * half. Legend rows stack two line heights apart.
 */
#include "PieLayout.h"

#include "PieData.h"

#include <cmath>

namespace {
QRect pieSpan(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

PieLayout::Geometry PieLayout::layout(QSize widget, int flags, const QRect &previousLegend)
{
    const int side = qMin(widget.width(), widget.height());
    // For example, a 500x300 widget gives a side of 300 and an origin of (100,0).
    const QPoint origin((widget.width() - side) / 2, (widget.height() - side) / 2);
    const int w = side - 1;
    const int h = side - 1;

    Geometry g;
    g.title = pieSpan(0, 0, w - 1, 3 * h / 40 - 1);
    g.subTitle = pieSpan(0, 3 * h / 40, w - 1, 2 * (3 * h / 40) - 1);
    g.footer = pieSpan(0, 9 * h / 10, w - 1, 9 * h / 10 + 3 * h / 40 - 1);
    // The previous legend is in widget coordinates; moving it into square coordinates lets the
    // shared translate below bring it back to the same place.
    g.legend = previousLegend.translated(-origin);
    if (flags & LegendRight) {
        // With a side of 401 (w = 400), the pie is at (20,80) with size 260x260 and the legend is
        // at (300,80) with a width of 5*401/20 = 100.
        g.pie = QRect(2 * w / 40, 8 * h / 40, 26 * w / 40, 26 * h / 40);
        g.legend = QRect(15 * w / 20, 4 * h / 20, 5 * (w + 1) / 20, 12 * h / 20);
    } else if (flags & LegendLeft) {
        g.pie = QRect(6 * w / 20, 8 * h / 40, 26 * w / 40, 26 * h / 40);
        g.legend = QRect(w / 20, 2 * h / 10, 5 * w / 20, 6 * h / 10);
    } else {
        g.pie = QRect(6 * w / 40, 7 * h / 40, 14 * w / 20, 14 * h / 20);
    }
    g.radius = g.pie.width() / 2;
    // The legend title sits directly above the legend and is a tenth of its height; with no legend
    // shown, it follows the kept previous legend.
    const int titleHeight = g.legend.height() / 10;
    g.legendTitle = QRect(g.legend.left(), g.legend.top() - titleHeight, g.legend.width(), titleHeight);

    for (QRect *rect : {&g.title, &g.subTitle, &g.footer, &g.pie, &g.legend, &g.legendTitle})
        rect->translate(origin);
    g.centre = QPoint(g.pie.left() + g.pie.width() / 2, g.pie.top() + g.pie.height() / 2);
    return g;
}

double PieLayout::gapFactor(int flags)
{
    // Gap bits are tested from smallest to largest, so the smallest set bit wins; GapNone or no
    // gap bit gives 0.
    if (flags & GapSmall)
        return 0.01;
    if (flags & GapMedium)
        return 0.03;
    if (flags & GapStrong)
        return 0.05;
    return 0.0;
}

QPoint PieLayout::gapOffset(const PieData &data, int slice, int radius, int flags)
{
    const double gap = gapFactor(flags) * radius;
    const int middle = data.spanAngle(slice) / 2 + data.startAngle(slice);
    // Sixteenths of a degree become degrees (0.0625 each) and then radians for std::cos and
    // std::sin.
    const double angle = middle * 0.0625 * 0.017453292519444445;
    // With radius 100 and GapMedium, the gap is 3, so a segment bisected at 0 degrees moves by
    // (3,0).
    return QPoint(int(gap * std::cos(angle)), int(gap * std::sin(angle)));
}

PieLayout::LabelBand PieLayout::labelBand(const PieData &data, int slice, int radius, QPoint offset)
{
    // The bisector of the segment, counted counter-clockwise from three o'clock.
    const double rotation = -(data.startAngle(slice) / 16.0 + data.spanAngle(slice) / 32.0);
    // Only the horizontal size of the explode offset pushes the band out from the centre.
    const int shift = std::abs(offset.x());
    // A bisector pointing into the left half would put the text upside down.
    const bool flipped = rotation < -90.0 && rotation >= -270.0;
    // The band is 20 pixels tall, centred on the rotated axis and one radius long. A flipped band
    // lies on the negative side, so it reads upright after the half turn. A half-circle segment
    // starting at 0 gives a rotation of -90, which is not flipped.
    const QRect band = flipped ? QRect(-shift - radius, -10, radius, 20) : QRect(shift, -10, radius, 20);
    return {rotation, flipped, band};
}

QList<PieLayout::LegendRow> PieLayout::legendRows(const Geometry &geometry, int count, int lineHeight)
{
    const QRect &legend = geometry.legend;
    const int h = lineHeight;
    QList<LegendRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Boxes start below the legend title and texts start at the legend top; each row is
        // 2*lineHeight below the one before, so with a line height of 10 the third row is 40
        // lower.
        const QRect box(legend.left(), geometry.legendTitle.bottom() + 2 * h * i, h, h);
        const int textLeft = legend.left() + h + legend.width() / 10;
        rows.append({box, QRect(textLeft, legend.top() + 2 * h * i, legend.width() - h - 4, h)});
    }
    return rows;
}
