#pragma once

#include <QString>

// The weight of a young animal on one of its litter's weighing dates (juwati.dbf).
// Fresh records hold null texts.
struct JUNGWAAGE_
{
    QString id;       // ID, chosen by the caller
    QString wid;      // WID, litter
    QString tid;      // TID, young animal
    QString dateText; // DATE as "dd.MM.yyyy"
    QString gramm;    // GRAMM

    // A young's weight on a day is keyed by the young's key and the day string.
    static QString keyOf(const QString &youngKey, const QString &day) { return youngKey + day; }

    bool operator==(const JUNGWAAGE_ &) const = default;
};
