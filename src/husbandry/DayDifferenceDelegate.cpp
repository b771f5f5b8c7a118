/*
 * Paints each day cell of the cleaning reminder itself. The colours come from two flags, whether
 * the row is due and whether it is selected, and the text is drawn over the whole cell. sizeHint
 * keeps the width and adds ten pixels of height.
 */
#include "DayDifferenceDelegate.h"

#include "AppFonts.h"

#include <QPainter>

void DayDifferenceDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const bool due = index.data(Qt::UserRole).toInt() > 0;
    const bool selected = option.state & QStyle::State_Selected;
    QColor brush;
    QColor pen;
    if (selected) {
        brush = due ? QColor(Qt::yellow) : QColor(Qt::blue);
        pen = due ? QColor(Qt::red) : QColor(Qt::lightGray);
    } else {
        brush = due ? QColor(255, 183, 111) : QColor(Qt::lightGray);
        pen = due ? QColor(Qt::red) : QColor(Qt::black);
    }
    const QRect cell = option.rect;
    // The pen, brush and bold font are set for this cell only; restore hands the painter back
    // unchanged for the next cell.
    painter->save();
    painter->setPen(Qt::NoPen);
    if (due)
        painter->setFont(boldFont());
    painter->setBrush(brush);
    // The box is 40 pixels wide and centred on the cell whatever the text's length. For a cell at
    // x=100 with a width of 80, it spans 120 to 160.
    painter->drawRect(cell.left() + cell.width() / 2 - 20, cell.top() - 1, 40, cell.height() - 2);
    painter->setPen(pen);
    painter->drawText(cell, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize DayDifferenceDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), option.rect.height() + 10};
}

#include "moc_DayDifferenceDelegate.cpp"
