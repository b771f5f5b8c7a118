#pragma once

#include "GlyphBatch.h"
#include "LineBreaks.h"
#include "PaintedTables.h"

#include <QFont>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QFontMetricsF;
class QPainter;
class StepProgress;

// The rows of an HTML sheet's tables (PaintedTables) laid out on pages of a
// given size and painted by the program itself, as PaintedListPages paints a
// list: each table's columns sharing its width as the rich-text layout
// shares it (ColumnSizes), for each page of the window the sheet was shown in
// anew (PaintedTables::pageRows), a cell too narrow for its text wrapped
// where its lines may break (LineBreaks), a row never parted, each page
// filled with the rows that fit; a table whose words do not fit side by side
// makes the page wider and shows smaller. Laid out in units of
// PaintedListPages::Dpi, so that the preview breaks the pages where the
// printer does.
class PaintedTablePages
{
public:
    static constexpr int RowsPerStep = 1000;

    ~PaintedTablePages();
    PaintedTablePages(const PaintedTablePages &) = delete;
    PaintedTablePages &operator=(const PaintedTablePages &) = delete;

    // The steps a layout reports to its progress window: half of them while
    // the columns are measured, half while the pages are filled.
    static int progressSteps(const PaintedTables &tables);
    // The tables must outlive the pages; the page is given in units of Dpi.
    // Nothing when the user cancelled the progress window (which may be none).
    static std::unique_ptr<PaintedTablePages> layOut(const PaintedTables &tables, const QFont &font,
                                                     const QSizeF &page, StepProgress *progress = nullptr);

    int pageCount() const { return int(m_pageStarts.size()); }
    // Paints one page (from 1) into the content rectangle of a page in the
    // painter's units, scaled from the layout's page.
    void paintPage(QPainter &painter, const QRectF &content, int page) const;
    // The text of every line the cells show, row by row, to hold against the rich-text layout's.
    QStringList lines() const;
    // The text widths of a table's columns on the window's page (from 0) that holds its row.
    const std::vector<double> &columnWidths(int table, int part = 0) const;

private:
    struct Face
    {
        QFont font;
        std::shared_ptr<QFontMetricsF> metrics;
        double lineHeight = 0;
        double ascent = 0;
        double descent = 0;
        QHash<QString, double> wordWidths;
        QHash<std::pair<QString, double>, QStringList> wraps; // by text and width
    };
    // A table's columns on one page of the window.
    struct Columns
    {
        int count = 0; // as many as the page's rows fill
        std::vector<double> longest;
        std::vector<double> widestWords;
        std::vector<double> widths;
    };
    // A part of a mixed cell's text in one face.
    struct Segment
    {
        qsizetype from = 0;
        qsizetype to = 0;
        std::size_t face = 0;
    };

    PaintedTablePages(const PaintedTables &tables, const QFont &font, const QSizeF &page);
    static int faceKey(bool bold, double scale);
    std::size_t faceIndex(bool bold, double scale) const;
    std::size_t faceIndex(const PaintedTables::Cell &cell) const { return faceIndex(cell.bold, cell.scale); }
    Face &face(const PaintedTables::Cell &cell) const { return m_faces[faceIndex(cell)]; }
    // A text's width as shaped for painting; the shape is kept for the page.
    double widthOf(std::size_t face, const QString &text) const { return m_batches[face]->width(text); }
    double wordWidth(Face &face, const QString &word) const;
    double spaceWidth(Face &face) const;
    QStringList linesOf(const PaintedTables::Cell &cell, double width) const;
    int lineCount(const PaintedTables::Cell &cell, std::size_t index, double width);
    std::size_t firstCell(const PaintedTables::Row &row) const;
    std::size_t rowIndex(const PaintedTables::Row &row) const { return std::size_t(&row - m_tables.rows.data()); }
    struct CellSize
    {
        double least = 0; // its widest word
        double most = 0;  // its longest line
    };
    CellSize measureCell(const PaintedTables::Cell &cell, std::size_t index, double known);
    void findParts();
    bool measure(StepProgress *progress);
    void measureTable(int table, int part, const std::vector<const PaintedTables::Row *> &rows);
    // The page's width for the rows of a part: wider where the part's words do not fit side by side.
    double pageWidth(int part) const { return m_partWidths[std::size_t(part)]; }
    double contentWidth(int table, int part) const;
    double room(int table, int part, int columns) const;
    void widenForWords();
    double left(int table) const;
    double cellWidth(const PaintedTables::Row &row, int column, int span) const;
    double rowHeight(const PaintedTables::Row &row);
    bool paginate(StepProgress *progress, int stepsBefore);
    // The faces of a cell whose text has runs.
    std::vector<Segment> segments(const PaintedTables::Cell &cell) const;
    double segmentsWidth(const std::vector<Segment> &parts, const QString &text, qsizetype from, qsizetype to) const;
    double lineHeight(const std::vector<Segment> &parts, const LineBreaks::Range &line) const;
    CellSize measureMixed(const PaintedTables::Cell &cell) const;
    QList<LineBreaks::Range> mixedLines(const PaintedTables::Cell &cell, double width) const;
    // The rectangles of one colour; a page has few colours.
    using Fill = std::pair<QRgb, QList<QRectF>>;
    struct Fills
    {
        std::vector<Fill> tables; // under the cells
        std::vector<Fill> cells;
    };
    static void addFill(std::vector<Fill> &fills, QRgb colour, const QRectF &box);
    void placeRow(const PaintedTables::Row &row, double top, Fills &fills, QList<QLineF> &rules) const;
    void placeMixed(const PaintedTables::Cell &cell, double width, const QPointF &topLeft) const;

    const PaintedTables &m_tables;
    QFont m_font;
    QSizeF m_page;
    mutable std::deque<Face> m_faces;              // in the order first used
    mutable std::map<int, std::size_t> m_faceIndexes; // by bold and size
    mutable std::vector<std::unique_ptr<GlyphBatch>> m_batches; // by face
    std::vector<int> m_partOf;                      // by row: the window's page its table's widths are of
    std::vector<double> m_partWidths;               // by part: the width of its pages
    std::vector<double> m_pageWidths;               // by page
    std::vector<std::vector<Columns>> m_columns;    // by table, by part (empty where the table has no row)
    std::vector<double> m_heights;                  // by row
    // Each text is measured and wrapped once, when laid out, for the pages painted later.
    std::vector<std::size_t> m_firstCells;          // by row: its first cell's index among all cells
    std::vector<double> m_textWidths;               // by cell: its text on one line, -1 for more lines
    std::vector<std::size_t> m_cellFaces;           // by cell
    QHash<std::size_t, QStringList> m_cellLines;    // by cell: the lines of one wrapped or of several paragraphs
    QHash<std::size_t, QList<LineBreaks::Range>> m_mixedLines; // by cell whose text has runs: its lines
    std::vector<int> m_pageStarts;
};
