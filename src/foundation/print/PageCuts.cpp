#include "PageCuts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <optional>

namespace {

// A line that only touches a cut is not parted by it.
constexpr qreal Touch = 0.01;
// A layout as wide as asked may report a device unit more.
constexpr qreal WidthSlack = 1.0;

struct Span
{
    qreal top = 0;
    qreal bottom = 0;

    bool isEmpty() const { return bottom <= top; }
    qreal height() const { return bottom - top; }
    bool parts(qreal y) const { return top < y - Touch && bottom > y + Touch; }
};

Span unite(const Span &a, const Span &b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

// What a cut must not part, and where the document asks for a new page.
struct Layout
{
    QList<Span> whole;  // every line, and every table row no higher than a page
    QList<Span> blocks; // by block number: the block's lines
    QList<qreal> breaks;
    qreal pageHeight = 0;
};

// The scale at which a column wide enough for the document shows on the width.
// Each setter lays the whole document out again, so none is called for nothing.
qreal fitWidth(QTextDocument &document, qreal width)
{
    if (document.textWidth() != width)
        document.setTextWidth(width);
    for (int tries = 0; tries < 3; ++tries) {
        const qreal needed = document.documentLayout()->documentSize().width();
        if (needed <= document.textWidth() + WidthSlack)
            break;
        document.setTextWidth(needed);
    }
    return width / document.textWidth();
}

void addBreaks(const QTextBlock &block, const Span &span, QList<qreal> &breaks)
{
    const QTextFormat::PageBreakFlags policy = block.blockFormat().pageBreakPolicy();
    if (policy & QTextFormat::PageBreak_AlwaysBefore)
        breaks.append(span.top);
    if (policy & QTextFormat::PageBreak_AlwaysAfter)
        breaks.append(span.bottom);
}

void measureBlocks(const QTextDocument &document, Layout &layout)
{
    const QAbstractTextDocumentLayout *documentLayout = document.documentLayout();
    layout.blocks.resize(document.blockCount());
    int number = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next(), ++number) {
        const QTextLayout *text = block.layout();
        if (!block.isVisible() || !text || text->lineCount() == 0)
            continue;
        const qreal origin = documentLayout->blockBoundingRect(block).top() - text->boundingRect().top();
        Span span;
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            const Span lineSpan{origin + line.y(), origin + line.y() + line.height()};
            layout.whole.append(lineSpan);
            span = unite(span, lineSpan);
        }
        layout.blocks[number] = span;
        addBreaks(block, span, layout.breaks);
    }
}

// The text of a cell, nested tables' included.
Span cellSpan(const QTextDocument &document, const QTextTableCell &cell, const Layout &layout)
{
    Span span;
    const int last = document.findBlock(cell.lastPosition()).blockNumber();
    for (int n = document.findBlock(cell.firstPosition()).blockNumber(); n <= last; ++n)
        span = unite(span, layout.blocks.value(n));
    return span;
}

QList<Span> rowTexts(const QTextDocument &document, const QTextTable &table, const Layout &layout)
{
    QList<Span> texts(table.rows());
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() == row && cell.column() == column)
                texts[row] = unite(texts[row], cellSpan(document, cell, layout));
        }
    }
    return texts;
}

// A row's box reaches half way to its neighbours' text, where the space
// between two rows parts; the first and the last row reach as far out as in.
Span rowBox(const QList<Span> &texts, int row)
{
    const Span &text = texts[row];
    const auto halfWay = [&](int other) -> std::optional<qreal> {
        if (other < 0 || other >= texts.size() || texts[other].isEmpty())
            return std::nullopt;
        return other < row ? (texts[other].bottom + text.top) / 2 : (text.bottom + texts[other].top) / 2;
    };
    const std::optional<qreal> above = halfWay(row - 1);
    const std::optional<qreal> below = halfWay(row + 1);
    if (above && below)
        return {*above, *below};
    if (above)
        return {*above, text.bottom + (text.top - *above)};
    if (below)
        return {text.top - (*below - text.bottom), *below};
    return text;
}

void addFrame(const QTextDocument &document, QTextFrame *frame, Layout &layout);

// The mark's anchor goes to the first text of the row's first cell.
bool isKeptWhole(const QTextDocument &document, const QTextTable &table, int row)
{
    const QTextTableCell cell = table.cellAt(row, 0);
    for (QTextBlock block = document.findBlock(cell.firstPosition());
         block.isValid() && block.position() <= cell.lastPosition(); block = block.next()) {
        if (block.length() > 1)
            return block.begin().fragment().charFormat().anchorNames().contains(PageCuts::KeptWholeAnchor);
    }
    return false;
}

