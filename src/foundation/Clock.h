#pragma once

#include <QDate>
#include <QDateTime>

// The program's one source of "today" and "now", so that tests can fix the date.
class Clock
{
public:
    static QDate today();
    static QDateTime now();

    // Test seam: a fixed moment; an invalid value goes back to the system clock.
    static void setNow(const QDateTime &moment);
    static void setToday(const QDate &day);
    static void reset();
};
