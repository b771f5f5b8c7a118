/*
 * Splits an HTML document into pages with a set number of table rows each, and keeps the table
 * markup around them. The constructor walks the tags once, noting tables and rows as offsets into
 * the kept text and which table sits in which row. It then numbers the innermost rows, called
 * leaves, depth first through the top-level tables. page() rebuilds one page by copying the text
 * between tables unchanged. It keeps only the tables and rows whose leaf range meets that page's
 * range, and it keeps each table's first row as a heading. A document that fits one page is
 * returned as it is.
 */
#include "HtmlRowPages.h"

#include <QStringView>

#include <algorithm>

namespace {

// A first row holding at most this many leaves counts as a heading and is copied whole onto every
// page.
constexpr int MaxHeadRows = 10;

// The tag at pos is <name ...> or <name>, whatever the case of its letters.
bool htmlRowPagesTagAt(const QString &html, qsizetype pos, QLatin1StringView name)
{
    // The name must be followed by at least one more character. That character must be '>' or a
    // space, so "tr" matches "<TR class=x>" but not "<track>".
    const qsizetype after = pos + 1 + name.size();
    if (after >= html.size() || QStringView(html).mid(pos + 1, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    const QChar next = html.at(after);
    return next == QLatin1Char('>') || next.isSpace();
}

} // namespace

// At least one row per page, so pageCount() never divides by zero.
HtmlRowPages::HtmlRowPages(const QString &html, int rowsPerPage) : m_html(html), m_rowsPerPage(std::max(1, rowsPerPage))
{
    parse();
    for (const int top : std::as_const(m_topTables))
        countLeaves(m_tables[top]);
}

// One walk over the tags. A row reaches to the next row or the end of its
// table; a table belongs to the row open in the table around it.
void HtmlRowPages::parse()
{
    // Indexes into m_tables of the tables not yet closed, with the innermost last.
    QList<int> open;
    // The table's last row ends at the closing tag, and the table ends after that tag's '>'.
    const auto closeTable = [&](qsizetype closingTag, qsizetype end) {
        Table &table = m_tables[open.takeLast()];
        if (!table.rows.isEmpty())
            m_rows[table.rows.last()].end = closingTag;
        table.end = end;
    };
    for (qsizetype pos = m_html.indexOf(QLatin1Char('<')); pos >= 0; pos = m_html.indexOf(QLatin1Char('<'), pos + 1)) {
        if (htmlRowPagesTagAt(m_html, pos, QLatin1StringView("table"))) {
            Table table;
            table.start = pos;
            // A nested table is attached to the last row of the table around it. If that table has
            // no row yet, the nested table is not attached to any row.
            if (open.isEmpty())
                m_topTables.append(int(m_tables.size()));
            else if (!m_tables[open.last()].rows.isEmpty())
                m_rows[m_tables[open.last()].rows.last()].tables.append(int(m_tables.size()));
            open.append(int(m_tables.size()));
            m_tables.append(table);
        } else if (htmlRowPagesTagAt(m_html, pos, QLatin1StringView("tr"))) {
            // A <tr> outside any table is ignored.
            if (open.isEmpty())
                continue;
            Table &table = m_tables[open.last()];
            if (!table.rows.isEmpty())
                m_rows[table.rows.last()].end = pos;
            Row row;
            row.start = pos;
            table.rows.append(int(m_rows.size()));
            m_rows.append(row);
        } else if (htmlRowPagesTagAt(m_html, pos, QLatin1StringView("/table")) && !open.isEmpty()) {
            const qsizetype close = m_html.indexOf(QLatin1Char('>'), pos);
            // A </table> without a '>' ends at the end of the text.
            closeTable(pos, close < 0 ? m_html.size() : close + 1);
        }
    }
    // Tables left open run to the end of the document.
    while (!open.isEmpty())
        closeTable(m_html.size(), m_html.size());
}

// A row counts when no table inside it has a row that counts.
void HtmlRowPages::countLeaves(Table &table)
{
    // Leaves are numbered in document order. A row's range [firstLeaf, leafEnd) covers the leaves
    // of every table inside it.
    table.firstLeaf = m_leaves;
    for (const int index : std::as_const(table.rows)) {
        Row &row = m_rows[index];
        row.firstLeaf = m_leaves;
        for (const int inner : std::as_const(row.tables))
            countLeaves(m_tables[inner]);
        // For example, a row whose inner table has 3 rows gets no number of its own and spans 3
        // leaves. A row without rows inside spans exactly 1 leaf.
        if (m_leaves == row.firstLeaf)
            ++m_leaves;
        row.leafEnd = m_leaves;
    }
    table.leafEnd = m_leaves;
}

int HtmlRowPages::pageCount() const
{
    // Rounds up: 25 leaves at 10 per page give 3 pages. No leaves, or no more than one page's
    // worth, give 1 page.
    return m_leaves > m_rowsPerPage ? (m_leaves + m_rowsPerPage - 1) / m_rowsPerPage : 1;
}

bool HtmlRowPages::holds(int firstLeaf, int leafEnd, int from, int to) const
{
    // The half-open ranges [firstLeaf, leafEnd) and [from, to) overlap.
    return firstLeaf < to && leafEnd > from;
}

QString HtmlRowPages::page(int index) const
{
    // One page is the document unchanged, whatever index is asked for.
    if (pageCount() == 1)
        return m_html;
    // An index out of range is clamped to the first or the last page.
    const int from = std::clamp(index, 0, pageCount() - 1) * m_rowsPerPage;
    const int to = from + m_rowsPerPage;
    QString out;
    qsizetype pos = 0;
    for (const int top : m_topTables) {
        const Table &table = m_tables[top];
        // Text outside the top-level tables is copied onto every page. A table with no leaf on
        // this page is dropped with all its markup.
        out += QStringView(m_html).mid(pos, table.start - pos);
        if (holds(table.firstLeaf, table.leafEnd, from, to))
            appendTable(out, table, from, to);
        pos = table.end;
    }
    out += QStringView(m_html).mid(pos);
    return out;
}

void HtmlRowPages::appendTable(QString &out, const Table &table, int from, int to) const
{
    if (table.rows.isEmpty()) {
        out += QStringView(m_html).mid(table.start, table.end - table.start);
        return;
    }
    const Row &first = m_rows[table.rows.first()];
    // The table's own markup up to its first row.
    out += QStringView(m_html).mid(table.start, first.start - table.start);
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const Row &row = m_rows[table.rows[i]];
        // A first row that holds a whole list is cut like the others.
        const bool heads = i == 0 && row.leafEnd - row.firstLeaf <= MaxHeadRows;
        if (i == 0 || holds(row.firstLeaf, row.leafEnd, from, to))
            appendRow(out, row, heads, from, to);
    }
    // The text from the end of the last row to the end of the table.
    const qsizetype last = m_rows[table.rows.last()].end;
    out += QStringView(m_html).mid(last, table.end - last);
}

void HtmlRowPages::appendRow(QString &out, const Row &row, bool whole, int from, int to) const
{
    // A heading, or a row with no tables inside, is copied exactly as it stands.
    if (whole || row.tables.isEmpty()) {
        out += QStringView(m_html).mid(row.start, row.end - row.start);
        return;
    }
    qsizetype pos = row.start;
    for (const int index : row.tables) {
        const Table &inner = m_tables[index];
        out += QStringView(m_html).mid(pos, inner.start - pos);
        if (holds(inner.firstLeaf, inner.leafEnd, from, to))
            appendTable(out, inner, from, to);
        pos = inner.end;
    }
    out += QStringView(m_html).mid(pos, row.end - pos);
}
