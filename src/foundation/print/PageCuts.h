#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QTextDocument;

// A rich-text document on printed pages. It is laid out in one column as wide
// as the page, and wider when a table needs more room for its words than the
// page has: the pages then show it smaller, so that no word breaks inside. The
// column is cut into pages where no line and no table row is parted: a row
// that does not fit at a page's foot moves whole to the next page, unless it
// is higher than a page. A paragraph's page break before or after it is kept.
class PageCuts
{
public:
    // A row holding tables is parted between their rows, unless its first cell
    // begins with this mark (an anchor, which a copy of the document keeps):
    // then it moves whole, as an address card does.
    static QString keptWholeMark() { return QStringLiteral("<a name=\"%1\"></a>").arg(KeptWholeAnchor); }
    static constexpr QLatin1StringView KeptWholeAnchor{"kept-whole"};

    // Lays the document out for pages of this size on its layout's device.
    PageCuts(QTextDocument &document, const QSizeF &page);
    // Sets what the cutting needs (the width, words kept whole). A document
    // laid out already is laid out again by each change, so a caller that
    // fills a document calls this before filling it.
    static void prepare(QTextDocument &document, const QSizeF &page);

    int pageCount() const { return int(m_tops.size()); }
    // The document's part on a page (from 1), in its own units.
    QRectF slice(int page) const;
    // The scale the slices are painted at: 1, or below when the text shrinks.
    qreal scale() const { return m_scale; }

private:
    QList<qreal> m_tops;
    qreal m_end = 0;
    qreal m_width = 0;
    qreal m_scale = 1;
};
