/*
 * Paints list cells from a copied CellStyle and the QFont derived from it, so a style changed
 * through setStyle shows on the next repaint. The Name column, style index 0, gets a wider indent,
 * a status marker and an icon chosen by StatusIcons from the status, colouring and female roles of
 * the item. Text too wide for the cell is cut by shortened before it is drawn.
 */
#include "ContentDelegate.h"

#include "ContentStyles.h"
#include "StatusIcons.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int NameIndent = 28;
constexpr int TextIndent = 2;
} // namespace

ContentDelegate::ContentDelegate(QObject *parent, int styleIndex) : QItemDelegate(parent), m_styleIndex(styleIndex)
{
    reloadStyle();
}

void ContentDelegate::reloadStyle()
{
    // Takes the stored style for this delegate's index, replacing any edit made through setStyle.
    setStyle(ContentStyles::instance().style(m_styleIndex));
}

void ContentDelegate::setStyle(const CellStyle &style)
{
    m_style = style;
    // The QFont is built once here, so painting never converts the DesignFont.
    m_font = style.font.toQFont();
}

// Widths grow with the length, so the longest fitting start is found by bisection.
QString ContentDelegate::shortened(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    // Invariant: the first fits characters fit, the first tooLong do not. For ten characters of
    // which seven fit: middles 5 and 7 fit, 8 does not, leaving fits = 7 and the result of five
    // characters plus "...".
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.left(std::max<qsizetype>(fits - 2, 0)) + QStringLiteral("...");
}

void ContentDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect cell = option.rect;
    // The Name column leaves room at the left for its status icon.
    const int indent = isNameColumn() ? NameIndent : TextIndent;
    const QString text = shortened(index.data(Qt::DisplayRole).toString(), QFontMetrics(m_font),
                                   cell.width() - indent);
    const QRect textRect(QPoint(cell.left() + indent, cell.top()), cell.bottomRight());
    const int status = index.data(StatusRole).toInt();
    const bool colouring = index.data(ColouringRole).toInt() != 0;
    const bool female = index.data(FemaleRole).toBool();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const bool selected = option.state & QStyle::State_Selected;
    // A selected cell is yellow with dark blue text, ignoring the style's colours, and shows no
    // marker.
    if (selected) {
        painter->fillRect(cell, Qt::yellow);
    } else {
        painter->fillRect(cell, m_style.background);
        if (isNameColumn()) {
            const QColor marker = StatusIcons::markerColour(status, colouring, female);
            // The marker is a square as high as the cell at its left end, plus a two-pixel strip
            // along its top edge.
            painter->fillRect(QRect(cell.topLeft(), QSize(cell.height(), cell.height())), marker);
            painter->fillRect(QRect(cell.topLeft(), QSize(cell.width(), 2)), marker);
        }
    }
    // The icon is drawn on selected cells too.
    if (isNameColumn())
        painter->drawPixmap(cell.left() + 2, cell.top() + 2, StatusIcons::listIcon(status, colouring, female));
    painter->setFont(m_font);
    painter->setPen(selected ? QColor(Qt::darkBlue) : m_style.textColor);
    painter->drawText(textRect, m_style.alignment, text);
    painter->restore();
}

QSize ContentDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The row is 20 pixels taller than the rectangle the view offers.
    return {option.rect.width(), option.rect.height() + 20};
}

#include "moc_ContentDelegate.cpp"
