/*
 * Paints the day-difference cell only when it has display text. Cells with text get 20 pixels of
 * extra height, while empty cells keep the row's own height.
 */
#include "MainDayDifferenceDelegate.h"

void MainDayDifferenceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (index.data(Qt::DisplayRole).toString().isEmpty())
        return;
    DayDifferenceDelegate::paint(painter, option, index);
}

QSize MainDayDifferenceDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool hasText = !index.data(Qt::DisplayRole).toString().isEmpty();
    return {option.rect.width(), option.rect.height() + (hasText ? 20 : 0)};
}

#include "moc_MainDayDifferenceDelegate.cpp"
