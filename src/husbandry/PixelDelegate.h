#pragma once

#include <QAbstractItemDelegate>

// Paints a weight cell as a bar of one pixel per six grams with the weight
// beside it.
class PixelDelegate : public QAbstractItemDelegate
{
public:
    explicit PixelDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static int barWidth(const QString &grams);
};
