/*
 * Divides the viewport into frame rectangles by fixed twentieths and fortieths of its size. column
 * and line both start from placeMiddle, which sizes the bands, value axis, plot and legend by the
 * parts shown. Each then adds its own category rectangles under the plot. The remaining functions
 * split these rectangles into legend entries, tick labels and cells, and shorten texts.
 */
#include "ChartLayout.h"

namespace {
// Takes inclusive corner coordinates, unlike the QRect(x, y, w, h) form also used here.
QRect span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

ChartFrame ChartLayout::base(QSize viewport)
{
    const int w = viewport.width();
    const int h = viewport.height();
    ChartFrame frame;
    // For 800 × 400 the title covers rows 0 to 29 and the plot spans x 160 to 639 and y 60 to 319.
    // The legend starts at x 640, and the category axis fills y 320 to 379.
    frame.title = span(0, 0, w - 1, 3 * h / 40 - 1);
    frame.subTitle = QRect(0, 3 * h / 40, w, h / 20);
    frame.footer = QRect(0, 19 * h / 20, w, h / 20);
    const int top = 3 * h / 20;
    const int height = 13 * h / 20;
    frame.valueAxis = span(0, top, 4 * w / 20 - 1, top + height - 1);
    frame.plot = span(4 * w / 20, top, 16 * w / 20 - 1, top + height - 1);
    frame.legend = span(16 * w / 20, top, w - 1, top + height - 1);
    frame.categoryAxis = span(frame.plot.left(), frame.plot.bottom() + 1, frame.plot.right(), frame.footer.top() - 1);
    return frame;
}

void ChartLayout::placeMiddle(ChartFrame &frame, QSize viewport, FrameParts parts)
{
    const int w = viewport.width();
    const int h = viewport.height();
    int top = h / 40;
    int plotHeight = 16 * h / 20;
    int subTitleTop = 3 * h / 40;
    // At height 400 the plot starts at 60 and is 260 tall with both title bands, at 30 and 280
    // tall with one, and at 10 and 320 tall with none. A hidden footer adds 40.
    if (parts.title && parts.subTitle) {
        top = 3 * h / 20;
        plotHeight = 13 * h / 20;
    } else if (parts.title || parts.subTitle) {
        top = 3 * h / 40;
        plotHeight = 14 * h / 20;
        if (!parts.title)
            subTitleTop = 0;
    }
    if (!parts.footer)
        plotHeight += 2 * h / 20;
    // A hidden legend widens the plot from 12 to 15 twentieths; the legend rectangle still starts
    // at 17 twentieths.
    const int plotWidth = parts.legend ? 12 * w / 20 : 15 * w / 20;

    frame.title = span(0, 0, w - 1, 3 * h / 40 - 1);
    frame.subTitle = QRect(0, subTitleTop, w, h / 20);
    frame.footer = QRect(0, 19 * h / 20, w, h / 20);
    frame.valueAxis = span(0, top, 4 * w / 20 - 1, top + plotHeight - 1);
    frame.plot = QRect(4 * w / 20, top, plotWidth, plotHeight);
    frame.legend = QRect(17 * w / 20, top, 3 * w / 20, plotHeight);
    // The unit caption takes the left half of the value axis, 10 px below the plot's top.
    frame.valueCaption = span(0, top + 10, frame.valueAxis.width() / 2 - 1, top + 10 + h / 20 - 1);
}

ChartFrame ChartLayout::column(QSize viewport, FrameParts parts)
{
    ChartFrame frame;
    placeMiddle(frame, viewport, parts);
    const int h = viewport.height();
    frame.categoryAxis = QRect(frame.plot.left(), frame.plot.bottom() + 1, frame.plot.width(), h / 10);
    frame.categoryCaption = span(frame.categoryAxis.right() - 40, frame.categoryAxis.bottom(), viewport.width() - 12,
                                 frame.categoryAxis.bottom() + h / 20 - 1);
    return frame;
}

ChartFrame ChartLayout::line(QSize viewport, FrameParts parts, int rows)
{
    ChartFrame frame;
    placeMiddle(frame, viewport, parts);
    const int h = viewport.height();
    const int step = rows > 1 ? frame.plot.width() / (rows - 1) : 0;
    // Example: a plot 480 wide with 5 rows gives a step of 120. The labels then run from 60 px
    // left of the plot to 60 px past its right edge, 30 px below it.
    frame.categoryLabels = QRect(frame.plot.left() - step / 2, frame.plot.bottom() + 30, frame.plot.width() + step, h / 20);
    frame.categoryAxis = QRect(frame.plot.left(), frame.plot.bottom(), frame.plot.width(), 20);
    frame.categoryCaption = span(frame.categoryLabels.right() - 40, frame.categoryLabels.bottom(),
                                 viewport.width() - 12, frame.categoryLabels.bottom() + h / 20 - 1);
    return frame;
}

QList<ChartLayout::LegendEntry> ChartLayout::legendEntries(const QRect &legend, int series)
{
    // Up to 9 series get a tenth of the legend height each, while more series share the whole
    // height. Each entry sits 5 px below the previous one.
    const int entryHeight = series > 9 ? legend.height() / series : legend.height() / 10;
    QRect mark(legend.left() + legend.width() / 20, legend.top(), legend.width() / 10, entryHeight);
    QRect text(mark.right() + 1 + legend.width() / 10, legend.top(), 16 * legend.width() / 20, entryHeight);
    QList<LegendEntry> entries;
    entries.reserve(series);
    for (int i = 0; i < series; ++i) {
        entries.append({mark, text});
        mark.translate(0, entryHeight + 5);
        text.translate(0, entryHeight + 5);
    }
    return entries;
}

int ChartLayout::valueAxisX(const QRect &area)
{
    return area.left() + area.width() / 2 + area.width() / 4;
}

QList<ChartLayout::Tick> ChartLayout::valueTicks(const QRect &area, const AxisScale &scale)
{
    // Labels end at 5/8 of the area, an eighth short of the axis line at 3/4, and are 10 px tall,
    // centred on the tick.
    const int labelRight = area.left() + area.width() / 2 + area.width() / 8;
    QList<Tick> ticks;
    for (const double value : scale.ticks()) {
        const int y = int((1.0 - scale.fraction(value)) * area.height() + area.top());
        ticks.append({value, y, span(area.left(), y - 5, labelRight, y + 4)});
    }
    return ticks;
}

QList<QRect> ChartLayout::cells(const QRect &area, int count, bool roundUp)
{
    QList<QRect> result;
    if (count <= 0)
        return result;
    int width = area.width() / count;
    // Example: 100 px in 3 cells gives 33 px each, or 34 px with roundUp, so the cells then reach
    // 102 px.
    if (roundUp && width * count < area.width())
        ++width;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(QRect(area.left() + i * width, area.top(), width, area.height()));
    return result;
}

QString ChartLayout::fitText(const QString &text, int width, const Measure &measure)
{
    if (measure(text) <= width)
        return text;
    QString fitted = text;
    while (!fitted.isEmpty() && measure(fitted) > width)
        fitted.chop(1);
    // Example at 10 px per character and width 35: abcdef is cut to abc, which fits, and then
    // becomes ab. with the dot. A text of which no character fits gives just the dot.
    fitted.chop(1);
    return fitted + QLatin1Char('.');
}

QString ChartLayout::fitLength(const QString &text, int maxCharacters)
{
    if (text.size() <= maxCharacters)
        return text;
    // Example: a limit of 5 turns Kategorie into Kate.; a limit of 0 or less still returns the
    // dot.
    QString fitted = text.left(qMax(maxCharacters - 1, 0));
    return fitted + QLatin1Char('.');
}
