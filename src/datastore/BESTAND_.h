#pragma once

#include <QString>

// The stock of an article (bestman.dbf), keyed by the article's ID.
struct BESTAND_
{
    QString id;    // ID, the article
    QString desc;  // DESC, comment
    QString menge; // MENGE, quantity in stock
    QString suffix; // SUFFIX, unit
    QString wert;  // WERT, value of the whole stock
    QString nach;  // NACH
    QString x1;    // three spare texts
    QString x2;
    QString x3;
    double unitValue = 0; // value of one unit; filled by reading only

    bool operator==(const BESTAND_ &) const = default;
};
