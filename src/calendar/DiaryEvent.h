#pragma once

#include <QDate>
#include <QString>

// One row of an animal's diary: an entry of its own or an event derived from
// its records, with the category that decides its glyph and what it opens.
struct DiaryEvent
{
    enum Category { Diary = 0, Common = 1, Litter = 2, Illness = 3, Weight = 4, Price = 5 };
    static constexpr int CategoryCount = 6;

    int category = Diary;
    QDate date;
    QString dateText;
    QString text;
    QString key; // entry, buyer, litter or illness ID; empty for the others
};

// The days the diary shows: a year (and month), or else a range whose two bounds belong to it.
struct DiaryPeriod
{
    int year = -1;
    int month = -1; // -1: the whole year
    QDate first;
    QDate last;

    bool contains(const QDate &day) const
    {
        if (year != -1)
            return day.year() == year && (month == -1 || day.month() == month);
        return first.isValid() && last.isValid() && first <= day && day <= last;
    }
};
