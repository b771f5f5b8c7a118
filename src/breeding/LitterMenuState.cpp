#include "LitterMenuState.h"

#include "YoungStatus.h"

LitterMenuState LitterMenuState::forRow(int code, bool hasTakeBack, bool hasBuyer)
{
    LitterMenuState state;
    if (code < YoungStatus::Available)
        return state; // litter, partner or strength row, a stillborn young, or no row
    const bool inStock = code == YoungStatus::InStock;
    state.manualTake = state.autoTake = code < YoungStatus::GivenAway && !inStock;
    state.saleMenu = !inStock;
    if (state.saleMenu) {
        state.reserve = code == YoungStatus::Available || code == YoungStatus::TakenBack;
        state.unreserve = code == YoungStatus::Reserved;
        state.giveAway = code < YoungStatus::GivenAway;
        state.paid = code >= YoungStatus::Reserved && code <= YoungStatus::DepositPaid;
        // Only where they act: a lost young's hand-over is not corrected, and
        // the buy-backs open for a young that is back.
        state.editGiveAway = code == YoungStatus::GivenAway;
        state.takeBack = hasTakeBack && code == YoungStatus::TakenBack;
    }
    state.buyer = hasBuyer;
    state.stammdata = inStock;
    state.youngEntries = true;
    return state;
}
