/*
 * Table test of the young-status rule. Each case fills a young's hand-over, buyer, death, cause
 * and stock fields, plus a reservation and a take-back flag, and expects exactly one status code.
 * The cases pin the precedence: a reservation beats a stock key, and a hand-over or loss date
 * beats a take-back. A blank stock key and a hand-over text that is not a date count as nothing.
 */
#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"
#include "YoungStatus.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Fields are listed in aggregate order; a {} leaves that text empty.
struct StatusCase
{
    const char *name;
    QString handOver, buyer, death, cause, sid;
    bool reserved;
    double payment;
    bool takeBack;
    YoungStatus::Code code;
};

// Lets gtest label a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const StatusCase &c, std::ostream *out)
{
    *out << c.name;
}

class YoungStatusRule : public ::testing::TestWithParam<StatusCase>
{
};

} // namespace

TEST_P(YoungStatusRule, TheFirstMatchingStateWins)
{
    const StatusCase &c = GetParam();
    JUNGTIER_ young;
    young.handOverText = c.handOver;
    young.abnehmer = c.buyer;
    young.deathText = c.death;
    young.cause = c.cause;
    young.sid = c.sid;
    RESERVIERUNG_ reservation;
    reservation.reserved = c.reserved;
    reservation.payment = c.payment;
    EXPECT_EQ(YoungStatus::of(young, reservation, c.takeBack), c.code);
}

// Payment 1111 gives Paid and 50 gives DepositPaid only when reserved; 1111 without a reservation
// stays Available. A dated loss with the stillbirth cause gives None, not Lost.
INSTANTIATE_TEST_SUITE_P(
    States, YoungStatusRule,
    ::testing::Values(
        StatusCase{"Available", {}, {}, {}, {}, {}, false, 0, false, YoungStatus::Available},
        StatusCase{"NotReservedWithRes0", {}, {}, {}, {}, {}, false, 1111, false, YoungStatus::Available},
        StatusCase{"TakenBack", {}, {}, {}, {}, {}, false, 0, true, YoungStatus::TakenBack},
        StatusCase{"InStock", {}, {}, {}, {}, " 12 ", false, 0, true, YoungStatus::InStock},
        StatusCase{"BlankSidIsNoStock", {}, {}, {}, {}, "   ", false, 0, false, YoungStatus::Available},
        StatusCase{"ReservedBeatsStock", {}, {}, {}, {}, "12", true, 0, false, YoungStatus::Reserved},
        StatusCase{"Paid", {}, {}, {}, {}, {}, true, 1111, false, YoungStatus::Paid},
        StatusCase{"Deposit", {}, {}, {}, {}, {}, true, 50, false, YoungStatus::DepositPaid},
        StatusCase{"GivenAwayByDate", "01.05.2025", {}, {}, {}, {}, false, 0, false, YoungStatus::GivenAway},
        StatusCase{"GivenAwayByBuyer", {}, "Schulz", {}, {}, {}, false, 0, false, YoungStatus::GivenAway},
        StatusCase{"NoDateIsNoHandOver", "bald", {}, {}, {}, {}, false, 0, false, YoungStatus::Available},
        StatusCase{"GivenAwayAndLost", "01.05.2025", {}, "02.06.2025", {}, {}, false, 0, false,
                   YoungStatus::GivenAwayLost},
        StatusCase{"LostByCauseAlone", {}, {}, "unbekannt", "Krankheit", {}, false, 0, false, YoungStatus::Lost},
        StatusCase{"HandOverBeatsOlderTakeBack", "01.08.2025", {}, {}, {}, {}, false, 0, true,
                   YoungStatus::GivenAway},
        StatusCase{"LossBeatsOlderTakeBack", {}, {}, "01.08.2025", {}, {}, false, 0, true, YoungStatus::Lost},
        StatusCase{"Stillborn", {}, {}, "01.03.2025", "Totgeburt", {}, false, 0, false, YoungStatus::None}),
    [](const auto &info) { return std::string(info.param.name); });
