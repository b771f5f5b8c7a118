/*
 * A function-local static holds the fixed moment. While that moment is invalid, now and today
 * follow the system clock, so both reset and an invalid setNow return to it.
 */
#include "Clock.h"

namespace {
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

void Clock::setNow(const QDateTime &moment)
{
    fixedMoment() = moment;
}

void Clock::setToday(const QDate &day)
{
    // Noon is chosen, so the fixed day has a definite time of day.
    fixedMoment() = day.isValid() ? QDateTime(day, QTime(12, 0)) : QDateTime();
}

void Clock::reset()
{
    fixedMoment() = QDateTime();
}
