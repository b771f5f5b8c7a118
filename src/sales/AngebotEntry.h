#pragma once

#include "SalesPictures.h"

#include <QDate>
#include <QString>

#include <optional>

struct AngebotRow;

// How the animals-for-sale tab sees one animal on offer: its sale state, its
// readiness and what puts it into the groups of the filter tree.
struct AngebotEntry
{
    // The row values of the order-book states.
    enum State { BoughtBack = -2, Available = -1, Reserved = 2, PaidOrDeposit = 3 };

    State state = Available;
    bool paidInFull = false;
    bool young = false;
    bool female = false;
    bool ready = true;
    std::optional<int> days; // a young's days since its ready date; none without a birth date

    // readyAfter: the days from birth to readiness.
    static AngebotEntry of(const AngebotRow &row, const QDate &today, int readyAfter);

    bool isReserved() const { return state == Reserved || state == PaidOrDeposit; }
    SalesPictures::Symbol symbol() const;
    // "+N" from the ready date on, the negative number before; empty without days.
    QString daysText() const;
    // "---", "res." or "fin." in the printed list.
    QString statusText() const;
};
