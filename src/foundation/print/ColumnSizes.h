#pragma once

#include <vector>

// The least and the most widths of a table's columns from its cells' (the
// cell's widest word and its longest line), as the rich-text layout takes
// them: column by column from the left, row by row, a cell spanning columns
// sharing its widths out over them in turn, rounded up to whole units as the
// rich-text layout rounds to the printer's dots. A column's widths are its
// text's, without the cells' padding.
class ColumnSizes
{
public:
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
