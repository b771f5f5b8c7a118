#pragma once

#include <QString>

// An article of the cash book (artman.dbf). Fresh records hold null texts.
struct POSTEN_
{
    QString id;       // ID
    QString bez;      // BEZ, designation
    QString desc;     // DESC, description
    QString menge;    // MENGE, quantity of a standard purchase
    QString suffix;   // SUFFIX, unit
    QString preis;    // PREIS, price of a standard purchase
    QString nach;     // NACH, automatic reordering
    QString mindest;  // MINDEST, stock that triggers reordering
    QString haendler; // HAENDLER, dealer as a partner key
    QString x2;       // X2
    QString kat;      // KAT, category

    bool operator==(const POSTEN_ &) const = default;
};
