/*
 * Paints the count cell as a framed box in the colours MainAngebotDelegate picks for the row, with
 * the number centred and bold on top-level rows.
 */
#include "SizeAngebotDelegate.h"

#include "AppFonts.h"
#include "MainAngebotDelegate.h"

#include <QPainter>

SizeAngebotDelegate::SizeAngebotDelegate(QObject *parent) : QStyledItemDelegate(parent), m_bold(boldFont()) {}

void SizeAngebotDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const MainAngebotDelegate::Colours colours = MainAngebotDelegate::colours(option, index);
    // The box is 38 wide within the 40 the size hint asks for, and one pixel shorter than the row
    // so its frame stays inside it.
    const QRect box(option.rect.x(), option.rect.y(), 38, option.rect.height() - 1);
    painter->save();
    painter->setPen(colours.pen);
    painter->setBrush(colours.background);
    painter->drawRect(box);
    if (colours.topLevel)
        painter->setFont(m_bold);
    painter->drawText(box, Qt::AlignCenter, index.data().toString());
    painter->restore();
}

QSize SizeAngebotDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {40, option.rect.height()};
}

#include "moc_SizeAngebotDelegate.cpp"
