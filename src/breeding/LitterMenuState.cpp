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
        // Only where they act. The hand-over of a living handed-over young is
        // corrected or undone by a buy-back there; a young that died after its
        // hand-over is not bought back. The list of buy-backs opens for every
        // young that has one, also after it was handed over again.
        state.editGiveAway = code == YoungStatus::GivenAway;
        state.takeBack = hasTakeBack;
    }
    state.buyer = hasBuyer;
    state.stammdata = inStock;
    state.youngEntries = true;
    return state;
}
