/*
 * Builds a page box's fill brush from its style and paints the box with the style's frame pen and
 * that brush. The rectangle overload works out the gradient line and centre from the box and hands
 * them to the line overload. paint saves and restores the painter, so the caller's pen, brush and
 * render hints are unchanged afterwards.
 */
#include "PageBox.h"

#include "BoxStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace PageBox {

QBrush brush(const BoxStyle &style, const QLineF &line, const QPointF &centre, qreal radius)
{
    // Gradient 0 is a flat fill and 1 a linear gradient; any other value falls through to radial.
    if (style.gradient == 0)
        return QBrush(style.colour1, Qt::BrushStyle(style.pattern));
    if (style.gradient == 1) {
        QLinearGradient gradient(line.p1(), line.p2());
        gradient.setColorAt(0, style.colour1);
        gradient.setColorAt(1, style.colour2);
        return QBrush(gradient);
    }
    // The focal point is the centre, so colour1 sits in the middle and colour2 at the radius.
    QRadialGradient gradient(centre, radius, centre);
    gradient.setColorAt(0, style.colour1);
    gradient.setColorAt(1, style.colour2);
    return QBrush(gradient);
}

QBrush brush(const BoxStyle &style, const QRect &box, qreal radius)
{
    // Direction 0 runs from top-left to top-right; any other value runs to bottom-left.
    const QLineF line(box.topLeft(), style.gradientDirection == 0 ? box.topRight() : box.bottomLeft());
    return brush(style, line, QRectF(box).center(), radius);
}

void paint(QPainter &painter, const QRect &box, const BoxStyle &style, const QBrush &fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QBrush(style.frameColour), style.frameWidth, Qt::PenStyle(style.frameStyle), Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(fill);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Qt::RelativeSize reads roundness as a percentage of half the width and height: 50 on a 200 x
    // 100 box gives corner radii of 50 x 25.
    const int roundness = std::min(style.roundness, 99);
    if (style.rounded && roundness > 0)
        path.addRoundedRect(QRectF(box), roundness, roundness, Qt::RelativeSize);
    else
        path.addRect(QRectF(box));
    painter.drawPath(path);
    painter.restore();
}

} // namespace PageBox
