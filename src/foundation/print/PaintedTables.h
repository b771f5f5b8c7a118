#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <vector>

// The rows of the tables of an HTML sheet in document order, for the
// program to paint them itself (PaintedTablePages): a sheet of thousands of
// rows laid out as rich text kept the breeder waiting for minutes. A table
// inside a cell parts its row: the row's text before it, the inner table's
// rows and the row's text after it follow each other. Cells keep their
// plain text (a line break as '\n'), bold and size, colours, alignment and
// span; a cell holding only a rule draws a line. Text the HTML keeps on one
// line (white-space:nowrap, <nobr>) has no-break spaces between its words.
struct PaintedTables
{
    struct Cell
    {
        QString text;
        bool bold = false;
        double scale = 1.0; // of the body font
        QColor background; // invalid: none of its own
        Qt::Alignment alignment = Qt::AlignLeft;
        int span = 1;
        bool rule = false;
        bool noWrap = false; // white-space:nowrap: its spaces are no-break spaces
        bool endsInSpace = false; // its last line, whose space the rich-text layout counts in its width
    };
    struct Row
    {
        int table = 0; // by tables
        QList<Cell> cells;
        QColor background;
    };
    struct Table
    {
        int depth = 0; // tables around it
        int columns = 1;
        double spacing = 2; // pixels of 96 dpi, the rich-text layout's defaults
        double padding = 0;
        QColor background;
        double inset = 0; // from each side of the page: the spacing and padding of the tables around it
    };

    QString title;
    std::vector<Table> tables;
    std::vector<Row> rows;

    // The tables of an HTML document as the program's sheets write them;
    // text outside every table becomes a row of a table of its own.
    static PaintedTables fromHtml(const QString &html);
};
