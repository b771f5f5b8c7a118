#pragma once

#include "CalendarEvent.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// The HTML of the calendar's events: a month-sheet entry (an icon line with
// links, appended to the day's cell) and a day-plan section (a heading and one
// row per event). Every stored value is escaped, so a name never becomes markup.
class CalendarEntries
{
    Q_DECLARE_TR_FUNCTIONS(CalendarEntries)

public:
    // A month-sheet entry as its template and its values, each already HTML
    // (a stored value escaped); filled in one with the other, it is the entry.
    struct Parts
    {
        Parts() = default;
        Parts(const QString &form, const QStringList &values) : form(form), values(values) {}
        QString form;
        QStringList values;
    };

    static QString monthEntry(CalendarCategory category, const CalendarEvent &event);
    static Parts monthEntryParts(CalendarCategory category, const CalendarEvent &event);
    // Empty when there is no event; else the heading, the rows and the closing rule.
    static QString dayPlanSection(CalendarCategory category, const QList<CalendarEvent> &events);

    // The host and port that make an appointment link a well-formed URL.
    static const QString AppointmentHost;

private:
    static QString dayPlanRow(CalendarCategory category, const CalendarEvent &event);
    static QString heading(CalendarCategory category);
    static QString stayImage(const CalendarEvent &event);
    static QString stayEndWord(const CalendarEvent &event);
};
