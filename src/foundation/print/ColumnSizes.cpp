#include "ColumnSizes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

ColumnSizes::ColumnSizes(int columns, double padding)
    : m_padding(padding)
    , m_least(std::size_t(std::max(columns, 0)), 0.0)
    , m_most(std::size_t(std::max(columns, 0)), -1.0)
{
}

void ColumnSizes::add(int column, int span, double least, double most)
{
    if (column >= 0 && column < int(m_least.size()))
        m_cells.push_back({column, std::max(span, 1), least, most});
}

// Cells of one column in their rows' order; the widths are shared with the padding.
void ColumnSizes::measure()
{
    std::stable_sort(m_cells.begin(), m_cells.end(), [](const Cell &a, const Cell &b) { return a.column < b.column; });
    for (double &least : m_least)
        least += m_padding;
    for (const Cell &cell : m_cells)
        share(cell);
    for (std::size_t column = 0; column < m_least.size(); ++column) {
        m_most[column] = std::max(0.0, (m_most[column] < 0 ? m_least[column] : m_most[column]) - m_padding);
        m_least[column] = std::max(0.0, m_least[column] - m_padding);
    }
    m_cells.clear();
}

void ColumnSizes::share(const Cell &cell)
{
    const int columns = int(m_least.size());
    double left = cell.least + m_padding;
    for (int n = 0; n < cell.span && cell.column + n < columns; ++n) {
        double &least = m_least[std::size_t(cell.column + n)];
        least = std::ceil(std::max(least, left / (cell.span - n)));
        left -= least;
        if (left <= 0)
            break;
    }
    const double first = m_most[std::size_t(cell.column)];
    left = std::max(first, std::ceil(cell.most + m_padding));
    for (int n = 0; n < cell.span && cell.column + n < columns; ++n) {
        const std::size_t column = std::size_t(cell.column + n);
        const double share = left / (cell.span - n);
        m_most[column] = std::max(m_least[column], m_most[column] < 0 ? share : std::max(m_most[column], share));
        left -= m_most[column];
        if (left <= 0)
            break;
    }
}

std::vector<double> ColumnSizes::fittedWidths(const std::vector<double> &longest, const std::vector<double> &widestWord,
                                              double room)
{
    const std::size_t columns = longest.size();
    std::vector<double> widths = widestWord;
    double left = room - std::accumulate(widths.begin(), widths.end(), 0.0);
    if (columns == 0 || left <= 0)
        return widths;
    constexpr double Enough = 1e-6; // what no page can show
    for (double before = left + 1; left > Enough && before - left > Enough;) {
        before = left;
        for (std::size_t column = 0; column < columns; ++column) {
            const double share = left / double(columns - column);
            const double taken = std::clamp(longest[column] - widths[column], 0.0, share);
            widths[column] += taken;
            left -= taken;
        }
    }
    double carried = 0;
    for (double &width : widths) {
        const double exact = width + std::max(0.0, left) / double(columns);
        width = std::round(exact - carried);
        carried = width - exact;
    }
    return widths;
}
