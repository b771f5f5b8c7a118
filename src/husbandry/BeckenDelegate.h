#pragma once

#include <QStyledItemDelegate>

// The name column of the cleaning reminder: a house, red and on orange while
// the cage is due (role Qt::UserRole true), blue on grey otherwise.
class BeckenDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
