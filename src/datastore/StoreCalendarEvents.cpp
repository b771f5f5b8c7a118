/*
 * Turns rows of the calendar's source tables into CalendarEvents for one period, then fills in
 * names that are kept elsewhere. periodEvents checks the period and picks one walker method by
 * category. Each walker takes its table from the core, wraps it in a PeriodWalk, and appends an
 * event for every date column whose stored value falls inside the period. getCalendarEvents then
 * adds names for each category through the other stores, caching them for the length of the call,
 * while getCalendarDays keeps only the distinct days. Keys and names read during the walk are
 * simplified texts, and they are empty rather than null when a column is missing.
 */
#include "StoreCalendar.h"

#include "DatePicture.h"
#include "FREMDTIER_.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "TableRows.h"
#include "StoreAnimals.h"
#include "WURFTEXT_.h"

#include <QHash>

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
    // Both bounds are turned into CCYYMMDD bytes once, so each row's date is checked by a byte
    // comparison and is never parsed.
    PeriodWalk(xbase::Table &table, const QDate &from, const QDate &to)
        : m_table(table), m_from(DatePicture::fromDate(from)), m_to(DatePicture::fromDate(to))
    {
    }

    // A negative result marks a field the table lacks; for such a column day, text, number and
    // memo give an invalid date, "", 0 and "" respectively.
    int column(const QString &field) const { return rows::column(m_table, field); }

    template<typename Visit>
    void each(Visit visit)
    {
        // Follows the table's current order from its first row, and stops at the first status that
        // is not Ok, so an empty table visits nothing.
        for (xbase::Status s = m_table.top(); s == xbase::Status::Ok; s = m_table.skip(1))
            visit();
    }

    QDate day(int column) const
    {
        if (column < 0)
            return {};
        const QByteArray stored = m_table.raw(column);
        // Fixed-width digits compare in date order byte by byte. For 1 to 31 March 2024 the bounds
        // are "20240301" and "20240331", so "20240315" passes, while "20240401" and any text of
        // another length fail.
        if (stored.size() != 8 || stored < m_from || stored > m_to)
            return {};
        return DatePicture::toDate(stored);
    }
    QString text(int column) const
    {
        return column < 0 ? QStringLiteral("") : rows::simplified(m_table.raw(column), m_table.codePage());
    }
    // Parsed from the raw Latin-1 bytes; a missing column counts as 0.
    int number(int column) const { return column < 0 ? 0 : rows::integer(QLatin1String(m_table.raw(column))); }
    QString memo(int column) const
    {
        // The memo is simplified, so a remark spread over several lines arrives as one line with
        // single spaces.
        return column < 0 ? QStringLiteral("") : rows::orEmpty(m_table.memo(column).simplified());
    }

private:
    xbase::Table &m_table;
    QByteArray m_from;
    QByteArray m_to;
};

// part tells apart the two events one row can give: 0 for the first date field of a pair and 1 for
// the second; single-date rows keep 0.
CalendarEvent calendarEvent(const QDate &day, const QString &key, int part = 0)
{
    CalendarEvent found;
    found.day = day;
    found.key = key;
    found.part = part;
    return found;
}

template<typename Lookup>
QString cached(QHash<QString, QString> &cache, const QString &key, Lookup lookup)
{
    // Each key reaches lookup at most once per cache. The answer, passed through orEmpty, is
    // stored even when nothing was found, so a repeated key never triggers a second lookup.
    const auto known = cache.constFind(key);
    if (known != cache.constEnd())
        return *known;
    return cache.insert(key, rows::orEmpty(lookup(key))).value();
}

} // namespace

// The calendar's events: one walk per category and shown period, then the names
// from the tables that hold them, each looked up once.
QList<CalendarEvent> StoreCalendar::getCalendarEvents(CalendarCategory category, const QDate &from, const QDate &to)
{
    using C = CalendarCategory;
    // The name hashes live for this call only, so names are read fresh on every call but once per
    // key within it.
    QList<CalendarEvent> events = periodEvents(category, from, to);
    QHash<QString, QString> names;
    QHash<QString, QString> buyers;
    const auto tierName = [&](const QString &key) {
        return cached(names, key, [this](const QString &k) { return m_animals.getTierName(k); });
    };
    const auto buyerName = [&](const QString &key) {
        return cached(buyers, key, [this](const QString &k) { return m_addresses.getAbnehmerName(k); });
    };
    for (CalendarEvent &event : events) {
        switch (category) {
        case C::Wuerfe:
            event.name = rows::orEmpty(m_litters.getWurfText(event.key).bez);
            // The '*' prefix keeps the mother's name-with-young apart from plain animal names in
            // the same hash; the lookup strips the prefix again with mid(1).
            event.otherName = cached(names, QLatin1Char('*') + event.otherKey,
                                     [this](const QString &k) { return m_animals.getTierNameMitJung(k.mid(1)); });
            break;
        case C::Reserv:
            event.otherName = buyerName(event.otherKey);
            break;
        case C::Abgabe:
            // Stock-animal rows come from the walk without a name and are looked up here; young
            // animals got their name from their own row.
            if (event.name.isNull())
                event.name = tierName(event.key);
            event.otherName = buyerName(event.otherKey);
            break;
        case C::Erhalten:
        case C::Tod:
            event.name = tierName(event.key);
            break;
        case C::Not: {
            const FREMDTIER_ animal = m_foreign.getNottier(event.key);
            event.name = rows::orEmpty(animal.name);
            // The foreign animal's kind travels in the event's number field.
            event.number = animal.art;
            break;
        }
        // Cage and appointment events already carry everything they need from the walk.
        case C::Becken:
        case C::Termine:
            break;
        }
    }
    return events;
}

