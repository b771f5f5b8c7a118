/*
 * Paints each list-kind icon at run time: a 14-pixel transparent square with one bold 13-pixel
 * letter centred in the given colour, built afresh on every call.
 */
#include "ListKindIcon.h"

#include "AppFonts.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace {
QIcon letterIcon(QChar letter, const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font = boldFont();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}
} // namespace

QIcon ListKindIcon::stock() { return letterIcon(QLatin1Char('S'), QColor(0, 0, 200)); }

QIcon ListKindIcon::foreign() { return letterIcon(QLatin1Char('F'), QColor(140, 80, 20)); }

QIcon ListKindIcon::young() { return letterIcon(QLatin1Char('J'), QColor(0, 140, 60)); }
