/*
 * Keeps calendar appointments in the Dtw table, keyed by DID. add draws a new key from the Termin
 * counter and writes the optional fields only when set. get copies the found row back, or returns
 * a fresh record when the key is missing. mod rewrites every field of the keyed row and blanks the
 * unset ones. del drops the row by key. Dates pass through the fixed picture in both directions.
 */
#include "TerminRecords.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TERMIN_.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// The calendar writes and reads "dd.MM.yyyy"; the user's date format plays no part.
const QString Picture = QStringLiteral("DD.MM.CCYY");
} // namespace

QString TerminRecords::add(const TERMIN_ &appointment)
{
    // Category and priority are always written, blank when unset; short text, remark, time and
    // date only when set.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Termin, [&](rows::FieldWriter &w) {
        w.text(col::KAT, orEmpty(appointment.kat))
            .text(col::PRIO, orEmpty(appointment.prio))
            .textIfSet(col::KURZ, appointment.kurz)
            .memoIfSet(col::BEM, appointment.bem)
            .textIfSet(col::TIME, appointment.time)
            .dateIfSet(col::DATE, appointment.dateText, Picture);
    });
    // A null ID tells the caller that no key was drawn for the new row.
    return key ? *key : QString();
}

TERMIN_ TerminRecords::get(const QString &id)
{
    TERMIN_ appointment;
    const xbase::Table *row = m_core.findKey(Id::Dtw, tag::DID, col::DID, id);
    if (!row)
        return appointment;
    appointment.did = rows::text(*row, col::DID);
    appointment.prio = rows::text(*row, col::PRIO);
    appointment.kat = rows::text(*row, col::KAT);
    appointment.bem = orEmpty(rows::memo(*row, col::BEM));
    appointment.time = rows::text(*row, col::TIME);
    appointment.kurz = rows::text(*row, col::KURZ);
    appointment.dateText = rows::dateText(*row, col::DATE, Picture);
    return appointment;
}

void TerminRecords::mod(const QString &id, const TERMIN_ &appointment)
{
    m_core.writeKeyRow(Id::Dtw, tag::DID, col::DID, id, [&](rows::FieldWriter &w) {
        // Unlike add, every field is written, so an unset member clears what the row held.
        w.date(col::DATE, orEmpty(appointment.dateText), Picture)
            .text(col::KAT, orEmpty(appointment.kat))
            .memo(col::BEM, orEmpty(appointment.bem))
            .text(col::TIME, orEmpty(appointment.time))
            .text(col::KURZ, orEmpty(appointment.kurz))
            .text(col::PRIO, orEmpty(appointment.prio));
    });
}

void TerminRecords::del(const QString &id) { m_core.dropKeyRow(Id::Dtw, tag::DID, col::DID, id, true); }
