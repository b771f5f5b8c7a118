/*
 * Reads and writes reservations in the Have table, one row per animal keyed by TID, with RES
 * stored as "1" or "0" and the payment in ART. mod rewrites the row found under the TID tag and
 * falls back to add. get reads one row together with its memo remark, while read serves lists
 * without it. byAnimal walks the whole table; reservedOfBuyer and reserved walk the ABN and RES
 * indexes.
 */
#include "ReservierungRecords.h"

#include "MoneyAmount.h"
#include "RESERVIERUNG_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
QString flagText(bool reserved) { return reserved ? QStringLiteral("1") : QStringLiteral("0"); }

// Exact to the cent and without trailing zeros: 0, 1111, 12.5, 1234.56. Six
// significant digits would turn 1234567 into "1.23457e+06".
QString paymentText(double payment) { return MoneyAmount::plainText(qRound64(payment * 100)); }

// Any non-zero number in RES counts as reserved, not only "1".
bool isReserved(const xbase::Table &row) { return rows::number(rows::stored(row, col::RES)) != 0; }

double storedPayment(const xbase::Table &row) { return row.toDouble(rows::column(row, col::ART)); }

// A payment the row already holds keeps its stored form ("12.50" stays, not "12.5").
void writePayment(rows::FieldWriter &w, double payment)
{
    // Equal doubles leave the field untouched, so the stored text of an unchanged amount survives.
    if (storedPayment(w.table()) != payment)
        w.amount(col::ART, paymentText(payment));
}
} // namespace

ReservierungRecords::ReservierungRecords(StoreCore &core) : m_core(core) {}

void ReservierungRecords::add(const RESERVIERUNG_ &reservation)
{
    m_core.appendRow(Id::Have, [&](rows::FieldWriter &w) {
        w.text(col::TID, reservation.animal)
            .text(col::RES, flagText(reservation.reserved))
            .textIfSet(col::ABN, reservation.buyer)
            .memoIfSet(col::BEM, reservation.remark)
            .dateIfSet(col::TERMIN, reservation.appointmentText, StoreCore::datePicture())
            .amount(col::ART, paymentText(reservation.payment));
    });
}

void ReservierungRecords::mod(const RESERVIERUNG_ &reservation)
{
    const bool written =
        m_core.writeKeyRow(Id::Have, tag::TID, col::TID, reservation.animal, [&](rows::FieldWriter &w) {
            w.dateIfSet(col::TERMIN, reservation.appointmentText, StoreCore::datePicture());
            writePayment(w, reservation.payment);
            w.textIfSet(col::ABN, reservation.buyer)
                .memoIfSet(col::BEM, reservation.remark)
                .text(col::RES, flagText(reservation.reserved));
        });
    // writeKeyRow can return false for a failed write as well; the hasKey check makes sure a row
    // is appended only when the key is absent, not as a duplicate.
    if (!written && !m_core.hasKey(Id::Have, tag::TID, col::TID, reservation.animal))
        add(reservation);
}

RESERVIERUNG_ ReservierungRecords::get(const QString &animal)
{
    const xbase::Table *row = m_core.findKey(Id::Have, tag::TID, col::TID, animal);
    if (!row)
        return RESERVIERUNG_();
    RESERVIERUNG_ reservation = read(*row);
    // The key as asked for replaces the text read from TID.
    reservation.animal = animal;
    // A null memo becomes an empty text.
    reservation.remark = rows::orEmpty(rows::memo(*row, col::BEM)); // as stored, for the editor to keep
    return reservation;
}

// The remark stays unread: lists do not show it, and it lives in the memo file.
RESERVIERUNG_ ReservierungRecords::read(const xbase::Table &row)
{
    RESERVIERUNG_ reservation;
    const rows::Day appointment = rows::day(row, col::TERMIN, StoreCore::datePicture());
    reservation.animal = rows::text(row, col::TID);
    reservation.buyer = rows::stored(row, col::ABN);
    reservation.appointmentText = appointment.text;
    reservation.reserved = isReserved(row);
    reservation.payment = storedPayment(row);
    reservation.appointment = appointment.date;
    return reservation;
}

QHash<QString, RESERVIERUNG_> ReservierungRecords::byAnimal()
{
    QHash<QString, RESERVIERUNG_> all;
    m_core.forEachRow(Id::Have, [&all](xbase::Table &row) {
        RESERVIERUNG_ reservation = read(row);
        // With several rows for one animal the first row walked wins, and the later ones are
        // ignored.
        if (!all.contains(reservation.animal))
            all.insert(reservation.animal, std::move(reservation));
    });
    return all;
}

void ReservierungRecords::setArt(const QString &animal, const QString &payment)
{
    m_core.writeKeyRow(Id::Have, tag::TID, col::TID, animal, [&](rows::FieldWriter &w) {
        bool number = false;
        // A payment that is not a number is written as given. A number equal to the stored value
        // leaves the field as it is.
        const double value = payment.toDouble(&number);
        if (!number || storedPayment(w.table()) != value)
            w.text(col::ART, payment);
    });
}

// Counts only the buyer's rows whose RES is non-zero.
int ReservierungRecords::count(const QString &buyer) { return reservedOfBuyer(buyer).size(); }

QStringList ReservierungRecords::reservedOfBuyer(const QString &buyer)
{
    QStringList animals;
    m_core.forEachKeyRow(Id::Have, tag::ABN, col::ABN, buyer, [&animals](xbase::Table &row) {
        if (isReserved(row))
            animals.append(rows::stored(row, col::TID));
    });
    return animals;
}

QStringList ReservierungRecords::reserved()
{
    QStringList animals;
    // Only rows matching "1" in the RES index are collected, which is narrower than isReserved's
    // test for any non-zero value.
    m_core.forEachKeyRow(Id::Have, tag::RES, col::RES, QStringLiteral("1"),
                         [&animals](xbase::Table &row) { animals.append(rows::stored(row, col::TID)); });
    return animals;
}
