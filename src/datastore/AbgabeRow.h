#pragma once

#include "AngebotRow.h"

#include <QDate>
#include <QString>

// One hand-over as the order book lists it: a young animal handed over in its
// own row (litanim.dbf) or an own stock animal through its staab.dbf row. The
// animal's cells are those of the offer list (name, sex, colour, parents);
// its birth is the litter's date for a young. Prices are counted in cents.
struct AbgabeRow
{
    AngebotRow animal;
    QString buyerId;   // as stored, with its blank padding
    QString buyerName; // the buyer's designation; empty when no buyer has the key
    qint64 priceCents = 0; // a price that is no amount counts 0
    QString dateText; // in the user date format; empty for no date
    QDate date;

    bool operator==(const AbgabeRow &) const = default;
};

// How many hand-overs, reservations and requests a buyer has, as the order
// book's buyers tab counts them.
struct AbnehmerCounts
{
    int handOvers = 0;
    int reservations = 0;
    int requests = 0;

    bool operator==(const AbnehmerCounts &) const = default;
};
