/*
 * Gives each animal kind a small coloured, rounded square icon and works out the kind from a key.
 * The three icons are drawn on first use and then shared.
 */
#include "AnimalKey.h"
#include "AnimalKindIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {
QIcon filledSquare(const QColor &colour)
{
    // The 11 x 11 square sits inside a 14 x 14 transparent pixmap. Its outline is the fill colour
    // darkened.
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 2, 2);
    return QIcon(pixmap);
}
} // namespace

// Drawn once each: long lists share the pictures instead of painting one a row.
QIcon animalKindIcon(AnimalKind kind)
{
    // Function-local statics are built on the first call only, and the same QIcon is returned
    // afterwards.
    static const QIcon foreign = filledSquare(QColor(139, 90, 43));
    static const QIcon young = filledSquare(QColor(46, 160, 67));
    static const QIcon stock = filledSquare(QColor(40, 90, 200));
    switch (kind) {
    case AnimalKind::Foreign: return foreign;
    case AnimalKind::Young: return young;
    // Stock leaves the switch, so it and any value outside the listed cases get the blue icon.
    case AnimalKind::Stock: break;
    }
    return stock;
}

AnimalKind animalKindOf(const QString &key)
{
    // The key is trimmed before testing. As in the data sheet, a foreign key is recognised before
    // a young one.
    const QString trimmed = key.trimmed();
    if (AnimalKey::isForeign(trimmed))
        return AnimalKind::Foreign;
    if (AnimalKey::isYoung(trimmed))
        return AnimalKind::Young;
    return AnimalKind::Stock;
}
