/*
 * Turns one order-book row into the tab's view of it: sale state, full payment, sex, youth and,
 * for a young with a birth date, its days relative to the ready date. symbol, daysText and
 * statusText then read only the entry, never the row.
 */
#include "AngebotEntry.h"

#include "AngebotRow.h"
#include "SexWords.h"

#include <QCoreApplication>

namespace {
constexpr double PaidInFull = 1111;
} // namespace

AngebotEntry AngebotEntry::of(const AngebotRow &row, const QDate &today, int readyAfter)
{
    AngebotEntry entry;
    // A reserved row with any nonzero payment becomes PaidOrDeposit, otherwise Reserved; only an
    // unreserved row can be BoughtBack, so the bought-back flag of a reserved row is ignored.
    if (row.reserved)
        entry.state = row.payment != 0 ? PaidOrDeposit : Reserved;
    else
        entry.state = row.boughtBack ? BoughtBack : Available;
    // Only a payment of exactly PaidInFull counts as full; any other nonzero payment on a reserved
    // row shows as a deposit in symbol().
    entry.paidInFull = row.payment == PaidInFull;
    entry.young = row.young;
    entry.female = SexWords::isFemale(row.sex);
    // Stock animals are offered as grown animals; a young without a birth date
    // cannot be told too young.
    if (row.young && row.birth.isValid()) {
        // Born 1 March with readyAfter 30 gives the ready date 31 March; on 5 April days is 5, on
        // 25 March it is -6.
        entry.days = int(row.birth.addDays(readyAfter).daysTo(today));
        // Entries that skip this branch keep ready at its default true.
        entry.ready = *entry.days >= 0;
    }
    return entry;
}

SalesPictures::Symbol AngebotEntry::symbol() const
{
    switch (state) {
    case BoughtBack:
        return SalesPictures::BoughtBack;
    case Reserved:
        return SalesPictures::Reserved;
    case PaidOrDeposit:
        return paidInFull ? SalesPictures::Paid : SalesPictures::Deposit;
    case Available:
        break;
    }
    return SalesPictures::Available;
}

QString AngebotEntry::daysText() const
{
    if (!days)
        return QString();
    // 5 gives "+5", the ready day itself gives "+0", and -6 gives "-6" from QString::number.
    return *days >= 0 ? QStringLiteral("+%1").arg(*days) : QString::number(*days);
}

QString AngebotEntry::statusText() const
{
    switch (state) {
    case Reserved:
        return QCoreApplication::translate("AngebotWidget", "res.");
    case PaidOrDeposit:
        return QCoreApplication::translate("AngebotWidget", "fin.");
    // BoughtBack and Available both print as "---".
    default:
        return QStringLiteral("---");
    }
}
