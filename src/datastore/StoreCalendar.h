#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Appointments, the calendar's events and days, notes and the diary. A single
// record (getTermin, getNotiz, getDiary) comes with its memo as stored, for
// its editor to write back; the events read memos simplified.
// Reached as ObjectDataStore::instance().calendar().
//
// Appointments (dtw.dbf) are found by their DID; their dates are "dd.MM.yyyy"
// texts, as the calendar passes them. Notes of the notebook (notz.dbf) are each
// filed under a book and found by their chapter title, which the notebook keeps
// unique. The diary's own entries (diai.dbf) each belong to one animal key.
class StoreCalendar : public StoreGroup
{
public:
    StoreCalendar(StoreCore &core, StoreAddresses &addresses, StoreLitters &litters, StoreForeign &foreign,
                  StoreAnimals &animals);

    STORE_WRITE QString addTermin(const TERMIN_ &appointment); // the new ID; null when it could not be stored
    TERMIN_ getTermin(const QString &id); // the remark as stored; all members null when absent
    STORE_WRITE void modTermin(const QString &id, const TERMIN_ &appointment);
    STORE_WRITE void delTermin(const QString &id);
    // The calendar's events of one category on the days from..to, names added,
    // found in one walk of the category's tables.
    QList<CalendarEvent> getCalendarEvents(CalendarCategory category, const QDate &from, const QDate &to);
    // The days from..to on which the category has an event; no names looked up.
    QSet<QDate> getCalendarDays(CalendarCategory category, const QDate &from, const QDate &to);
    STORE_WRITE QString addNotiz(const NOTIZ_ &note); // the new ID; null when it could not be stored
    NOTIZ_ getNotiz(const QString &chapter); // title and text as stored; all members null when absent
    STORE_WRITE void modNotiz(const QString &chapter, const NOTIZ_ &note);
    STORE_WRITE void delNotiz(const QString &chapter, const QString &book); // only a note of that book
    QString getNotizId(const QString &chapter); // as stored; null when absent
    QString getNotizChapter(const QString &id); // null when absent
    NAMEIDLISTEN_ getNotizChaptersOfBook(const QString &book); // titles and IDs as stored
    QStringList getBook0NotizTexts();

    // Overwrites the entry with the ID, or appends it under a new ID when the
    // ID is empty or gone; the entry's ID, null when it could not be stored.
    STORE_WRITE QString addDiary(const QString &id, const DIARY_ &entry); // a null date text keeps the stored date
    DIARY_ getDiary(const QString &id); // the text as stored; all members null when absent
    STORE_WRITE void delDiary(const QString &id);
    QString findDiaryId(const QString &id);                 // padded to 8; null when absent
    QStringList getDiaryIdsOfAnimal(const QString &animal); // as stored

private:
    // The events read from the tables of a category in one walk per period: a
    // row becomes an event when one of its date fields lies in the period; names
    // that live in other tables are left null for getCalendarEvents to add. In
    // table order (cages in ID order); a cage's next cleaning before its last
    // one, a stay's start before its end. Nothing for an empty or invalid period.
    QList<CalendarEvent> periodEvents(CalendarCategory category, const QDate &from, const QDate &to);
    void cageEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void litterEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void reservationEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void handOverEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void keyedDateEvents(QList<CalendarEvent> &found, store::TableId id, const QString &keyField,
                         const QString &dateField, const QDate &from, const QDate &to);
    void stayEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void appointmentEvents(QList<CalendarEvent> &found, const QDate &from, const QDate &to);

    StoreCore &m_core;
    StoreAddresses &m_addresses;
    StoreLitters &m_litters;
    StoreForeign &m_foreign;
    StoreAnimals &m_animals;
};