// The rows without a table inside are kept whole, and those marked so; the
// nested tables' rows are theirs.
void addTable(const QTextDocument &document, QTextTable *table, Layout &layout)
{
    QList<bool> nests(table->rows(), false);
    for (QTextFrame *child : table->childFrames()) {
        const QTextTableCell cell = table->cellAt(child->firstPosition());
        for (int row = cell.row(); row < cell.row() + cell.rowSpan(); ++row)
            nests[row] = true;
        addFrame(document, child, layout);
    }
    const QList<Span> texts = rowTexts(document, *table, layout);
    for (int row = 0; row < table->rows(); ++row) {
        if ((nests[row] && !isKeptWhole(document, *table, row)) || texts[row].isEmpty())
            continue;
        const Span box = rowBox(texts, row);
        if (box.height() <= layout.pageHeight)
            layout.whole.append(box);
    }
}

void addFrame(const QTextDocument &document, QTextFrame *frame, Layout &layout)
{
    if (auto *table = qobject_cast<QTextTable *>(frame)) {
        addTable(document, table, layout);
        return;
    }
    for (QTextFrame *child : frame->childFrames())
        addFrame(document, child, layout);
}

// Finds the lowest cut at or above y that parts nothing kept whole; the spans
// are sorted by their tops, and reach[i] is how far down spans 0 to i reach.
class Cutter
{
public:
    explicit Cutter(QList<Span> spans) : m_spans(std::move(spans))
    {
        std::sort(m_spans.begin(), m_spans.end(), [](const Span &a, const Span &b) { return a.top < b.top; });
        qreal lowest = 0;
        for (const Span &span : std::as_const(m_spans))
            m_reach.append(lowest = std::max(lowest, span.bottom));
    }

    qreal cutAbove(qreal y) const
    {
        for (;;) {
            const qreal higher = highestTopParted(y);
            if (higher >= y)
                return y;
            y = higher;
        }
    }

private:
    qreal highestTopParted(qreal y) const
    {
        const auto after = std::lower_bound(m_spans.cbegin(), m_spans.cend(), y - Touch,
                                            [](const Span &span, qreal at) { return span.top < at; });
        qreal top = y;
        for (qsizetype i = std::distance(m_spans.cbegin(), after) - 1; i >= 0 && m_reach[i] > y + Touch; --i) {
            if (m_spans[i].parts(y))
                top = std::min(top, m_spans[i].top);
        }
        return top;
    }

    QList<Span> m_spans;
    QList<qreal> m_reach;
};

QList<qreal> pageTops(const Layout &layout, qreal end)
{
    const Cutter cutter(layout.whole);
    QList<qreal> breaks = layout.breaks;
    std::sort(breaks.begin(), breaks.end());
    QList<qreal> tops{0};
    for (;;) {
        const qreal top = tops.last();
        const qreal foot = top + layout.pageHeight;
        const auto wanted = std::upper_bound(breaks.cbegin(), breaks.cend(), top + Touch);
        qreal next = 0;
        if (wanted != breaks.cend() && *wanted <= foot && *wanted < end - Touch)
            next = *wanted;
        else if (foot >= end)
            break;
        else
            next = cutter.cutAbove(foot);
        // Nothing parts at the page's top: higher than a page, it is cut at the foot.
        tops.append(next > top + Touch ? next : foot);
    }
    return tops;
}

} // namespace

// Words are never broken; a line too narrow for a word runs over instead,
// which fitWidth then makes room for.
void PageCuts::prepare(QTextDocument &document, const QSizeF &page)
{
    QTextOption option = document.defaultTextOption();
    if (option.wrapMode() != QTextOption::WordWrap) {
        option.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(option);
    }
    if (document.textWidth() != page.width())
        document.setTextWidth(page.width());
}

PageCuts::PageCuts(QTextDocument &document, const QSizeF &page)
{
    prepare(document, page);
    m_scale = fitWidth(document, page.width());
    m_width = std::max(document.textWidth(), document.documentLayout()->documentSize().width());
    Layout layout;
    layout.pageHeight = page.height() / m_scale;
    measureBlocks(document, layout);
    addFrame(document, document.rootFrame(), layout);
    m_end = document.documentLayout()->documentSize().height();
    m_tops = pageTops(layout, m_end);
}

QRectF PageCuts::slice(int page) const
{
    const qreal top = m_tops.value(page - 1);
    const qreal bottom = page < pageCount() ? m_tops[page] : std::max(m_end, top);
    return QRectF(0, top, m_width, bottom - top);
}
