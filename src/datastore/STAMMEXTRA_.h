#pragma once

#include <QString>

// Additional data of a stock animal (staaddbas.dbf).
// Fresh records hold null texts; texts read from a table come back simplified.
struct STAMMEXTRA_
{
    QString id;    // ID
    QString skin;  // SKIN, hairless-loci code
    QString x1;    // X1, not used
    QString chip;  // X2, chip code
    QString x3;    // not used
    QString x4;    // not used
    QString x5;    // not used

    bool operator==(const STAMMEXTRA_ &) const = default;
};
