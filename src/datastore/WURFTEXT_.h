#pragma once

#include <QString>

// Names and texts of a litter or of a young (littername.dbf).
// Fresh records hold null texts; texts read from a table come back simplified,
// the remark of the raw read as stored.
struct WURFTEXT_
{
    QString id;       // ID
    QString bez;      // BEZ, litter name
    QString remark;   // MEM
    QString picture;  // T1
    QString t2;       // T2

    bool operator==(const WURFTEXT_ &) const = default;
};
