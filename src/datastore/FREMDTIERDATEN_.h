#pragma once

#include <QDate>
#include <QString>

// Dates and texts of a foreign-bred animal (oldiedates.dbf).
// Fresh records hold null texts; texts read from a table come back simplified.
struct FREMDTIERDATEN_
{
    QString id;             // OLDIE
    QString deathText;      // TOD
    QString givenAwayText;  // AB
    QString file;           // T1
    QString t3;             // T3, the awards text (T2 is never read or written)
    QString t4;             // T4
    QDate givenAway;        // AB
    QDate death;            // TOD

    bool operator==(const FREMDTIERDATEN_ &) const = default;
};
