/*
 * Paints the share column of the prediction trees. The pen and background come from
 * GSPNameDelegate::prepare, so both columns of a row share their colours. A cached icon then goes
 * at the left edge, and the text starts 25 pixels in, bold for top-level rows and plain for child
 * rows.
 */
#include "GSPMainDelegate.h"

#include "AppFonts.h"
#include "GSPNameDelegate.h"

#include <QPainter>
#include <QImage>

#include <array>

namespace {

// The two 16 x 16 marks: a filled disc for a class, a small ring for a genotype.
const QImage &rowIcon(bool firstLevel)
{
    // Both icons are drawn once, on first use, and kept for the program's life; index 0 is the
    // filled disc for top-level rows, index 1 the ring for child rows.
    static const std::array<QImage, 2> icons = [] {
        std::array<QImage, 2> made;
        for (int i = 0; i < 2; ++i) {
            QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(40, 70, 160), 1.5));
            if (i == 0) {
                painter.setBrush(QColor(120, 160, 230));
                painter.drawEllipse(QRectF(2, 2, 12, 12));
            } else {
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QRectF(4, 4, 8, 8));
            }
            made[size_t(i)] = picture;
        }
        return made;
    }();
    return icons[firstLevel ? 0 : 1];
}

} // namespace

GSPMainDelegate::GSPMainDelegate(QObject *parent)
    : QAbstractItemDelegate(parent), m_rowFont(appFont()), m_firstLevelFont(boldFont())
{
}

void GSPMainDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setPen(Qt::NoPen);
    const QString text = index.data(Qt::DisplayRole).toString();
    // A row without a valid parent is a top-level class row; this choice decides the icon, the
    // font and, inside prepare, the light band.
    const bool firstLevel = !index.parent().isValid();
    GSPNameDelegate::prepare(painter, option, index);
    const QRect &cell = option.rect;
    painter->drawImage(QRect(QPoint(cell.left() + 2, cell.top()), QPoint(cell.left() + 17, cell.top() + 15)),
                        rowIcon(firstLevel));
    painter->setFont(firstLevel ? m_firstLevelFont : m_rowFont);
    painter->drawText(QRect(cell.left() + 25, cell.top(), cell.width() - 2, cell.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QSize GSPMainDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A row with empty text is made 10 pixels taller than the shared row height, e.g. 24 instead
    // of 14 when the view gives a 14-pixel rectangle.
    const int extra = index.data(Qt::DisplayRole).toString().isEmpty() ? 10 : 0;
    return {option.rect.width(), GSPNameDelegate::rowHeight(option) + extra};
}

#include "moc_GSPMainDelegate.cpp"
