/*
 * Stores illnesses in the Ill table and one treatment row per illness in Idau, linked by the
 * illness ID held in KID. Writers shared by add and modify fill the common columns. Add also
 * stores the default species, which modify leaves unchanged. Deleting an illness drops its
 * treatment first. Deleting all of an animal's illnesses marks rows in both tables and packs each
 * table once. Treatment end dates use a fixed picture, while illness dates follow the user's
 * picture.
 */
#include "StoreHusbandry.h"

#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// The end date is written as "dd.MM.yyyy", so it is read by that picture
// whatever the user's date format.
const QString EndPicture = QStringLiteral("DD.MM.CCYY");

void writeIllness(rows::FieldWriter &w, const KRANKHEIT_ &illness)
{
    // orEmpty turns null into empty, so every column is written and a modify replaces all of them.
    w.text(col::ID, orEmpty(illness.id))
        .text(col::TID, orEmpty(illness.tid))
        .text(col::AZID, orEmpty(illness.azid))
        .memo(col::BEM, orEmpty(illness.bem))
        .memo(col::MED, orEmpty(illness.med))
        .date(col::DATE, orEmpty(illness.dateText), StoreCore::datePicture());
}

void writeTreatment(rows::FieldWriter &w, const MEDIKATION_ &treatment)
{
    // DAUER takes dauerText as given when it is set, else the number; for example, dauer 14 with a
    // null text stores "14". An invalid end date becomes an empty string through QDate::toString.
    w.text(col::TID, orEmpty(treatment.tid))
        .text(col::ARZN, orEmpty(treatment.arzn))
        .text(col::DOS, orEmpty(treatment.dos))
        .text(col::DAUER, treatment.dauerText.isNull() ? QString::number(treatment.dauer) : treatment.dauerText)
        .text(col::OK, orEmpty(treatment.ok))
        .date(col::END, treatment.end.toString(QStringLiteral("dd.MM.yyyy")), EndPicture);
}
} // namespace

void StoreHusbandry::addKrankheit(const KRANKHEIT_ &illness)
{
    m_core.appendRow(Id::Ill, [&](rows::FieldWriter &w) {
        writeIllness(w, illness);
        // Written only on append, so modKrankheit keeps the stored species.
        w.text(col::ART, m_core.defaultSpecies());
    });
}

KRANKHEIT_ StoreHusbandry::getKrankheit(const QString &id)
{
    KRANKHEIT_ illness;
    const xbase::Table *row = m_core.findKey(Id::Ill, tag::ID, col::ID, id);
    if (!row)
        return illness;
    illness.id = id;
    illness.tid = rows::text(*row, col::TID);
    // The date text is simplified, while the memos keep their line breaks for an editor that
    // writes them back.
    illness.dateText = rows::dateText(*row, col::DATE, StoreCore::datePicture()).simplified();
    illness.bem = orEmpty(rows::memo(*row, col::BEM));
    illness.azid = rows::text(*row, col::AZID);
    illness.med = orEmpty(rows::memo(*row, col::MED));
    return illness;
}

QList<KRANKHEIT_> StoreHusbandry::getKrankheitenOfTier(const QString &animal)
{
    QList<KRANKHEIT_> illnesses;
    m_core.forEachKeyRow(Id::Ill, tag::TID, col::TID, animal, [&](xbase::Table &row) {
        KRANKHEIT_ illness;
        illness.id = rows::text(row, col::ID);
        illness.tid = rows::text(row, col::TID);
        const rows::Day day = rows::day(row, col::DATE, StoreCore::datePicture());
        illness.dateText = day.text;
        illness.date = day.date;
        // Unlike getKrankheit, the memos come back in one-line form through memoText, and each
        // illness also carries its parsed date.
        illness.bem = rows::memoText(row, col::BEM);
        illness.azid = rows::text(row, col::AZID);
        illness.med = rows::memoText(row, col::MED);
        illnesses.append(illness);
    });
    return illnesses;
}

void StoreHusbandry::modKrankheit(const KRANKHEIT_ &illness)
{
    m_core.writeKeyRow(Id::Ill, tag::ID, col::ID, illness.id,
                       [&](rows::FieldWriter &w) { writeIllness(w, illness); });
}