QSet<QDate> StoreCalendar::getCalendarDays(CalendarCategory category, const QDate &from, const QDate &to)
{
    QSet<QDate> days;
    // Several events on one day collapse into one entry, and no names are looked up.
    for (const CalendarEvent &event : periodEvents(category, from, to))
        days.insert(event.day);
    return days;
}

QList<CalendarEvent> StoreCalendar::periodEvents(Category category, const QDate &from, const QDate &to)
{
    QList<CalendarEvent> found;
    // An invalid bound, or a period that ends before it starts, yields no events and touches no
    // table.
    if (!from.isValid() || !to.isValid() || to < from)
        return found;
    switch (category) {
    case Category::Becken:
        cageEvents(found, from, to);
        break;
    case Category::Wuerfe:
        litterEvents(found, from, to);
        break;
    case Category::Reserv:
        reservationEvents(found, from, to);
        break;
    case Category::Abgabe:
        handOverEvents(found, from, to);
        break;
    case Category::Erhalten:
        // Received and death events share one walker; only the table, the key field and the date
        // field differ.
        keyedDateEvents(found, Id::Originanim, col::T_ID, col::GOT, from, to);
        break;
    case Category::Tod:
        keyedDateEvents(found, Id::Stato, col::ID, col::WANN, from, to);
        break;
    case Category::Not:
        stayEvents(found, from, to);
        break;
    case Category::Termine:
        appointmentEvents(found, from, to);
        break;
    }
    return found;
}

void StoreCalendar::cageEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Container);
    // A table the core cannot provide yields no events rather than an error.
    if (!table)
        return;
    const rows::PositionGuard keep(*table);
    // The ID tag makes the walk, and so the events, follow cage ID order.
    table->selectTag(table->tagIndex(tag::ID));
    PeriodWalk row(*table, from, to);
    const int id = row.column(col::ID), bez = row.column(col::BEZ);
    const int next = row.column(col::NEXTCLEAN), cleaned = row.column(col::CLEAN);
    row.each([&] {
        // One row can give two events on different days: its next cleaning as part 0 and its last
        // cleaning as part 1, both named from the row.
        for (const auto &[field, part] : {std::pair{next, 0}, std::pair{cleaned, 1}}) {
            if (const QDate day = row.day(field); day.isValid()) {
                found.append(calendarEvent(day, row.text(id), part));
                found.last().name = row.text(bez);
            }
        }
    });
}

void StoreCalendar::litterEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Litter);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int id = row.column(col::ID), mother = row.column(col::MID), date = row.column(col::DATE);
    row.each([&] {
        if (const QDate day = row.day(date); day.isValid()) {
            found.append(calendarEvent(day, row.text(id)));
            // The mother's key goes into otherKey so that getCalendarEvents can name her together
            // with her young.
            found.last().otherKey = row.text(mother);
        }
    });
}

void StoreCalendar::reservationEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Have);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int animal = row.column(col::TID), buyer = row.column(col::ABN), date = row.column(col::TERMIN);
    row.each([&] {
        if (const QDate day = row.day(date); day.isValid()) {
            found.append(calendarEvent(day, row.text(animal)));
            // The reserved animal is the key and the buyer is the otherKey; later, only the
            // buyer's name is added.
            found.last().otherKey = row.text(buyer);
        }
    });
}

// Stock animals first, then the young, whose name stands in their own row.
void StoreCalendar::handOverEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    // Both tables feed the same list, and a missing table is skipped without stopping the other.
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
    if (xbase::Table *table = m_core.table(Id::Litanim)) {
        PeriodWalk row(*table, from, to);
        const int animal = row.column(col::TID), name = row.column(col::NAME);
        const int buyer = row.column(col::ABNEHMER), date = row.column(col::ABAM);
        row.each([&] {
            if (const QDate day = row.day(date); day.isValid()) {
                found.append(calendarEvent(day, row.text(animal)));
                // Young animals have their name in this row, so getCalendarEvents leaves it as it
                // is.
                found.last().name = row.text(name);
                found.last().otherKey = row.text(buyer);
            }
        });
    }
}

void StoreCalendar::keyedDateEvents(QList<CalendarEvent> &found, store::TableId id, const QString &keyField,
                                    const QString &dateField, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(id);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    // Only the key and the day are kept; the animal's name is looked up afterwards.
    const int key = row.column(keyField), date = row.column(dateField);
    row.each([&] {
        if (const QDate day = row.day(date); day.isValid())
            found.append(calendarEvent(day, row.text(key)));
    });
}

void StoreCalendar::stayEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
{
    xbase::Table *table = m_core.table(Id::Notdates);
    if (!table)
        return;
    PeriodWalk row(*table, from, to);
    const int animal = row.column(col::OLDIE), start = row.column(col::VON), end = row.column(col::BIS);
    row.each([&] {
        // A stay that both starts and ends within the period yields two events: the start as part
        // 0 and the end as part 1.
        for (const auto &[field, part] : {std::pair{start, 0}, std::pair{end, 1}}) {
            if (const QDate day = row.day(field); day.isValid())
                found.append(calendarEvent(day, row.text(animal), part));
        }
    });
}

void StoreCalendar::appointmentEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to)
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
            // emplace_back hands back the new element, so its fields are filled in place.
            CalendarEvent &appointment = found.emplace_back(calendarEvent(day, row.text(id)));
            appointment.name = row.text(title);
            appointment.number = row.number(priority);
            appointment.category = row.text(kind);
            appointment.time = row.text(time);
            // Appointments are the only category whose priority, category text, time and remark
            // all come from this one walk.
            appointment.remark = row.memo(remark);
        }
    });
}
