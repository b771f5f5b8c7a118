#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

// Draws the name column of the prediction trees in the colours and fonts of
// the share column, without an icon.
class GSPNameDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    explicit GSPNameDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The pen and fill of a cell, shared with the share column.
    static void prepare(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);
    // The option's height, or a line of text where the view gives no rectangle.
    static int rowHeight(const QStyleOptionViewItem &option);

private:
    QFont m_rowFont;
    QFont m_firstLevelFont;
};
