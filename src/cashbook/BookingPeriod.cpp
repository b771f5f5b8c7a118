/*
 * Turns the period combo's choice into a period and tests booking dates against it. A period is
 * either an inclusive range of days or the "undated only" marker, and a default one matches
 * nothing.
 */
#include "BookingPeriod.h"

#include "DatePicture.h"

namespace {

BookingPeriod wholeMonth(int year, int month)
{
    const QDate first(year, month, 1);
    // The last day is the first of the next month minus one day, so for month 2 of a leap year it
    // is day 29.
    return BookingPeriod::between(first, first.addMonths(1).addDays(-1));
}

BookingPeriod wholeYear(int year)
{
    return BookingPeriod::between(QDate(year, 1, 1), QDate(year, 12, 31));
}

} // namespace

BookingPeriod BookingPeriod::of(int choice, const QDate &today, const QDate &from, const QDate &to)
{
    switch (choice) {
    case ThisYear:
        return wholeYear(today.year());
    case LastYear:
        return wholeYear(today.year() - 1);
    case ThisMonth:
        return wholeMonth(today.year(), today.month());
    case LastMonth:
        // In January the previous month is December of the year before.
        return today.month() == 1 ? wholeMonth(today.year() - 1, 12) : wholeMonth(today.year(), today.month() - 1);
    case UserDefined:
        return between(from, to);
    case Undated:
        return undated();
    default:
        // A default period is not undated and has invalid dates, so contains and containsStored
        // reject every entry.
        return BookingPeriod();
    }
}

BookingPeriod BookingPeriod::between(const QDate &first, const QDate &last)
{
    BookingPeriod period;
    period.m_first = first;
    period.m_last = last;
    return period;
}

BookingPeriod BookingPeriod::undated()
{
    BookingPeriod period;
    period.m_undated = true;
    return period;
}

bool BookingPeriod::contains(const QDate &date) const
{
    if (!date.isValid())
        return m_undated;
    // An undated period never holds a valid date, and a range missing either end holds none.
    return !m_undated && m_first.isValid() && m_last.isValid() && m_first <= date && date <= m_last;
}

bool BookingPeriod::containsStored(const QString &stored) const
{
    // Blank stored text is an entry without a date; text that is not blank but does not parse is
    // in no period at all.
    if (stored.trimmed().isEmpty())
        return m_undated;
    const QDate date = DatePicture::toDate(stored.toLatin1());
    return date.isValid() && contains(date);
}
