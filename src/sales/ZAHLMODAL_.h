#pragma once

#include <QString>

// The payment terms of one sales contract. Amounts are free texts: nothing is
// computed from them, and the currency is not part of the terms.
struct ZAHLMODAL_
{
    QString total;
    QString deposit;
    QString remainder;
    QString totalDate;
    QString depositDate;
    QString remainderDate;
    QString handOverDate;

    void clear() { *this = ZAHLMODAL_(); }

    bool operator==(const ZAHLMODAL_ &) const = default;
};
