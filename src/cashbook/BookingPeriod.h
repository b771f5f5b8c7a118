#pragma once

#include <QDate>
#include <QString>

// The period a cash-book list shows: the days from a first to a last one, both
// included, or only the entries without a date. A list tests each entry's date
// against it, whether the date is stored ("CCYYMMDD", blanks when empty) or read.
class BookingPeriod
{
public:
    // The entries of the period combo, in its order.
    enum Choice { ThisYear, LastYear, ThisMonth, LastMonth, UserDefined, Undated, ChoiceCount };

    // The period of a combo entry on the given day; the user's own range runs
    // from "from" to "to". An unknown entry covers nothing.
    static BookingPeriod of(int choice, const QDate &today, const QDate &from, const QDate &to);
    static BookingPeriod between(const QDate &first, const QDate &last);
    static BookingPeriod undated();

    // A null or invalid date is an entry without a date.
    bool contains(const QDate &date) const;
    bool containsStored(const QString &stored) const;

    bool isUndated() const { return m_undated; }
    QDate first() const { return m_first; }
    QDate last() const { return m_last; }

private:
    BookingPeriod() = default;

    bool m_undated = false;
    QDate m_first;
    QDate m_last;
};
