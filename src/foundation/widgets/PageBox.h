#pragma once

#include <QBrush>
#include <QLineF>
#include <QRect>

struct BoxStyle;
class QPainter;

// A box of a painted page in its style: antialiased, outlined with the
// style's pen (round caps and joins), a rounded or plain outline, filled with
// the style's brush.
namespace PageBox {

// The fill: the plain colour in the style's pattern, a linear gradient along
// line, or a radial gradient around centre.
QBrush brush(const BoxStyle &style, const QLineF &line, const QPointF &centre, qreal radius);
// The linear gradient runs across the box: left to right, or top to bottom.
QBrush brush(const BoxStyle &style, const QRect &box, qreal radius);

// Roundness as the old painter took it: 100 draws as 99, 0 as a plain box.
void paint(QPainter &painter, const QRect &box, const BoxStyle &style, const QBrush &fill);

} // namespace PageBox
