#pragma once

#include <QString>

// A litter (litter.dbf).
// Fresh records hold null texts; texts read from a table come back simplified.
struct WURF_
{
    QString id;         // ID
    QString mother;     // MID
    QString father;     // PID
    QString dateText;   // DATE in the user date format
    QString species;    // species text
    int julianDay = 0;  // DATE as Julian day number, 0 when blank

    bool operator==(const WURF_ &) const = default;
};
