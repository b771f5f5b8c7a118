#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Appointments, the calendar's events and days, notes and the diary. A single
// record (getTermin, getNotiz, getDiary) comes with its memo as stored, for
// its editor to write back; the events read memos simplified.
// Reached as ObjectDataStore::instance().calendar().
class StoreCalendar : public StoreGroup
{
public:
    StoreCalendar(AbnehmerRecords &abnehmer, WurfRecords &wuerfe, NottierRecords &nottiere, TierLookup &lookup,
                  TerminRecords &termine, NotizRecords &notizen, DiaryRecords &diary, CalendarRecords &calendar);

    STORE_WRITE QString addTermin(const TERMIN_ &appointment);
    TERMIN_ getTermin(const QString &id);
    STORE_WRITE void modTermin(const QString &id, const TERMIN_ &appointment);
    STORE_WRITE void delTermin(const QString &id);
    // The calendar's events of one category on the days from..to, names added,
    // found in one walk of the category's tables.
    QList<CalendarEvent> getCalendarEvents(CalendarCategory category, const QDate &from, const QDate &to);
    // The days from..to on which the category has an event; no names looked up.
    QSet<QDate> getCalendarDays(CalendarCategory category, const QDate &from, const QDate &to);
    STORE_WRITE QString addNotiz(const NOTIZ_ &note);
    NOTIZ_ getNotiz(const QString &chapter);
    STORE_WRITE void modNotiz(const QString &chapter, const NOTIZ_ &note);
    STORE_WRITE void delNotiz(const QString &chapter, const QString &book);
    QString getNotizId(const QString &chapter);
    QString getNotizChapter(const QString &id);
    NAMEIDLISTEN_ getNotizChaptersOfBook(const QString &book);
    QStringList getBook0NotizTexts();

    STORE_WRITE QString addDiary(const QString &id, const DIARY_ &entry); // a null date text keeps the stored date
    DIARY_ getDiary(const QString &id);
    STORE_WRITE void delDiary(const QString &id);
    QString findDiaryId(const QString &id);
    QStringList getDiaryIdsOfAnimal(const QString &animal);

private:
    AbnehmerRecords &m_abnehmer;
    WurfRecords &m_wuerfe;
    NottierRecords &m_nottiere;
    TierLookup &m_lookup;
    TerminRecords &m_termine;
    NotizRecords &m_notizen;
    DiaryRecords &m_diary;
    CalendarRecords &m_calendar;
};