void StoreHusbandry::delKrankheit(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Ill, tag::ID, col::ID, id);
    if (!row)
        return;
    // The treatment is dropped by the ID as stored, before the illness row itself.
    delMedikation(rows::stored(*row, col::ID));
    m_core.dropKeyRow(Id::Ill, tag::ID, col::ID, id, true);
}

// Rows are only marked during the walks and each table is packed once at the end.
void StoreHusbandry::delKrankheitenOfTier(const QString &animal)
{
    QStringList illnesses;
    m_core.forEachKeyRow(Id::Ill, tag::TID, col::TID, animal, [&](xbase::Table &row) {
        // Collects the IDs for the treatment walk. Each row is only marked during the walk, not
        // removed.
        illnesses.append(rows::stored(row, col::ID));
        m_core.markDeleted(Id::Ill);
    });
    // When the animal has no illnesses, neither table is packed.
    if (illnesses.isEmpty())
        return;
    for (const QString &illness : illnesses)
        m_core.forEachKeyRow(Id::Idau, tag::KID, col::KID, illness, [&](xbase::Table &) { m_core.markDeleted(Id::Idau); });
    m_core.packTable(Id::Idau, false);
    m_core.packTable(Id::Ill, true);
}

void StoreHusbandry::addMedikation(const MEDIKATION_ &treatment)
{
    m_core.appendRow(Id::Idau, [&](rows::FieldWriter &w) {
        w.text(col::KID, orEmpty(treatment.kid));
        writeTreatment(w, treatment);
    });
}

MEDIKATION_ StoreHusbandry::getMedikation(const QString &illness)
{
    MEDIKATION_ treatment;
    const xbase::Table *row = m_core.findKey(Id::Idau, tag::KID, col::KID, illness);
    if (!row)
        return treatment;
    treatment.kid = illness;
    treatment.tid = rows::text(*row, col::TID);
    treatment.dos = rows::text(*row, col::DOS);
    treatment.ok = rows::text(*row, col::OK);
    treatment.arzn = rows::text(*row, col::ARZN);
    treatment.dauerText = rows::text(*row, col::DAUER);
    // A DAUER text that is not a number gives 0.
    treatment.dauer = treatment.dauerText.toInt();
    treatment.end = rows::day(*row, col::END, EndPicture).date;
    return treatment;
}

void StoreHusbandry::modMedikation(const MEDIKATION_ &treatment)
{
    // writeRow takes no key, so it relies on findKey having just positioned Idau on this illness's
    // row. KID itself is not rewritten.
    if (m_core.findKey(Id::Idau, tag::KID, col::KID, treatment.kid))
        m_core.writeRow(Id::Idau, [&](rows::FieldWriter &w) { writeTreatment(w, treatment); });
    else
        addMedikation(treatment);
}

void StoreHusbandry::delMedikation(const QString &illness)
{
    m_core.dropKeyRow(Id::Idau, tag::KID, col::KID, illness, true);
}

QList<MEDIKATION_> StoreHusbandry::getLaufendeMedikationen(const QDate &day)
{
    QList<MEDIKATION_> running;
    xbase::Table *table = m_core.table(Id::Idau);
    if (!table)
        return running;
    const rows::PositionGuard keep(*table);
    // Walked in TID-tag order, so the results come grouped by animal.
    table->selectTag(table->tagIndex(tag::TID));
    m_core.forEachRow(Id::Idau, [&](xbase::Table &row) {
        MEDIKATION_ treatment;
        treatment.dauer = rows::text(row, col::DAUER).toInt();
        treatment.end = rows::day(row, col::END, EndPicture).date;
        // A treatment counts only with a non-zero duration, a valid end date and an end after the
        // day. An end on the day itself is left out, while one a day later is included.
        if (treatment.dauer == 0 || !treatment.end.isValid() || treatment.end <= day)
            return;
        treatment.kid = rows::text(row, col::KID);
        treatment.tid = rows::text(row, col::TID);
        treatment.dos = rows::text(row, col::DOS);
        treatment.ok = rows::text(row, col::OK);
        treatment.arzn = rows::text(row, col::ARZN);
        running.append(treatment);
    });
    return running;
}
