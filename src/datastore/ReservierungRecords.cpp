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

bool isReserved(const xbase::Table &row) { return rows::number(rows::stored(row, col::RES)) != 0; }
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
            w.dateIfSet(col::TERMIN, reservation.appointmentText, StoreCore::datePicture())
                .amount(col::ART, paymentText(reservation.payment))
                .textIfSet(col::ABN, reservation.buyer)
                .memoIfSet(col::BEM, reservation.remark)
                .text(col::RES, flagText(reservation.reserved));
        });
    if (!written && !m_core.hasKey(Id::Have, tag::TID, col::TID, reservation.animal))
        add(reservation);
}

RESERVIERUNG_ ReservierungRecords::get(const QString &animal)
{
    RESERVIERUNG_ reservation;
    const xbase::Table *row = m_core.findKey(Id::Have, tag::TID, col::TID, animal);
    if (!row)
        return reservation;
    const rows::Day appointment = rows::day(*row, col::TERMIN, StoreCore::datePicture());
    reservation.animal = animal;
    reservation.buyer = rows::stored(*row, col::ABN);
    reservation.appointmentText = appointment.text;
    reservation.remark = rows::memoText(*row, col::BEM);
    reservation.reserved = isReserved(*row);
    reservation.payment = row->toDouble(rows::column(*row, col::ART));
    reservation.appointment = appointment.date;
    return reservation;
}

void ReservierungRecords::setArt(const QString &animal, const QString &payment)
{
    m_core.writeKeyRow(Id::Have, tag::TID, col::TID, animal, [&](rows::FieldWriter &w) { w.text(col::ART, payment); });
}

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
    m_core.forEachKeyRow(Id::Have, tag::RES, col::RES, QStringLiteral("1"),
                         [&animals](xbase::Table &row) { animals.append(rows::stored(row, col::TID)); });
    return animals;
}
