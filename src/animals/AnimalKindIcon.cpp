#include "AnimalKindIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {
QIcon filledSquare(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 2, 2);
    return QIcon(pixmap);
}
} // namespace

QIcon animalKindIcon(AnimalKind kind)
{
    switch (kind) {
    case AnimalKind::Foreign: return filledSquare(QColor(139, 90, 43));
    case AnimalKind::Young: return filledSquare(QColor(46, 160, 67));
    case AnimalKind::Stock: break;
    }
    return filledSquare(QColor(40, 90, 200));
}

AnimalKind animalKindOf(const QString &key)
{
    const QString trimmed = key.trimmed();
    if (trimmed.startsWith(QLatin1Char('u')))
        return AnimalKind::Foreign;
    if (trimmed.contains(QLatin1Char('j')))
        return AnimalKind::Young;
    return AnimalKind::Stock;
}
