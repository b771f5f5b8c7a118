/*
 * Paints the two 14×14 mating-list icons: a red filled circle for a linked entry and a white
 * circle with a cross for an unlinked one. Each icon is drawn once and then kept in a
 * function-local static.
 */
#include "MatingIcons.h"

#include <QPainter>
#include <QPixmap>

namespace {
QIcon circle(bool filled)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.5));
    painter.setBrush(filled ? QBrush(QColor(200, 40, 40)) : QBrush(Qt::white));
    painter.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    if (!filled) {
        painter.drawLine(QPointF(4, 4), QPointF(10, 10));
        painter.drawLine(QPointF(10, 4), QPointF(4, 10));
    }
    painter.end();
    return QIcon(pixmap);
}
} // namespace

QIcon MatingIcons::linked()
{
    static const QIcon icon = circle(true);
    return icon;
}

QIcon MatingIcons::unlinked()
{
    static const QIcon icon = circle(false);
    return icon;
}
