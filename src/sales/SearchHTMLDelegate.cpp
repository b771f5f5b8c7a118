/*
 * Draws search-result cells as rich text: paint fills the background and draws the HTML from
 * shownHtml in a non-wrapping QTextDocument clipped to the cell, while shownHtml decides whether
 * the cell's HTML shows as it is or is rebuilt, cut, from the plain text in ValueRole and the
 * ranges in RangesRole.
 */
#include "SearchHTMLDelegate.h"

#include "FragmentHighlight.h"
#include "NachfrageWidget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

SearchHTMLDelegate::SearchHTMLDelegate(QObject *parent) : QAbstractItemDelegate(parent) {}

QString SearchHTMLDelegate::shownHtml(const QModelIndex &index, int width)
{
    const QString html = index.data(Qt::DisplayRole).toString();
    const QVariant plainData = index.data(NachfrageWidget::ValueRole);
    if (!plainData.isValid())
        return html;
    const QString plain = plainData.toString();
    const QFontMetrics metrics(QApplication::font("QWidget"));
    // Widths are measured with the application's QWidget font; a text up to 10 pixels narrower
    // than the cell is shown whole.
    if (metrics.horizontalAdvance(plain) <= width - 10)
        return html;
    qsizetype length = plain.size();
    // Otherwise the plain text loses one character at a time until it fits in width minus 40, the
    // room left for "...": with width 200 it may take at most 160 pixels; at length 0 only "..."
    // remains.
    while (length > 0 && metrics.horizontalAdvance(plain.left(length)) > width - 40)
        --length;
    const auto ranges = FragmentHighlight::unflat(index.data(NachfrageWidget::RangesRole).value<QList<int>>());
    // The highlight is rebuilt on the first length characters, so no tag is cut in half.
    return FragmentHighlight::html(plain, ranges, length) + QStringLiteral("...");
}

void SearchHTMLDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QVariant background = index.data(Qt::BackgroundRole);
    // Selection takes precedence over the model's background brush.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.highlight());
    else if (background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    QTextDocument document;
    document.setDefaultFont(option.font);
    document.setDocumentMargin(2);
    QTextOption noWrap;
    noWrap.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(noWrap);
    document.setHtml(shownHtml(index, option.rect.width()));
    document.setPageSize(option.rect.size());
    // The document is drawn from the cell's corner and clipped so a long line stays in its cell;
    // restore undoes the translation and the clip.
    painter->translate(option.rect.topLeft());
    painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
    document.drawContents(painter);
    painter->restore();
}

// The row takes the cell's size; a row not laid out yet gets a line of text.
QSize SearchHTMLDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    const int line = option.fontMetrics.height() + 4;
    return QSize(option.rect.width(), std::max(option.rect.height(), line));
}
