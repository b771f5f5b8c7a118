// The calendar's events: one walk per category and shown period, then the names
// from the tables that hold them, each looked up once.

#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreCalendar.h"
#include "StoreForeign.h"
#include "StoreLitters.h"

#include "CalendarRecords.h"
#include "FREMDTIER_.h"
#include "TableRows.h"
#include "WURFTEXT_.h"

#include <QHash>

namespace {

// Returns the cached text for key. On a miss it calls lookup once, passes the result through
// rows::orEmpty, stores it and returns the stored value. QHash::insert yields an iterator to the
// new entry, and value() reads it back.
template<typename Lookup>
QString cached(QHash<QString, QString> &cache, const QString &key, Lookup lookup)
{
    const auto known = cache.constFind(key);
    if (known != cache.constEnd())
        return *known;
    return cache.insert(key, rows::orEmpty(lookup(key))).value();
}

} // namespace

// The caches live for one call only, so each animal or buyer key is looked up at most once per
// walk. The litter text is read afresh for every litter event.
QList<CalendarEvent> StoreCalendar::getCalendarEvents(CalendarCategory category, const QDate &from, const QDate &to)
{
    using C = CalendarCategory;
    QList<CalendarEvent> events = m_store.m_calendar->events(category, from, to);
    QHash<QString, QString> names;
    QHash<QString, QString> buyers;
    const auto tierName = [&](const QString &key) { return cached(names, key, [this](const QString &k) { return m_store.animals().getTierName(k); }); };
    const auto buyerName = [&](const QString &key) {
        return cached(buyers, key, [this](const QString &k) { return m_store.addresses().getAbnehmerName(k); });
    };
    for (CalendarEvent &event : events) {
        switch (category) {
        case C::Wuerfe:
            event.name = rows::orEmpty(m_store.litters().getWurfText(event.key).bez);
            // Litter mothers share the names cache with tierName but are looked up with
            // getTierNameMitJung, so their keys get a '*' in front to keep the two kinds apart:
            // otherKey "12" is cached as "*12", and mid(1) hands "12" back to the lookup.
            event.otherName = cached(names, QLatin1Char('*') + event.otherKey,
                                     [this](const QString &k) { return m_store.animals().getTierNameMitJung(k.mid(1)); });
            break;
        case C::Reserv:
            event.otherName = buyerName(event.otherKey);
            break;
        case C::Abgabe:
            // Only a null name is filled; a name events() already set, even an empty one, is kept.
            if (event.name.isNull())
                event.name = tierName(event.key);
            event.otherName = buyerName(event.otherKey);
            break;
        case C::Erhalten:
        case C::Tod:
            event.name = tierName(event.key);
            break;
        case C::Not: {
            const FREMDTIER_ animal = m_store.foreign().getNottier(event.key);
            event.name = rows::orEmpty(animal.name);
            event.number = animal.art;
            break;
        }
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
    // Only the days are kept, so several events on one day give one entry and no names are looked
    // up.
    for (const CalendarEvent &event : m_store.m_calendar->events(category, from, to))
        days.insert(event.day);
    return days;
}
