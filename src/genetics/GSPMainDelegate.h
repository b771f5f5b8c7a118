#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

// Draws the share column of the prediction trees: a light blue band in bold
// type with a small icon for the class rows, plain type for the genotype rows,
// and the selection red on black.
class GSPMainDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit GSPMainDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QFont m_rowFont;
    QFont m_firstLevelFont;
};
