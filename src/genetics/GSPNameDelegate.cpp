/*
 * Paints the name column of the prediction trees and supplies the pen, fill and row height that
 * the share column reuses, so both columns of a row look alike.
 */
#include "GSPNameDelegate.h"

#include "AppFonts.h"

#include <QPainter>

GSPNameDelegate::GSPNameDelegate(QObject *parent)
    : QAbstractItemDelegate(parent), m_rowFont(appFont()), m_firstLevelFont(boldFont())
{
}

void GSPNameDelegate::prepare(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const bool firstLevel = !index.parent().isValid();
    // Selected cells are red on black at every level; unselected top-level rows get a light blue
    // band, and child rows keep the view's background; unselected text is dark blue.
    if (option.state & QStyle::State_Selected) {
        painter->setPen(Qt::red);
        painter->fillRect(option.rect, Qt::black);
    } else {
        painter->setPen(Qt::darkBlue);
        if (firstLevel)
            painter->fillRect(option.rect, QColor(223, 239, 255));
    }
}

void GSPNameDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    // The pen is cleared before prepare sets it, and save/restore keeps these changes out of the
    // view's next cell.
    painter->setPen(Qt::NoPen);
    prepare(painter, option, index);
    painter->setFont(index.parent().isValid() ? m_rowFont : m_firstLevelFont);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize GSPNameDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), rowHeight(option)};
}

int GSPNameDelegate::rowHeight(const QStyleOptionViewItem &option)
{
    // Views measuring a row pass no rectangle; a row of no height could not be clicked.
    return option.rect.height() > 0 ? option.rect.height() : option.fontMetrics.height() + 4;
}

#include "moc_GSPNameDelegate.cpp"
