/*
 * Paints the cage name cell of the cleaning overview. An orange or grey strip runs down the left
 * 26 pixels and along the top 3 pixels, with a house icon and the text to its right. The index's
 * Qt::UserRole flag chooses the due or not-due look. A selected cell is filled yellow instead of
 * getting the strips.
 */
#include "BeckenDelegate.h"

#include "BeckenIcons.h"

#include <QPainter>

void BeckenDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool due = index.data(Qt::UserRole).toBool();
    const QRect cell = option.rect;
    painter->save();
    painter->setPen(Qt::NoPen);
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(cell, Qt::yellow);
    } else {
        const QColor brush = due ? QColor(255, 183, 111) : QColor(Qt::lightGray);
        painter->fillRect(QRect(cell.left(), cell.top(), 26, cell.height()), brush);
        painter->fillRect(QRect(cell.left() + 26, cell.top(), cell.width(), 3), brush);
    }
    const QIcon icon = due ? BeckenIcons::dueHouse() : BeckenIcons::house();
    painter->drawPixmap(QRect(cell.left() + 2, cell.top() + 3, 20, 14), icon.pixmap(20, 14));
    painter->setPen(due ? QColor(Qt::black) : QColor(Qt::darkBlue));
    // The text is moved 28 pixels right, clear of the 26-pixel strip, and 3 pixels down, below the
    // top strip.
    painter->drawText(cell.translated(28, 3), index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize BeckenDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The hint ignores the index: it is 200 pixels wider and 20 pixels higher than the option's
    // rect.
    return {option.rect.width() + 200, option.rect.height() + 20};
}

#include "moc_BeckenDelegate.cpp"
