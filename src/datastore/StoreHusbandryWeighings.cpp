/*
 * Stores weighings of animals in Waa, weighings of young in Juwati and a per-litter list of
 * weighing dates in Juwa. Waa rows take keys from the Waage counter, while Juwati and Juwa rows
 * keep the ID the caller supplies. The mod methods find the row by ID and write it in place, or
 * add it when none exists. The bulk deletes mark rows first and pack the table afterwards.
 */
#include "StoreHusbandry.h"

#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "WAAGE_.h"
#include "WeighingDates.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// Joins the date list into one memo. Reading splits with SkipEmptyParts, so ["1", "", "2"] is
// stored as "1§§2" and read back as ["1", "2"].
const QString WeightSeparator = QStringLiteral("§");

void writeWeight(rows::FieldWriter &w, const JUNGWAAGE_ &weight)
{
    // Writes date in weighing::Picture, grams, TID and WID, but not the ID, so modJungWaage keeps
    // the row's key.
    w.date(col::DATE, orEmpty(weight.dateText), weighing::Picture)
        .text(col::GRAMM, orEmpty(weight.gramm))
        .text(col::TID, orEmpty(weight.tid))
        .text(col::WID, orEmpty(weight.wid));
}
} // namespace

void StoreHusbandry::addJungWaageDaten(const JUNGWAAGEDATEN_ &dates)
{
    m_core.appendRow(Id::Juwa, [&](rows::FieldWriter &w) {
        // The ID is the caller's litter key; no counter is drawn.
        w.text(col::ID, orEmpty(dates.id)).memo(col::DATES, dates.dates.join(WeightSeparator));
    });
}

JUNGWAAGEDATEN_ StoreHusbandry::getJungWaageDaten(const QString &litter)
{
    JUNGWAAGEDATEN_ dates;
    const xbase::Table *row = m_core.findKey(Id::Juwa, tag::ID, col::ID, litter);
    if (!row)
        return dates;
    dates.id = rows::stored(*row, col::ID);
    // An entry that itself contains the separator comes back split in two.
    dates.dates = rows::memo(*row, col::DATES).split(WeightSeparator, Qt::SkipEmptyParts);
    return dates;
}

void StoreHusbandry::modJungWaageDaten(const JUNGWAAGEDATEN_ &dates)
{
    // On an existing row only the date list is rewritten.
    if (m_core.findKey(Id::Juwa, tag::ID, col::ID, dates.id))
        m_core.writeRow(Id::Juwa, [&](rows::FieldWriter &w) { w.memo(col::DATES, dates.dates.join(WeightSeparator)); });
    else
        addJungWaageDaten(dates);
}

void StoreHusbandry::addJungWaage(const JUNGWAAGE_ &weight)
{
    // Appended under weight.id as given. Only modJungWaage checks first for an existing row with
    // that ID.
    m_core.appendRow(Id::Juwati, [&](rows::FieldWriter &w) {
        w.text(col::ID, orEmpty(weight.id));
        writeWeight(w, weight);
    });
}

JUNGWAAGE_ StoreHusbandry::getJungWaage(const QString &id)
{
    JUNGWAAGE_ weight;
    const xbase::Table *row = m_core.findKey(Id::Juwati, tag::ID, col::ID, id);
    if (!row)
        return weight;
    weight.id = rows::stored(*row, col::ID);
    // Read with the same date picture that writeWeight uses.
    weight.dateText = rows::dateText(*row, col::DATE, weighing::Picture);
    weight.wid = rows::text(*row, col::WID);
    weight.gramm = rows::text(*row, col::GRAMM);
    weight.tid = rows::text(*row, col::TID);
    return weight;
}

void StoreHusbandry::modJungWaage(const JUNGWAAGE_ &weight)
{
    if (m_core.findKey(Id::Juwati, tag::ID, col::ID, weight.id))
        m_core.writeRow(Id::Juwati, [&](rows::FieldWriter &w) { writeWeight(w, weight); });
    else
        addJungWaage(weight);
}

void StoreHusbandry::delJungWaage(const QString &id) { m_core.dropKeyRow(Id::Juwati, tag::ID, col::ID, id, true); }

QList<JUNGWAAGE_> StoreHusbandry::getJungWaagenOfTier(const QString &young)
{
    QList<JUNGWAAGE_> weights;
    // Each weighing of this TID is filled the same way as in getJungWaage.
    m_core.forEachKeyRow(Id::Juwati, tag::TID, col::TID, young, [&](xbase::Table &row) {
        JUNGWAAGE_ weight;
        weight.id = rows::stored(row, col::ID);
        weight.dateText = rows::dateText(row, col::DATE, weighing::Picture);
        weight.wid = rows::text(row, col::WID);
        weight.gramm = rows::text(row, col::GRAMM);
        weight.tid = rows::text(row, col::TID);
        weights.append(weight);
    });
    return weights;
}

void StoreHusbandry::delJungWaagen(const QStringList &ids)
{
    bool marked = false;
    for (const QString &id : ids) {
        if (m_core.findKey(Id::Juwati, tag::ID, col::ID, id))
            marked = m_core.markDeleted(Id::Juwati) || marked;
    }
    // The table is packed once, and only when at least one row was marked.
    if (marked)
        m_core.packTable(Id::Juwati, false);
}


