#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// The count column of the animals-for-sale filter tree, in the colours of the
// label column, the number centred.
class SizeAngebotDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SizeAngebotDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QFont m_bold;
};
