/*
 * Stores buyers' requests in Will and reservations in Have, and converts between their rows and
 * NACHFRAGE_ and RESERVIERUNG_ records. A request's STATUS column names the animal reserved for it
 * and stays blank while the request is open, so status lookups reject stored values that start
 * with a space. Reservation payments sit in the ART column as numbers and are rewritten only when
 * the value changes, which keeps the stored text of an unchanged amount. The whole-table readers
 * build hashes by animal, keeping the first row of each, so StoreSalesRows can look many animals
 * up without one search each.
 */
#include "StoreSales.h"

#include "JungtierRecords.h"
#include "MoneyAmount.h"
#include "NACHFRAGE_.h"
#include "NachfrageRow.h"
#include "RESERVIERUNG_.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
// The RES column holds "1" for a reserved animal and "0" otherwise; getReservierteTiere searches
// the RES tag for "1".
QString flagText(bool reserved) { return reserved ? QStringLiteral("1") : QStringLiteral("0"); }

// Exact to the cent and without trailing zeros: 0, 1111, 12.5, 1234.56. Six
// significant digits would turn 1234567 into "1.23457e+06".
QString paymentText(double payment) { return MoneyAmount::plainText(qRound64(payment * 100)); }

// Any RES value that reads as a nonzero number counts as reserved.
bool isReserved(const xbase::Table &row) { return rows::number(rows::stored(row, col::RES)) != 0; }

// The payment is the ART column read as a double.
double storedPayment(const xbase::Table &row) { return row.toDouble(rows::column(row, col::ART)); }

// A payment the row already holds keeps its stored form ("12.50" stays, not "12.5").
void writePayment(rows::FieldWriter &w, double payment)
{
    // Compared as numbers: a stored "12.50" equals 12.5, so nothing is written and the stored text
    // stays.
    if (storedPayment(w.table()) != payment)
        w.amount(col::ART, paymentText(payment));
}
} // namespace

// Requests
QString StoreSales::addNachfrage(const NACHFRAGE_ &request)
{
    const QString picture = StoreCore::datePicture();
    // The request ID comes from the Nachfrage counter; all seven columns are written, empty values
    // included.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Nachfrage, [&](rows::FieldWriter &w) {
        w.text(col::ABN, request.buyer)
            .text(col::SEX, request.sex)
            .text(col::COLOR, request.colour)
            .text(col::CODE, request.code)
            .text(col::STATUS, request.status)
            .date(col::DATE, request.deadlineText, picture)
            .date(col::VOM, request.madeText, picture);
    });
    // A null QString tells the caller the row could not be stored.
    return key ? *key : QString();
}

NACHFRAGE_ StoreSales::readNachfrage(const xbase::Table &row)
{
    NACHFRAGE_ request;
    const QString picture = StoreCore::datePicture();
    const rows::Day deadline = rows::day(row, col::DATE, picture);
    const rows::Day made = rows::day(row, col::VOM, picture);
    request.id = rows::text(row, col::ID);
    request.buyer = rows::text(row, col::ABN);
    request.colour = rows::text(row, col::COLOR);
    request.code = rows::text(row, col::CODE);
    request.sex = rows::text(row, col::SEX);
    request.deadlineText = deadline.text;
    request.madeText = made.text;
    request.status = rows::text(row, col::STATUS);
    request.deadline = deadline.date;
    request.made = made.date;
    return request;
}

NACHFRAGE_ StoreSales::getNachfrage(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Will, tag::ID, col::ID, id);
    if (!row)
        return NACHFRAGE_();
    NACHFRAGE_ request = readNachfrage(*row);
    // The returned ID is the caller's text, not the padded stored cell.
    request.id = id;
    return request;
}

QList<NACHFRAGE_> StoreSales::allNachfragen()
{
    QList<NACHFRAGE_> requests;
    xbase::Table *table = m_core.table(Id::Will);
    if (!table)
        return requests;
    const rows::PositionGuard keep(*table);
    // The ID tag fixes the order of the list that getNachfrageRows builds.
    table->selectTag(table->tagIndex(tag::ID));
    m_core.forEachRow(Id::Will, [&requests](xbase::Table &row) { requests.append(readNachfrage(row)); });
    return requests;
}

