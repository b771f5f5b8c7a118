#pragma once

#include <QString>

// The litter of a breeding pair born in foreign breeding (fwf.dbf).
// Fresh records hold null texts.
struct VERPAARUNG_
{
    QString id;       // ID, "F" and a number
    QString dateText; // DATE as "dd.MM.yyyy"
    QString count;    // COUNT, litter size

    bool operator==(const VERPAARUNG_ &) const = default;
};
