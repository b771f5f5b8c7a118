#pragma once

#include <QCoreApplication>
#include <QString>

struct JUNGTIER_;
struct RESERVIERUNG_;

// The state of a young animal of a litter as the litter tree codes it. The
// numbers are stored in the tree's hidden code column and decide the context
// menu, so they must not change.
class YoungStatus
{
    Q_DECLARE_TR_FUNCTIONS(YoungStatus)

public:
    enum Code {
        None = 0, // no young: litter, partner or strength row, or a stillborn young
        LitterRow = 1,
        PartnerRow = 2,
        Available = 3,
        TakenBack = 4,
        InStock = 5,
        Reserved = 6,
        Paid = 7,
        DepositPaid = 8,
        GivenAway = 9,
        GivenAwayLost = 10,
        Lost = 11,
    };

    // Payment values of a reservation (ART): nothing paid, paid in full; any other is a deposit.
    static constexpr double NotPaid = 0;
    static constexpr double PaidInFull = 1111;

    static bool isGivenAway(const JUNGTIER_ &young);
    static bool isLost(const JUNGTIER_ &young);
    static bool isStillborn(const JUNGTIER_ &young);

    // One rule for every place that shows a young: a reservation first, then the
    // stock, then what happened last (a hand-over or a loss beats an older
    // take-back). None for a stillborn young.
    static Code of(const JUNGTIER_ &young, const RESERVIERUNG_ &reservation, bool hasTakeBack);
};