void StoreSales::modNachfrage(const QString &id, const NACHFRAGE_ &request)
{
    const QString picture = StoreCore::datePicture();
    m_core.writeKeyRow(Id::Will, tag::ID, col::ID, id, [&](rows::FieldWriter &w) {
        // Everything but the status is written as given; an empty status leaves the stored one.
        w.date(col::DATE, request.deadlineText, picture)
            .date(col::VOM, request.madeText, picture)
            .text(col::ABN, request.buyer)
            .text(col::SEX, request.sex)
            .text(col::COLOR, request.colour)
            .text(col::CODE, request.code)
            .textIfSet(col::STATUS, request.status);
    });
}

void StoreSales::setNachfrageStatus(const QString &id, const QString &status)
{
    m_core.writeKeyRow(Id::Will, tag::ID, col::ID, id, [&](rows::FieldWriter &w) { w.text(col::STATUS, status); });
}

// Open requests have a blank status, so a blank status must never find them.
bool StoreSales::findNachfrageByStatus(const QString &status)
{
    const xbase::Table *row = m_core.findKey(Id::Will, tag::STATUS, col::STATUS, status);
    // Both callers read or delete the row the Will handle stands on after this lookup, so nothing
    // may move the table in between.
    return row && !rows::stored(*row, col::STATUS).startsWith(QLatin1Char(' '));
}

QString StoreSales::getNachfrageIdByStatus(const QString &status)
{
    // Read from the current Will row right after the lookup; the ID keeps its stored padding.
    return findNachfrageByStatus(status) ? rows::stored(*m_core.handle(Id::Will), col::ID) : QString();
}

// Walked in STATUS order, so that the first request of an animal is the one a lookup finds.
QHash<QString, QString> StoreSales::nachfrageIdsByStatus()
{
    QHash<QString, QString> ids;
    xbase::Table *requests = m_core.table(Id::Will);
    if (!requests)
        return ids;
    const rows::PositionGuard keep(*requests);
    requests->selectTag(requests->tagIndex(tag::STATUS));
    m_core.forEachRow(Id::Will, [&ids](xbase::Table &row) {
        const QString status = rows::stored(row, col::STATUS);
        // Blank statuses are open requests and are skipped. The first row of each simplified
        // status wins, so of two requests naming animal A12 the earlier one in STATUS order is
        // kept.
        if (!status.startsWith(QLatin1Char(' ')) && !ids.contains(status.simplified()))
            ids.insert(status.simplified(), rows::text(row, col::ID));
    });
    return ids;
}

int StoreSales::countNachfragen(const QString &buyer)
{
    // The visitor does nothing; the count is what the walk over the buyer's ABN rows returns.
    return m_core.forEachKeyRow(Id::Will, tag::ABN, col::ABN, buyer, [](xbase::Table &) {});
}

void StoreSales::delNachfrage(const QString &id) { m_core.dropKeyRow(Id::Will, tag::ID, col::ID, id, false); }

void StoreSales::delNachfrageByStatus(const QString &status)
{
    // Only the request found for a non-blank status is marked deleted, then Will is packed to
    // remove it.
    if (findNachfrageByStatus(status) && m_core.markDeleted(Id::Will))
        m_core.packTable(Id::Will, false);
}

QList<NachfrageRow> StoreSales::getNachfrageRows()
{
    QHash<QString, QString> names; // by buyer ID: most buyers ask more than once
    QList<NachfrageRow> rows;
    for (NACHFRAGE_ &request : allNachfragen()) {
        // Each buyer's name is read from the addresses once and reused for the buyer's later
        // requests.
        auto name = names.constFind(request.buyer);
        if (name == names.constEnd())
            name = names.insert(request.buyer, m_addresses.getAbnehmerName(request.buyer).simplified());
        rows.append({std::move(request), *name});
    }
    return rows;
}

QList<NachfrageRow> StoreSales::getNachfrageRowsOfAbnehmer(const QString &buyer)
{
    const QString wanted = buyer.simplified();
    QList<NachfrageRow> rows = getNachfrageRows();
    // Filters the full list on simplified buyer IDs, so padding on either side does not matter.
    rows.removeIf([&](const NachfrageRow &row) { return row.request.buyer.simplified() != wanted; });
    return rows;
}

