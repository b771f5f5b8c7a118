/*
 * Paints each cell itself instead of through the style. It fills and outlines a rectangle in
 * colours chosen by the row's level and selection, draws the item's decoration icon at the left
 * edge, and draws the display text indented past the icon, bold for top-level rows. colours() is
 * static and public, so other code can colour a cell the same way without painting it.
 */
#include "MainAngebotDelegate.h"

#include "AppFonts.h"

#include <QPainter>

MainAngebotDelegate::MainAngebotDelegate(QObject *parent) : QStyledItemDelegate(parent), m_bold(boldFont()) {}

MainAngebotDelegate::Colours MainAngebotDelegate::colours(const QStyleOptionViewItem &option,
                                                          const QModelIndex &index)
{
    const bool selected = option.state & QStyle::State_Selected;
    Colours colours;
    colours.topLevel = !index.parent().isValid();
    // Selection wins over level, so a selected top-level row is yellow, not light grey.
    colours.background = selected ? QColor(Qt::yellow) : colours.topLevel ? QColor(Qt::lightGray) : QColor(Qt::white);
    colours.pen = selected ? QColor(Qt::red) : colours.topLevel ? QColor(Qt::darkBlue) : QColor(Qt::black);
    return colours;
}

void MainAngebotDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Colours colours = MainAngebotDelegate::colours(option, index);
    const QRect cell = option.rect;
    painter->save();
    painter->setPen(colours.pen);
    painter->setBrush(colours.background);
    // Shrinking by one pixel on the right and bottom keeps the outline inside the cell, because a
    // pen-drawn rectangle reaches one pixel past its width and height.
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
    const QIcon picture = index.data(Qt::DecorationRole).value<QIcon>();
    if (!picture.isNull())
        picture.paint(painter, QRect(cell.x() + 2, cell.y() + 2, 20, 14));
    if (colours.topLevel)
        painter->setFont(m_bold);
    // Example: a cell at x = 10 draws its icon from 12 to 32 and starts the text at 55 for a group
    // or 45 for a category.
    const int textLeft = cell.x() + (colours.topLevel ? 45 : 35);
    painter->drawText(QRect(textLeft, cell.y(), cell.right() - textLeft, cell.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
}

QSize MainAngebotDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The hint comes from the rect the view passes in, not from the text: a 100×20 rect gives
    // 260×40.
    return {option.rect.width() + MinimumWidth, option.rect.height() + 20};
}

#include "moc_MainAngebotDelegate.cpp"
