/*
 * Computes printed column widths in fixed point, 64 units to a dot, so that shares and sums stay
 * exact integers. Cells are gathered with add; measure then sorts them by column and widens each
 * column's least and most width to cover every cell, spreading a spanning cell over its columns,
 * and converts the results without padding. fittedWidths hands a room's width out: widest words
 * first, then growth toward the longest texts, any rest evenly, rounded to whole dots while the
 * rounding error is carried along.
 */
#include "ColumnSizes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

ColumnSizes::Fixed ColumnSizes::toFixed(double length)
{
    // Rounds to the nearest unit: 1.5 becomes 96.
    return Fixed(std::llround(length * 64.0));
}

double ColumnSizes::fixed(double length)
{
    // Snaps a length to the fixed grid: 0.01 becomes 1 unit, that is 0.015625.
    return fromFixed(toFixed(length));
}

// To the nearest dot, a half up.
ColumnSizes::Fixed ColumnSizes::rounded(Fixed length)
{
    const Fixed up = length + 32;
    // Integer division truncates toward zero, so a negative sum first subtracts 63 to divide
    // downward: 95 gives 64, 96 gives 128, -33 gives -64.
    return (up >= 0 ? up / 64 : (up - 63) / 64) * 64;
}

ColumnSizes::ColumnSizes(int columns, double padding)
    : m_padding(toFixed(padding))
    , m_least(std::size_t(std::max(columns, 0)), 64)
    , m_most(std::size_t(std::max(columns, 0)), Unset)
{
}

void ColumnSizes::add(int column, int span, double least, double most)
{
    // A cell outside the columns is dropped; span becomes at least 1 and a negative most 0, which
    // share treats as no most width.
    if (column >= 0 && column < int(m_least.size()))
        m_cells.push_back({column, std::max(span, 1), toFixed(least), std::max<Fixed>(toFixed(most), 0)});
}

// Cells of one column in their rows' order, each sharing its widths with the padding.
void ColumnSizes::measure()
{
    std::stable_sort(m_cells.begin(), m_cells.end(), [](const Cell &a, const Cell &b) { return a.column < b.column; });
    for (const Cell &cell : m_cells)
        share(cell);
    // The cells are used up; the least and most widths they raised stay for later cells.
    m_cells.clear();
    m_leastWidths.resize(m_least.size());
    m_mostWidths.resize(m_least.size());
    for (std::size_t column = 0; column < m_least.size(); ++column) {
        // The padding added per cell in share is taken off again, never below 0.
        m_leastWidths[column] = fromFixed(std::max<Fixed>(0, m_least[column] - m_padding));
        m_mostWidths[column] = m_most[column] == Unset ? NoText : fromFixed(std::max<Fixed>(0, m_most[column] - m_padding));
    }
}

void ColumnSizes::share(const Cell &cell)
{
    const int columns = int(m_least.size());
    // A span running past the last column is cut at the table's edge.
    const int span = std::min(cell.span, columns - cell.column);
    Fixed left = cell.least + m_padding;
    for (int n = 0; n < span; ++n) {
        Fixed &least = m_least[std::size_t(cell.column + n)];
        // Each column takes at least an even share of what is still to cover, keeps a larger width
        // it already has, and passes the rest on.
        least = ceiling(std::max(least, left / (span - n)));
        left -= least;
        if (left <= 0)
            break;
    }
    const Fixed first = m_most[std::size_t(cell.column)];
    // A cell without a most width changes nothing unless its first column already has one, which
    // is then spread over the span.
    if (cell.most <= 0 && first == Unset)
        return;
    left = ceiling(cell.most <= 0 ? first : std::max(first, cell.most + m_padding));
    for (int n = 0; n < span; ++n) {
        const std::size_t column = std::size_t(cell.column + n);
        Fixed share = left / (span - n);
        if (m_most[column] != Unset)
            share = std::max(m_most[column], share);
        // A column keeps a larger most width it already has and never gets a most width below its
        // least.
        m_most[column] = std::max(m_least[column], share);
        left -= m_most[column];
        if (left <= 0)
            break;
    }
}

std::vector<double> ColumnSizes::fittedWidths(const std::vector<double> &longest, const std::vector<double> &widestWord,
                                              double room)
{
    const std::size_t columns = longest.size();
    std::vector<Fixed> widths(columns);
    // Every column begins at its widest word; if these already exceed room, left is negative and
    // nothing more is handed out.
    std::transform(widestWord.begin(), widestWord.end(), widths.begin(), toFixed);
    Fixed left = toFixed(room) - std::accumulate(widths.begin(), widths.end(), Fixed(0));
    std::vector<std::size_t> sized; // the columns with a longest text
    for (std::size_t column = 0; column < columns; ++column) {
        // A negative longest marks a column without text: it takes only the even rest below.
        if (longest[column] >= 0)
            sized.push_back(column);
    }
    // before starts above left so the first round runs; rounds repeat while room is left and the
    // last round took some.
    for (Fixed before = left + 1; left > 0 && left != before;) {
        before = left;
        for (std::size_t k = 0; k < sized.size(); ++k) {
            const std::size_t column = sized[k];
            const Fixed taken =
                std::clamp(toFixed(longest[column]) - widths[column], Fixed(0), left / Fixed(sized.size() - k));
            widths[column] += taken;
            left -= taken;
        }
    }
    if (left > 0 && columns > 0) {
        // The remainder of this division stays unused.
        const Fixed each = left / Fixed(columns);
        for (Fixed &width : widths)
            width += each;
    }
    std::vector<double> out(columns);
    Fixed error = 0;
    for (std::size_t column = 0; column < columns; ++column) {
        const Fixed exact = widths[column];
        // Subtracting the error carried from earlier columns keeps the rounded sum near the exact
        // one: two exact widths of 96 round to 128 (error 32), then 64, adding up to 192.
        const Fixed width = rounded(exact - error);
        error = width - exact;
        out[column] = fromFixed(width);
    }
    return out;
}
