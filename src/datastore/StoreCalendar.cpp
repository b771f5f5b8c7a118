#include "StoreCalendar.h"

#include "AbnehmerRecords.h"
#include "CalendarRecords.h"
#include "DIARY_.h"
#include "DiaryRecords.h"
#include "FREMDTIER_.h"
#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "NotizRecords.h"
#include "NottierRecords.h"
#include "TERMIN_.h"
#include "TableRows.h"
#include "TerminRecords.h"
#include "TierLookup.h"
#include "WURFTEXT_.h"
#include "WurfRecords.h"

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

StoreCalendar::StoreCalendar(AbnehmerRecords &abnehmer, WurfRecords &wuerfe, NottierRecords &nottiere,
                             TierLookup &lookup, TerminRecords &termine, NotizRecords &notizen, DiaryRecords &diary,
                             CalendarRecords &calendar)
    : m_abnehmer(abnehmer), m_wuerfe(wuerfe), m_nottiere(nottiere), m_lookup(lookup), m_termine(termine),
      m_notizen(notizen), m_diary(diary), m_calendar(calendar)
{
}

// Appointments
QString StoreCalendar::addTermin(const TERMIN_ &appointment) { return m_termine.add(appointment); }
TERMIN_ StoreCalendar::getTermin(const QString &id) { return m_termine.get(id); }
void StoreCalendar::modTermin(const QString &id, const TERMIN_ &appointment) { m_termine.mod(id, appointment); }
void StoreCalendar::delTermin(const QString &id) { m_termine.del(id); }

// The calendar's events: one walk per category and shown period, then the names
// from the tables that hold them, each looked up once.
QList<CalendarEvent> StoreCalendar::getCalendarEvents(CalendarCategory category, const QDate &from, const QDate &to)
{
    using C = CalendarCategory;
    QList<CalendarEvent> events = m_calendar.events(category, from, to);
    QHash<QString, QString> names;
    QHash<QString, QString> buyers;
    const auto tierName = [&](const QString &key) {
        return cached(names, key, [this](const QString &k) { return m_lookup.name(k); });
    };
    const auto buyerName = [&](const QString &key) {
        return cached(buyers, key, [this](const QString &k) { return m_abnehmer.name(k); });
    };
    for (CalendarEvent &event : events) {
        switch (category) {
        case C::Wuerfe:
            event.name = rows::orEmpty(m_wuerfe.text(event.key).bez);
            event.otherName = cached(names, QLatin1Char('*') + event.otherKey,
                                     [this](const QString &k) { return m_lookup.nameMitJung(k.mid(1)); });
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
            const FREMDTIER_ animal = m_nottiere.get(event.key);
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
    for (const CalendarEvent &event : m_calendar.events(category, from, to))
        days.insert(event.day);
    return days;
}

// Notes
QString StoreCalendar::addNotiz(const NOTIZ_ &note) { return m_notizen.add(note); }
NOTIZ_ StoreCalendar::getNotiz(const QString &chapter) { return m_notizen.get(chapter); }
void StoreCalendar::modNotiz(const QString &chapter, const NOTIZ_ &note) { m_notizen.mod(chapter, note); }
void StoreCalendar::delNotiz(const QString &chapter, const QString &book) { m_notizen.del(chapter, book); }
QString StoreCalendar::getNotizId(const QString &chapter) { return m_notizen.id(chapter); }
QString StoreCalendar::getNotizChapter(const QString &id) { return m_notizen.chapter(id); }
NAMEIDLISTEN_ StoreCalendar::getNotizChaptersOfBook(const QString &book) { return m_notizen.chaptersOfBook(book); }
QStringList StoreCalendar::getBook0NotizTexts() { return m_notizen.book0Texts(); }

// Diary
QString StoreCalendar::addDiary(const QString &id, const DIARY_ &entry) { return m_diary.add(id, entry); }
DIARY_ StoreCalendar::getDiary(const QString &id) { return m_diary.get(id); }
void StoreCalendar::delDiary(const QString &id) { m_diary.del(id); }
QString StoreCalendar::findDiaryId(const QString &id) { return m_diary.findId(id); }
QStringList StoreCalendar::getDiaryIdsOfAnimal(const QString &animal) { return m_diary.idsOfAnimal(animal); }