// Reservations
void StoreSales::addReservierung(const RESERVIERUNG_ &reservation)
{
    m_core.appendRow(Id::Have, [&](rows::FieldWriter &w) {
        // The flag and payment are always written; buyer, remark and appointment only when set.
        w.text(col::TID, reservation.animal)
            .text(col::RES, flagText(reservation.reserved))
            .textIfSet(col::ABN, reservation.buyer)
            .memoIfSet(col::BEM, reservation.remark)
            .dateIfSet(col::TERMIN, reservation.appointmentText, StoreCore::datePicture())
            .amount(col::ART, paymentText(reservation.payment));
    });
}

void StoreSales::modReservierung(const RESERVIERUNG_ &reservation)
{
    // A false result covers both a missing row and a failed write; hasKey tells them apart, so
    // only an animal without a row gets one appended.
    const bool written =
        m_core.writeKeyRow(Id::Have, tag::TID, col::TID, reservation.animal, [&](rows::FieldWriter &w) {
            w.dateIfSet(col::TERMIN, reservation.appointmentText, StoreCore::datePicture());
            writePayment(w, reservation.payment);
            w.textIfSet(col::ABN, reservation.buyer)
                .memoIfSet(col::BEM, reservation.remark)
                .text(col::RES, flagText(reservation.reserved));
        });
    if (!written && !m_core.hasKey(Id::Have, tag::TID, col::TID, reservation.animal))
        addReservierung(reservation);
}

RESERVIERUNG_ StoreSales::getReservierung(const QString &animal)
{
    const xbase::Table *row = m_core.findKey(Id::Have, tag::TID, col::TID, animal);
    if (!row)
        return RESERVIERUNG_();
    RESERVIERUNG_ reservation = readReservierung(*row);
    reservation.animal = animal;
    reservation.remark = rows::orEmpty(rows::memo(*row, col::BEM)); // as stored, for the editor to keep
    return reservation;
}

// The remark stays unread: lists do not show it, and it lives in the memo file.
RESERVIERUNG_ StoreSales::readReservierung(const xbase::Table &row)
{
    RESERVIERUNG_ reservation;
    const rows::Day appointment = rows::day(row, col::TERMIN, StoreCore::datePicture());
    reservation.animal = rows::text(row, col::TID);
    // The buyer keeps its stored padding here; addSale simplifies it.
    reservation.buyer = rows::stored(row, col::ABN);
    reservation.appointmentText = appointment.text;
    reservation.reserved = isReserved(row);
    reservation.payment = storedPayment(row);
    reservation.appointment = appointment.date;
    return reservation;
}

QHash<QString, RESERVIERUNG_> StoreSales::reservierungenByAnimal()
{
    QHash<QString, RESERVIERUNG_> all;
    m_core.forEachRow(Id::Have, [&all](xbase::Table &row) {
        RESERVIERUNG_ reservation = readReservierung(row);
        // The first row read for each animal key is kept and later rows with the same key are
        // ignored.
        if (!all.contains(reservation.animal))
            all.insert(reservation.animal, std::move(reservation));
    });
    return all;
}

void StoreSales::setReservierungArt(const QString &animal, const QString &payment)
{
    m_core.writeKeyRow(Id::Have, tag::TID, col::TID, animal, [&](rows::FieldWriter &w) {
        bool number = false;
        // A payment text that is not a number is written as it stands; a number is written only
        // when it differs from the stored value.
        const double value = payment.toDouble(&number);
        if (!number || storedPayment(w.table()) != value)
            w.text(col::ART, payment);
    });
}

// Counts only the buyer's rows whose flag is set, not every reservation row of the buyer.
int StoreSales::countReservierungen(const QString &buyer) { return getReservierteTiereOfAbnehmer(buyer).size(); }

QStringList StoreSales::getReservierteTiereOfAbnehmer(const QString &buyer)
{
    QStringList animals;
    m_core.forEachKeyRow(Id::Have, tag::ABN, col::ABN, buyer, [&animals](xbase::Table &row) {
        if (isReserved(row))
            animals.append(rows::stored(row, col::TID));
    });
    return animals;
}

QStringList StoreSales::getReservierteTiere()
{
    QStringList animals;
    m_core.forEachKeyRow(Id::Have, tag::RES, col::RES, QStringLiteral("1"),
                         [&animals](xbase::Table &row) { animals.append(rows::stored(row, col::TID)); });
    return animals;
}

// Deleting the row of an animal is the young animals' business.
void StoreSales::delReservierung(const QString &id) { m_jungtiere.delReservierung(id); }
