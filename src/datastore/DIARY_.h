#pragma once

#include <QDate>
#include <QString>

// An entry of an animal's diary (diai.dbf). Fresh records hold null texts, 0 and a null date.
struct DIARY_
{
    QString id;       // ID
    QString bez;      // BEZ, title
    int julianDay = 0; // the date as Julian day number
    QString dateText; // DATE in the user's date format
    QString tg;       // TG, animal key
    QString desc;     // DESC, text
    QDate date;       // DATE

    bool operator==(const DIARY_ &) const = default;
};
