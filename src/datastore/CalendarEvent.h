#pragma once

#include <QDate>
#include <QString>

// The calendar's event categories, numbered as the settings flags and the
// category choice count them.
enum class CalendarCategory { Becken, Wuerfe, Reserv, Abgabe, Erhalten, Tod, Not, Termine };
inline constexpr int CalendarCategoryCount = 8;

// One event of a calendar category on one day, as found in the category's tables.
struct CalendarEvent
{
    QDate day;
    int part = 0;      // cages: 0 next cleaning, 1 last cleaning; guest stays: 0 start, 1 end
    QString key;       // cage ID, litter ID, animal key or appointment ID
    QString name;      // cage designation, litter designation, animal name or short title
    QString otherKey;  // litters: the mother's key; reservations and hand-overs: the buyer ID
    QString otherName; // the mother's name or the buyer's designation
    int number = 0;    // guest stays: the animal's kind (ART); appointments: the priority
    QString category;  // appointments: KAT as stored
    QString time;      // appointments: TIME as stored
    QString remark;    // appointments: BEM

    bool operator==(const CalendarEvent &) const = default;
};
