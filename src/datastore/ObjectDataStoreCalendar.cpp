// The calendar's events: one walk per category and shown period, then the names
// from the tables that hold them, each looked up once.

#include "ObjectDataStore.h"

#include "CalendarRecords.h"
#include "FREMDTIER_.h"
#include "TableRows.h"
#include "WURFTEXT_.h"

#include <QHash>

namespace {

template<typename Lookup>
QString cached(QHash<QString, QString> &cache, const QString &key, Lookup lookup)
{
    const auto known = cache.constFind(key);
    if (known != cache.constEnd())
        return *known;
    return cache.insert(key, rows::orEmpty(lookup(key))).value();
}

} // namespace

QList<CalendarEvent> ObjectDataStore::getCalendarEvents(CalendarCategory category, const QDate &from, const QDate &to)
{
    using C = CalendarCategory;
    QList<CalendarEvent> events = m_calendar->events(category, from, to);
    QHash<QString, QString> names;
    QHash<QString, QString> buyers;
    const auto tierName = [&](const QString &key) { return cached(names, key, [this](const QString &k) { return getTierName(k); }); };
    const auto buyerName = [&](const QString &key) {
        return cached(buyers, key, [this](const QString &k) { return getAbnehmerName(k); });
    };
    for (CalendarEvent &event : events) {
        switch (category) {
        case C::Wuerfe:
            event.name = rows::orEmpty(getWurfText(event.key).bez);
            event.otherName = cached(names, QLatin1Char('*') + event.otherKey,
                                     [this](const QString &k) { return getTierNameMitJung(k.mid(1)); });
            break;
        case C::Reserv:
            event.otherName = buyerName(event.otherKey);
            break;
        case C::Abgabe:
            if (event.name.isNull())
                event.name = tierName(event.key);
            event.otherName = buyerName(event.otherKey);
            break;
        case C::Erhalten:
        case C::Tod:
            event.name = tierName(event.key);
            break;
        case C::Not: {
            const FREMDTIER_ animal = getNottier(event.key);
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

QSet<QDate> ObjectDataStore::getCalendarDays(CalendarCategory category, const QDate &from, const QDate &to)
{
    QSet<QDate> days;
    for (const CalendarEvent &event : m_calendar->events(category, from, to))
        days.insert(event.day);
    return days;
}
