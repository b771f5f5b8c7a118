#pragma once

#include <vector>

// A table's columns sized as the rich-text layout sizes them. Their least
// and most widths come from their cells' (the cell's widest word and its
// longest line): column by column from the left, row by row, a cell spanning
// columns sharing its widths out over them in turn, rounded up to whole units
// as the rich-text layout rounds to the printer's dots. A column's widths are
// its text's, without the cells' padding. The room of the table is then
// shared out over them (fittedWidths).
class ColumnSizes
{
public:
    // The columns' text widths in the room, from their longest texts and
    // widest words: every column gets its widest word first, then the room
    // left goes round the columns in even shares, none taking more than its
    // longest text needs, until every text fits or the room is gone; what is
    // left then widens all columns alike. So a short column (a date, a
    // number) keeps its text on one line before a long one wraps. Whole
    // units, each column's rounding carried to the next.
    static std::vector<double> fittedWidths(const std::vector<double> &longest, const std::vector<double> &widestWord,
                                            double room);

    // The padding is a cell's on both sides of its text together.
    ColumnSizes(int columns, double padding);

    // The cells row by row, each at the column it begins in.
    void add(int column, int span, double least, double most);
    void measure();

    const std::vector<double> &least() const { return m_least; }
    const std::vector<double> &most() const { return m_most; }

private:
    struct Cell
    {
        int column;
        int span;
        double least;
        double most;
    };
    void share(const Cell &cell);

    double m_padding;
    std::vector<Cell> m_cells;
    std::vector<double> m_least;
    std::vector<double> m_most; // negative while no cell set it
};
