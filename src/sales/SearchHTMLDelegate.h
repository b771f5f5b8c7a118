#pragma once

#include <QAbstractItemDelegate>

// Paints the rich-text cells of the search results (names and codes with
// their bold fragments). A cell too narrow for its text is cut on its plain
// text and shown with "..."; the bold ranges are laid over the cut text anew,
// so the markup stays whole wherever the cut falls. A cell without a plain
// copy is drawn as it is.
class SearchHTMLDelegate : public QAbstractItemDelegate
{
public:
    explicit SearchHTMLDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The HTML shown in a cell of the width.
    static QString shownHtml(const QModelIndex &index, int width);
};
