#pragma once

#include <QList>
#include <QString>

// A long HTML list cut into screen pages, so that the pane lays out only what
// it shows. The rows without a table inside are counted in document order and
// every page holds the next run of them; a table keeps its first row (the title
// or the column heads) on every page it appears on, a table or row without a
// counted row of the page is left out, text outside the tables stays. A short
// document is one page, unchanged. Printing and saving use the whole document.
class HtmlRowPages
{
public:
    static constexpr int DefaultRowsPerPage = 500;

    explicit HtmlRowPages(const QString &html = QString(), int rowsPerPage = DefaultRowsPerPage);

    const QString &whole() const { return m_html; }
    int pageCount() const;
    // The rows counted.
    int rowCount() const { return m_leaves; }
    QString page(int index) const;

private:
    struct Row
    {
        qsizetype start = 0;
        qsizetype end = 0;     // where the next row or the table's closing tag begins
        QList<int> tables;     // tables inside the row
        int firstLeaf = 0;     // the counted rows within: [firstLeaf, leafEnd)
        int leafEnd = 0;
    };
    struct Table
    {
        qsizetype start = 0;
        qsizetype end = 0;     // after the closing tag
        QList<int> rows;
        int firstLeaf = 0;
        int leafEnd = 0;
    };

    void parse();
    void countLeaves(Table &table);
    bool holds(int firstLeaf, int leafEnd, int from, int to) const;
    void appendTable(QString &out, const Table &table, int from, int to) const;
    void appendRow(QString &out, const Row &row, bool whole, int from, int to) const;

    QString m_html;
    int m_rowsPerPage;
    QList<Table> m_tables;
    QList<Row> m_rows;
    QList<int> m_topTables;
    int m_leaves = 0;
};
