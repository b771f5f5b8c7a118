#pragma once

#include "NACHFRAGE_.h"

#include <QString>

// One request as the order book lists it: the stored request (texts trimmed,
// empty dates empty) with the designation of the buyer who made it.
struct NachfrageRow
{
    NACHFRAGE_ request;
    QString buyerName; // empty when the buyer is gone

    bool operator==(const NachfrageRow &) const = default;
};
