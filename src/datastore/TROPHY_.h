#pragma once

#include <QDate>
#include <QString>

// A show result of an animal (shf.dbf). Fresh records hold null texts, a null date and 0.
struct TROPHY_
{
    QString id;      // ID
    QString tid;     // TID, animal; not filled on reading
    QDate date;      // DATE
    QString verort;  // VERORT, place
    QString veran;   // VERAN, show
    QString platz;   // PLATZ, placing
    QString ausz;    // AUSZ, award
    QString juroren; // JUROREN, judges
    QString komment; // KOMMENT, comment
    QString extra;   // EXTRA
    int number = 0;  // neither written nor read by the store

    bool operator==(const TROPHY_ &) const = default;
};
