/*
 * Keeps the month rows of a range of years in one flat list: build appends 12 rows of 42 cells per
 * year, in year and then month order, and cellsOfMonth finds a row by its offset in that list.
 */
#include "CalendarData.h"

#include "Clock.h"

#include <algorithm>

QList<DayCell> CalendarData::monthRow(int year, int month)
{
    QList<DayCell> row;
    row.reserve(Columns);
    const QDate first(year, month + 1, 1);
    // dayOfWeek runs from 1 (Monday) to 7, so a 1st on a Sunday steps back 6 days to its Monday.
    QDate date = first.addDays(1 - first.dayOfWeek());
    for (int column = 0; column < Columns; ++column, date = date.addDays(1)) {
        DayCell cell;
        cell.set(month, column, date, year, DayCell::Plain);
        row.append(cell);
    }
    return row;
}

void CalendarData::build(int year1, int year2, int number)
{
    firstYear = std::min(year1, year2);
    lastYear = std::max(year1, year2);
    buildTime = Clock::now();
    this->number = number;
    cells.clear();
    cells.reserve((lastYear - firstYear + 1) * Months * Columns);
    for (int year = firstYear; year <= lastYear; ++year) {
        for (int month = 0; month < Months; ++month)
            cells.append(monthRow(year, month));
    }
}

QList<DayCell> CalendarData::cellsOfMonth(int year, int month) const
{
    if (year < firstYear || year > lastYear || month < 0 || month >= Months)
        return {};
    // For years 2020 to 2021, month index 2 of 2021 starts at (1 × 12 + 2) × 42 = 588.
    const qsizetype start = (qsizetype(year - firstYear) * Months + month) * Columns;
    if (start + Columns > cells.size())
        return {};
    return cells.mid(start, Columns);
}