QString StoreHusbandry::addWaage(const WAAGE_ &weighing)
{
    // The key comes from the Waage counter; weighing.id is not used.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Waage, [&](rows::FieldWriter &w) {
        w.date(col::DATE, orEmpty(weighing.dateText), weighing::Picture)
            .text(col::GRAMM, orEmpty(weighing.gramm))
            .text(col::TID, orEmpty(weighing.tid))
            .memo(col::GRUND, orEmpty(weighing.grund));
    });
    // Null when no key was issued.
    return key ? *key : QString();
}

bool StoreHusbandry::hasWaage(const QString &id) { return m_core.hasKey(Id::Waa, tag::ID, col::ID, id); }

WAAGE_ StoreHusbandry::getWaage(const QString &id)
{
    WAAGE_ weighing;
    const xbase::Table *row = m_core.findKey(Id::Waa, tag::ID, col::ID, id);
    if (!row)
        return weighing;
    weighing.id = rows::stored(*row, col::ID);
    // One rows::day read fills both dateText, in weighing::Picture, and the QDate.
    const rows::Day day = rows::day(*row, col::DATE, weighing::Picture);
    weighing.dateText = day.text;
    weighing.date = day.date;
    weighing.gramm = rows::text(*row, col::GRAMM);
    weighing.tid = rows::text(*row, col::TID);
    // GRUND comes back as stored with orEmpty, whereas getWaagenOfTier reads it through memoText.
    weighing.grund = rows::orEmpty(rows::memo(*row, col::GRUND));
    return weighing;
}

void StoreHusbandry::modWaage(const WAAGE_ &weighing)
{
    // A missing ID goes to addWaage, which issues a fresh key, so the new row does not carry
    // weighing.id.
    if (!m_core.findKey(Id::Waa, tag::ID, col::ID, weighing.id)) {
        addWaage(weighing);
        return;
    }
    // TID is not rewritten on an existing row.
    m_core.writeRow(Id::Waa, [&](rows::FieldWriter &w) {
        w.date(col::DATE, orEmpty(weighing.dateText), weighing::Picture)
            .text(col::GRAMM, orEmpty(weighing.gramm))
            .memo(col::GRUND, orEmpty(weighing.grund));
    });
}

WAAGE_ StoreHusbandry::getWaageOfDate(const QString &animal, const QString &dayText)
{
    // dayText is read by position: "07.03.2021" gives day 7 (left 2), month 3 (mid 3, 2) and year
    // 2021 (right 4). The separators are not checked.
    const QDate target(dayText.right(4).toInt(), dayText.mid(3, 2).toInt(), dayText.left(2).toInt());
    WAAGE_ weighing;
    // An invalid date returns an empty weighing without walking any rows.
    if (!target.isValid())
        return weighing;
    m_core.forEachKeyRow(Id::Waa, tag::TID, col::TID, animal, [&](xbase::Table &row) {
        // A null id means nothing has matched yet, so only the animal's first row with this date
        // is taken. Only id and gramm are filled.
        if (!weighing.id.isNull() || rows::date(row, col::DATE) != target)
            return;
        weighing.id = rows::stored(row, col::ID);
        weighing.gramm = rows::text(row, col::GRAMM);
    });
    return weighing;
}

QList<WAAGE_> StoreHusbandry::getWaagenOfTier(const QString &animal)
{
    QList<WAAGE_> weighings;
    m_core.forEachKeyRow(Id::Waa, tag::TID, col::TID, animal, [&](xbase::Table &row) {
        WAAGE_ weighing;
        weighing.id = rows::stored(row, col::ID);
        weighing.tid = rows::text(row, col::TID);
        const rows::Day day = rows::day(row, col::DATE, weighing::Picture);
        weighing.dateText = day.text;
        weighing.date = day.date;
        weighing.gramm = rows::text(row, col::GRAMM);
        weighing.grund = rows::memoText(row, col::GRUND);
        weighings.append(weighing);
    });
    return weighings;
}

void StoreHusbandry::delWaage(const QString &id) { m_core.dropKeyRow(Id::Waa, tag::ID, col::ID, id, true); }

void StoreHusbandry::delWaagenOfTier(const QString &animal)
{
    // Rows are marked during the walk and removed by the pack afterwards. The pack runs even when
    // nothing was marked.
    m_core.forEachKeyRow(Id::Waa, tag::TID, col::TID, animal, [&](xbase::Table &) { m_core.markDeleted(Id::Waa); });
    m_core.packTable(Id::Waa, true);
}

void StoreHusbandry::delJungWaagenOfTier(const QString &id)
{
    // Same pattern as delWaagenOfTier, over the Juwati rows of the young's TID.
    m_core.forEachKeyRow(Id::Juwati, tag::TID, col::TID, id, [&](xbase::Table &) { m_core.markDeleted(Id::Juwati); });
    m_core.packTable(Id::Juwati, true);
}
