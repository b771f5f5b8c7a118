/*
 * Draws a weight cell as a horizontal bar, yellow when selected and dark red otherwise. The weight
 * text sits in a 40-pixel box starting 20 pixels right of the bar. The size hint reserves the bar
 * plus 60 pixels.
 */
#include "PixelDelegate.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

PixelDelegate::PixelDelegate(QObject *parent) : QAbstractItemDelegate(parent) {}

int PixelDelegate::barWidth(const QString &grams)
{
    bool ok = false;
    const int g = grams.trimmed().toInt(&ok);
    // Example: "300" gives 50 pixels. Text that is not a number, zero or negative gives 0, so only
    // the text is drawn.
    return ok && g > 0 ? g / 6 : 0;
}

void PixelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data().toString();
    const int width = barWidth(text);
    const QRect cell = option.rect;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush((option.state & QStyle::State_Selected) ? QColor(Qt::yellow) : QColor(Qt::darkRed));
    painter->drawRect(QRect(cell.left(), cell.top() - 1, width, cell.height() - 2));
    painter->setPen(Qt::black);
    const QRect label(cell.left() + width + 20, cell.top() - 1, 40, cell.height());
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QSize PixelDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QSize(barWidth(index.data().toString()) + 60, option.rect.height());
}
