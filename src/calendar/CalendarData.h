#pragma once

#include "DayCell.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// The data behind the year view: the day cells of a range of years (12 month
// rows of 42 cells per year), the day notes by day key, and the header that the
// calendar file carries (a number, two strings and the build time).
class CalendarData
{
public:
    static constexpr int Columns = 42; // six weeks: a 31-day month that starts on a Sunday needs them
    static constexpr int Months = 12;

    // Rebuilds the cells for the years between the two (either order) and stamps the build time.
    void build(int year1, int year2, int number);
    // The cells of a month row (month index 0 to 11) in column order; empty outside the range.
    QList<DayCell> cellsOfMonth(int year, int month) const;
    // The 42 cells of a month row: from the Monday of the 1st's week on, six
    // weeks, so that every day of the month has its cell.
    static QList<DayCell> monthRow(int year, int month);

    int firstYear = 0;
    int lastYear = -1;
    int number = 0;
    QString string1;
    QString string2;
    QDateTime buildTime;
    QList<DayCell> cells;
    QMap<qint64, DayCell> notes;
};
