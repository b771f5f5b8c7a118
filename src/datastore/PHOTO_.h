#pragma once

#include <QString>

// A row of up to three pictures of an owner (npho.dbf).
// Fresh records hold null texts and row number -1.
struct PHOTO_
{
    QString id;  // ID as stored
    QString p1;  // full paths of slots 0, 1, 2; empty for an empty slot
    QString p2;
    QString p3;
    QString t1;  // captions of slots 0, 1, 2
    QString t2;
    QString t3;
    int col = -1; // row number

    bool operator==(const PHOTO_ &) const = default;
};
