/*
 * Gathers the calendar events of one category within a period from the store's tables. events()
 * checks the period and hands a shared list to one collector per category. Each collector opens
 * its table and builds a PeriodWalk that looks up its columns once. The walk visits every row from
 * the top and appends one event per date column that falls in the period, inclusive at both ends.
 * A table that cannot be opened adds no events, and a column that is not found reads as blank, so
 * its date never matches.
 */
#include "CalendarRecords.h"

#include "DatePicture.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <utility>

using Id = store::TableId;
using Category = CalendarCategory;

namespace {

// One walk over a table for a period: the columns are looked up once, the rows
// read raw, and a date is compared as the engine stores it (CCYYMMDD), so a
// blank or damaged date never lies in the period.
class PeriodWalk
{
public:
    // Both ends are turned once into the stored eight-digit form, year first, so plain byte
    // comparison below orders dates as the calendar does.
    PeriodWalk(xbase::Table &table, const QDate &from, const QDate &to)
        : m_table(table), m_from(DatePicture::fromDate(from)), m_to(DatePicture::fromDate(to))
    {
    }

    int column(const QString &field) const { return rows::column(m_table, field); }

    template<typename Visit>
    void each(Visit visit)
    {
        // Walks in the order of whatever tag is selected; only cages() selects one itself.
        for (xbase::Status s = m_table.top(); s == xbase::Status::Ok; s = m_table.skip(1))
            visit();
    }

    QDate day(int column) const
    {
        if (column < 0)
            return {};
        const QByteArray stored = m_table.raw(column);
        // A stored value of any other length is never taken as a date; with from equal to to, only
        // rows of that one day pass.
        if (stored.size() != 8 || stored < m_from || stored > m_to)
            return {};
        return DatePicture::toDate(stored);
    }
    QString text(int column) const
    {
        // A missing column gives an empty, not null, text.
        return column < 0 ? QStringLiteral("") : rows::simplified(m_table.raw(column), m_table.codePage());
    }
    // A missing column reads as 0, the same as a blank number.
    int number(int column) const { return column < 0 ? 0 : rows::integer(QLatin1String(m_table.raw(column))); }
    QString memo(int column) const
    {
        return column < 0 ? QStringLiteral("") : rows::orEmpty(m_table.memo(column).simplified());
    }

private:
    xbase::Table &m_table;
    QByteArray m_from;
    QByteArray m_to;
};

// Fills the three members every event has; the collectors set the rest.
CalendarEvent calendarEvent(const QDate &day, const QString &key, int part = 0)
{
    CalendarEvent found;
    found.day = day;
    found.key = key;
    found.part = part;
    return found;
}

} // namespace

QList<CalendarEvent> CalendarRecords::events(Category category, const QDate &from, const QDate &to)
{
    QList<CalendarEvent> found;
    // An invalid bound or a reversed period gives an empty list without touching a table; from
    // equal to to is a one-day period.
    if (!from.isValid() || !to.isValid() || to < from)
        return found;
    switch (category) {
    case Category::Becken:
        cages(found, from, to);
        break;
    case Category::Wuerfe:
        litters(found, from, to);
        break;
    case Category::Reserv:
        reservations(found, from, to);
        break;
    case Category::Abgabe:
        handOvers(found, from, to);
        break;
    case Category::Erhalten:
        // Received animals and deaths need only a key and a date, so both share keyedDates().
        keyedDates(found, Id::Originanim, col::T_ID, col::GOT, from, to);
        break;
    case Category::Tod:
        keyedDates(found, Id::Stato, col::ID, col::WANN, from, to);
        break;
    case Category::Not:
        stays(found, from, to);
        break;
    case Category::Termine:
        appointments(found, from, to);
        break;
    }
    return found;
}

