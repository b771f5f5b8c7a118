/*
 * Paints the 32 x 32 placeholder for a missing picture. drawSign draws a ring with one diagonal
 * stroke. It is painted twice: first grey and shifted as a shadow, then red on top.
 */
#include "NoPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {
void drawSign(QPainter &painter, const QColor &colour, QPointF offset)
{
    QPen pen(colour, 4.0);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(4, 4, 22, 22).translated(offset);
    painter.drawEllipse(ring);
    // With a zero offset the stroke runs from about (9.2, 9.2) to (20.8, 20.8), inside the ring's
    // box from 4 to 26.
    const double inset = 11.0 * (1.0 - 0.70710678);
    painter.drawLine(ring.topLeft() + QPointF(inset + 2, inset + 2), ring.bottomRight() - QPointF(inset + 2, inset + 2));
}
} // namespace

QPixmap noPicturePixmap()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSign(painter, QColor(120, 120, 120, 140), QPointF(2, 2));
    drawSign(painter, QColor(210, 20, 20), QPointF(0, 0));
    return pixmap;
}
