#pragma once

#include "CalendarEvent.h"
#include "StoreIds.h"

#include <QList>

class StoreCore;

// The calendar's events, read from the tables of each category in one walk per
// shown period: a row becomes an event when one of its date fields lies in the
// period. Names that live in other tables are left null for the store to add.
class CalendarRecords
{
public:
    explicit CalendarRecords(StoreCore &core) : m_core(core) {}

    // In table order (cages in ID order); a cage's next cleaning before its last
    // one, a stay's start before its end. Nothing for an empty or invalid period.
    QList<CalendarEvent> events(CalendarCategory category, const QDate &from, const QDate &to);

private:
    void cages(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void litters(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void reservations(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void handOvers(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void keyedDates(QList<CalendarEvent> &found, store::TableId id, const QString &keyField,
                    const QString &dateField, const QDate &from, const QDate &to);
    void stays(QList<CalendarEvent> &found, const QDate &from, const QDate &to);
    void appointments(QList<CalendarEvent> &found, const QDate &from, const QDate &to);

    StoreCore &m_core;
};
