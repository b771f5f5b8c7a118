#pragma once

#include "AlternatingRows.h"
#include "HtmlFragment.h"
#include "HtmlTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

// An HTML list as the program prints it (the cash book's lists, the order
// book's lists, the list sheets): the head with its title lines, the rows
// below it, the inner table opened by a row of column captions, the data rows
// alternating between two colours, group and sum lines, and the closing tags.
// Captions and values are texts and escaped here; fragments go in as they are.
// A list that is written in steps (a sheet) takes the pieces: opening(), the
// rows it takes from takeBody(), closing(); any other takes html().
class ListDocument
{
public:
    enum class Align { Left, Center, Right };

    struct Column
    {
        QString caption{};           // the caption, as text
        QString width{};             // the caption cell's width ("20%"); empty: none
        Align align = Align::Left;   // of the data cells
        bool noWrap = false;         // the data cells keep their text on one line
        QString textColour{};        // the data cells' text colour; empty: none
        bool boldCaption = true;
        bool uncoloured = false;     // the data cells take no background (a row number)
    };

    // What differs between the lists of the program: markup around the same frame.
    struct Look
    {
        // The head: %1 the title, %2 the heading (texts), %3 where a sub-heading goes.
        QString head{};
        // A sub-heading's line: %1 its text.
        QString subHeading{};
        // The rows between the head and the table (a rule, a blank row).
        QString belowHead{};
        // The row that opens the inner table.
        QString table{};
        // The opening tag of the captions' row and the tag of a caption cell.
        QString captionRow = QStringLiteral("<tr>");
        QString captionTag = QStringLiteral("td");
        // A rule over every column below the captions.
        bool ruleBelowCaptions = false;
        // The background of the data rows, first and second in turn ("white",
        // "\"#e2eaff\""; empty: none), set on each cell or, with colourRows, on the row.
        QString firstColour{};
        QString secondColour{};
        bool colourRows = false;
        // After each data row ("\n" or nothing).
        QString rowEnd{};
        // A group's line: the number of columns (when the template holds two
        // markers) and the label (text); below it the colours start again
        // unless they run on through the groups.
        QString groupLine{};
        bool coloursRunOn = false;
        // After the rows: the closing tags.
        QString closing{};
    };

    // The cash book's printed lists: the title and heading centred in large
    // type, captions on light yellow, rows white and light blue.
    static Look cashBookLook();
    // The order book's printed lists: a rule below the captions and under the
    // heading, group lines between rules.
    static Look orderBookLook();
    // The list sheets: the inner table after a rule and closed with the
    // sheet's outer table; the head, the table row and the colours are the sheet's.
    static Look sheetLook();

    ListDocument() = default;
    ListDocument(Look look, QList<Column> columns);

    int columnCount() const { return int(m_columns.size()); }

    // The title lines: the look's head filled with the title, the heading and
    // the sub-headings' lines (an empty one too), or a head the list builds itself.
    void setHead(const QString &title, const QString &heading, const QStringList &subHeadings = {});
    void setHead(const HtmlFragment &head) { m_head = head; }
    // After the closing tags.
    void setTail(const HtmlFragment &tail) { m_tail = tail; }

    // A data row, one value per column (missing ones empty), in the next colour.
    void addRow(const QList<HtmlTemplate::Value> &values);
    // A group's line; the colours start again below it, as the look says.
    void addGroup(const QString &label);
    // A line as it stands (sums, totals); the colours go on.
    void addLine(const HtmlFragment &line);
    void restartColours() { m_rows.restart(); }
    // True while no row, group or line is added.
    bool isEmpty() const { return m_lines == 0; }

    // The head, the rows below it, the captions, the body, the closing tags and the tail.
    QString html() const;

    // The pieces of a document written in steps: what follows the head up to
    // the captions, the body added since the last call, and the closing tags.
    HtmlFragment opening() const;
    HtmlFragment takeBody();
    HtmlFragment closing() const;

private:
    Look m_look;
    QList<Column> m_columns;
    AlternatingRows m_rows{QString(), QString()};
    HtmlFragment m_head;
    HtmlFragment m_body;
    HtmlFragment m_tail;
    int m_lines = 0;
};
