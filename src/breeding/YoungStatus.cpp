/*
 * Sorts a young animal into one status code from its own fields, its reservation and whether a
 * take-back exists. The text tests count a status text that starts with a digit, or a non-empty
 * buyer or cause. of() tests in a fixed order, so the first match wins.
 */
#include "YoungStatus.h"

#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"

namespace {
bool statusStartsWithDigit(const QString &text) { return !text.isEmpty() && text.at(0).isDigit(); }
} // namespace

bool YoungStatus::isGivenAway(const JUNGTIER_ &young)
{
    return statusStartsWithDigit(young.handOverText) || !young.abnehmer.isEmpty();
}

bool YoungStatus::isLost(const JUNGTIER_ &young)
{
    return statusStartsWithDigit(young.deathText) || !young.cause.isEmpty();
}

bool YoungStatus::isStillborn(const JUNGTIER_ &young) { return young.cause == tr("Totgeburt"); }

YoungStatus::Code YoungStatus::of(const JUNGTIER_ &young, const RESERVIERUNG_ &reservation, bool hasTakeBack)
{
    if (isStillborn(young))
        return None;
    if (reservation.reserved) {
        if (reservation.payment == NotPaid)
            return Reserved;
        // Any payment other than NotPaid and PaidInFull, say 50, counts as a deposit.
        return reservation.payment == PaidInFull ? Paid : DepositPaid;
    }
    if (!young.sid.simplified().isEmpty())
        return InStock;
    if (isGivenAway(young))
        return isLost(young) ? GivenAwayLost : GivenAway;
    if (isLost(young))
        return Lost;
    return hasTakeBack ? TakenBack : Available;
}
