#pragma once

#include "CalendarEvent.h"

#include <QList>
#include <QString>

#include <array>

// The eight event categories of the calendars: their names, the order in which
// the sheets show them, and the flags that switch them on (a setting shared by
// the month and the year view).
class CalendarCategories
{
public:
    // The names of the category choice, shown as they stand.
    static const std::array<QString, CalendarCategoryCount> &names();
    // The month sheet and the day plan show the appointments before the guest animals.
    static const std::array<CalendarCategory, CalendarCategoryCount> &sheetOrder();

    // At least eight flags; a shorter stored list leaves the missing categories off.
    static QList<int> readFlags();
    static void writeFlags(const QList<int> &flags);
    static bool isOn(const QList<int> &flags, CalendarCategory category);
};
