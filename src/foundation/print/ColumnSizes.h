#pragma once

#include <cstdint>
#include <vector>

// A table's columns sized as the rich-text layout sizes them, in its fixed
// point (64ths of a printer dot) so that they come out to the dot. Their
// least and most widths come from their cells' (the cell's widest word and
// its longest line): column by column from the left, row by row, a cell
// spanning columns sharing its widths out over them in turn, each rounded up
// to whole dots; an empty cell tells no longest text. A column's widths are
// its text's, without the cells' padding. The room of the table is then
// shared out over them (fittedWidths).
class ColumnSizes
{
public:
    // The longest text of a column whose cells are all empty.
    static constexpr double NoText = -1;

    // The columns' text widths in the room, from their longest texts and
    // widest words: every column gets its widest word first, then the room
    // left goes round the columns with a longest text in even shares, none
    // taking more than its longest text needs, until every text fits or the
    // room is gone; what is left then widens all columns alike. So a short
    // column (a date, a number) keeps its text on one line before a long one
    // wraps. Whole dots, each column's rounding carried to the next.
    static std::vector<double> fittedWidths(const std::vector<double> &longest, const std::vector<double> &widestWord,
                                            double room);
    // A length as the rich-text layout holds it: to the 64th of a dot.
    static double fixed(double length);

    // The padding is a cell's on both sides of its text together.
    ColumnSizes(int columns, double padding);

    // The cells row by row, each at the column it begins in; an empty cell's most is 0.
    void add(int column, int span, double least, double most);
    void measure();

    const std::vector<double> &least() const { return m_leastWidths; }
    // NoText for a column without a longest text.
    const std::vector<double> &most() const { return m_mostWidths; }

private:
    using Fixed = std::int64_t; // 64ths of a dot
    static constexpr Fixed Unset = -1;
    static Fixed toFixed(double length);
    static double fromFixed(Fixed length) { return double(length) / 64.0; }
    static Fixed ceiling(Fixed length) { return (length + 63) / 64 * 64; }
    static Fixed rounded(Fixed length);

    struct Cell
    {
        int column;
        int span;
        Fixed least;
        Fixed most; // 0: no text
    };
    void share(const Cell &cell);

    Fixed m_padding;
    std::vector<Cell> m_cells;
    std::vector<Fixed> m_least;
    std::vector<Fixed> m_most; // Unset while no cell set it
    std::vector<double> m_leastWidths;
    std::vector<double> m_mostWidths;
};
