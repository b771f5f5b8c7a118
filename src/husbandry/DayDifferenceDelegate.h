#pragma once

#include <QStyledItemDelegate>

// The day column of the cleaning reminder: a box centred on the cell, orange
// with bold red text while the cage is due (role Qt::UserRole greater than 0).
class DayDifferenceDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