// Each cage can give two events from its row: part 0 for the next cleaning, part 1 for the last
// one.
void CalendarRecords::cages(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Container);
    if (!table)
        return;
    // Created before the tag changes, so that the tag and row this walk disturbs are restored when
    // the function returns.
    const rows::PositionGuard keep(*table);
    // Cage events thus come in ID order.
    table->selectTag(table->tagIndex(tag::ID));
    PeriodWalk row(*table, from, to);
    const int id = row.column(col::ID), bez = row.column(col::BEZ);
    const int next = row.column(col::NEXTCLEAN), cleaned = row.column(col::CLEAN);
    row.each([&] {
        for (const auto &[field, part] : {std::pair{next, 0}, std::pair{cleaned, 1}}) {
            if (const QDate day = row.day(field); day.isValid()) {
                found.append(calendarEvent(day, row.text(id), part));
                found.last().name = row.text(bez);
            }
        }
    });
}

void CalendarRecords::litters(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Litter);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int id = row.column(col::ID), mother = row.column(col::MID), date = row.column(col::DATE);
    row.each([&] {
        if (const QDate day = row.day(date); day.isValid()) {
            found.append(calendarEvent(day, row.text(id)));
            // The mother's key; name and otherName stay empty here.
            found.last().otherKey = row.text(mother);
        }
    });
}

void CalendarRecords::reservations(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Have);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int animal = row.column(col::TID), buyer = row.column(col::ABN), date = row.column(col::TERMIN);
    row.each([&] {
        if (const QDate day = row.day(date); day.isValid()) {
            found.append(calendarEvent(day, row.text(animal)));
            // otherKey is the buyer ID from ABN.
            found.last().otherKey = row.text(buyer);
        }
    });
}

// Stock animals first, then the young, whose name stands in their own row.
void CalendarRecords::handOvers(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    if (xbase::Table *table = m_core.table(Id::Staab)) {
        PeriodWalk row(*table, from, to);
        const int animal = row.column(col::ID), buyer = row.column(col::IDAB), date = row.column(col::ABAM);
        row.each([&] {
            if (const QDate day = row.day(date); day.isValid()) {
                found.append(calendarEvent(day, row.text(animal)));
                found.last().otherKey = row.text(buyer);
            }
        });
    }
    // Young animals carry their NAME in this row, so the name is filled here, unlike for the stock
    // animals above.
    if (xbase::Table *table = m_core.table(Id::Litanim)) {
        PeriodWalk row(*table, from, to);
        const int animal = row.column(col::TID), name = row.column(col::NAME);
        const int buyer = row.column(col::ABNEHMER), date = row.column(col::ABAM);
        row.each([&] {
            if (const QDate day = row.day(date); day.isValid()) {
                found.append(calendarEvent(day, row.text(animal)));
                found.last().name = row.text(name);
                found.last().otherKey = row.text(buyer);
            }
        });
    }
}

// Serves any table where one key column and one date column make the whole event.
void CalendarRecords::keyedDates(QList<CalendarEvent> &found, store::TableId id, const QString &keyField,
                                 const QString &dateField, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(id);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int key = row.column(keyField), date = row.column(dateField);
    row.each([&] {
        if (const QDate day = row.day(date); day.isValid())
            found.append(calendarEvent(day, row.text(key)));
    });
}

void CalendarRecords::stays(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Notdates);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int animal = row.column(col::OLDIE), start = row.column(col::VON), end = row.column(col::BIS);
    row.each([&] {
        // A stay with both ends in the period gives two events, start (part 0) and end (part 1);
        // one ending after to gives only its start.
        for (const auto &[field, part] : {std::pair{start, 0}, std::pair{end, 1}}) {
            if (const QDate day = row.day(field); day.isValid())
                found.append(calendarEvent(day, row.text(animal), part));
        }
    });
}

void CalendarRecords::appointments(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Dtw);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int id = row.column(col::DID), title = row.column(col::KURZ), priority = row.column(col::PRIO);
    const int kind = row.column(col::KAT), date = row.column(col::DATE), time = row.column(col::TIME);
    const int remark = row.column(col::BEM);
    row.each([&] {
        if (const QDate day = row.day(date); day.isValid()) {
            // emplace_back returns the appended event, so its members are set in place.
            CalendarEvent &appointment = found.emplace_back(calendarEvent(day, row.text(id)));
            appointment.name = row.text(title);
            appointment.number = row.number(priority);
            appointment.category = row.text(kind);
            appointment.time = row.text(time);
            // The remark memo with its white space reduced; empty, not null, when absent.
            appointment.remark = row.memo(remark);
        }
    });
}
