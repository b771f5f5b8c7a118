#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <vector>

class StepProgress;

// The rows of the tables of an HTML sheet in document order, for the
// program to paint them itself (PaintedTablePages): a sheet of thousands of
// rows laid out as rich text kept the breeder waiting for minutes. A table
// inside a cell parts its row: the row's text before it, the inner table's
// rows and the row's text after it follow each other. Cells keep their
// plain text (a line break as '\n'), bold and size, colours, alignment and
// span; a cell holding only a rule draws a line. Text the HTML keeps on one
// line (white-space:nowrap, <nobr>) has no-break spaces between its words.
// A cell whose text changes its size or weight (a title and the line under
// it) keeps the face of each part. Each row knows its number among the rows
// the data-sheet manager's window pages by (HtmlRowPages): a sheet printed
// from that window shares each table's width out anew for each of its pages,
// as the window shows them.
struct PaintedTables
{
    // A part of a cell's text in a face of its own.
    struct Run
    {
        qsizetype length = 0;
        bool bold = false;
        double scale = 1.0; // of the body font
    };
    struct Cell
    {
        QString text;
        bool bold = false;
        double scale = 1.0; // of the body font; both of the text's first part when it has runs
        QList<Run> runs;    // the faces of the text's parts in order when they differ, else none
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
        // Its number among the rows without a table inside; -1 for what a row
        // holding a table shows around it, and for text outside the tables.
        int leaf = -1;
        bool heads = false; // from its table's first row, which the window shows over each page of the table
    };
    struct Table
    {
        int depth = 0; // tables around it
        int columns = 1;
        double spacing = 2; // pixels of 96 dpi, the rich-text layout's defaults
        double padding = 0;
        QColor background;
        double inset = 0; // from each side of the page: the spacing and padding of the tables around it
        int parent = -1;  // the table whose cell it stands in
    };

    QString title;
    std::vector<Table> tables;
    std::vector<Row> rows;
    // The rows (by leaf) of a page of the window: each page's tables share
    // their width out of their own cells and their first rows; 0: the sheet
    // is one page.
    int pageRows = 0;

    // The steps reading the tables tells a progress window: a hundredth of the text each.
    static constexpr int ReadSteps = 100;
    // The tables of an HTML document as the program's sheets write them;
    // text outside every table becomes a row of a table of its own. The
    // progress window, if any, is told how far the reading got; a cancel there
    // stops it short.
    static PaintedTables fromHtml(const QString &html, StepProgress *progress = nullptr);
};
