#include "DateComparison.h"

#include "Clock.h"
#include "DateArithmetic.h"

// QDate orders an invalid date before every valid one and keeps it invalid
// under addDays, which is the rule these checks need.

bool isDateNotInFuture(const QString &day)
{
    return parseDate(day) <= Clock::today();
}

bool isDateNotBefore(const QString &a, const QString &b)
{
    return parseDate(a) >= parseDate(b);
}

int checkDateSpan(const QString &a, const QString &b, int days)
{
    const QDate first = parseDate(a);
    const QDate start = parseDate(b);
    if (first < start)
        return 0;
    return first < start.addDays(days) ? 1 : -1;
}
