/*
 * Keeps the weighing data of litters. Each litter has one Juwa row whose memo holds its weighing
 * dates joined together. Each weight of a young on a date has one Juwati row. modDaten and mod
 * update the row found by key or append a new one when there is none. ofTier collects a young's
 * weights, and the delete methods mark rows and then pack the table.
 */
#include "JungWaageRecords.h"

#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "WeighingDates.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// Joins the dates in the memo. getDaten splits on it and drops empty parts, so ["a", "", "b"] is
// stored as "a§§b" and read back as ["a", "b"].
const QString WeightSeparator = QStringLiteral("§");

void writeWeight(rows::FieldWriter &w, const JUNGWAAGE_ &weight)
{
    // The date text is parsed with the weighing picture, and get reads it back with the same
    // picture. The ID is not written here, so mod keeps the row's key.
    w.date(col::DATE, orEmpty(weight.dateText), weighing::Picture)
        .text(col::GRAMM, orEmpty(weight.gramm))
        .text(col::TID, orEmpty(weight.tid))
        .text(col::WID, orEmpty(weight.wid));
}
} // namespace

void JungWaageRecords::addDaten(const JUNGWAAGEDATEN_ &dates)
{
    m_core.appendRow(Id::Juwa, [&](rows::FieldWriter &w) {
        w.text(col::ID, orEmpty(dates.id)).memo(col::DATES, dates.dates.join(WeightSeparator));
    });
}

JUNGWAAGEDATEN_ JungWaageRecords::getDaten(const QString &litter)
{
    JUNGWAAGEDATEN_ dates;
    const xbase::Table *row = m_core.findKey(Id::Juwa, tag::ID, col::ID, litter);
    if (!row)
        return dates;
    dates.id = rows::stored(*row, col::ID);
    dates.dates = rows::memo(*row, col::DATES).split(WeightSeparator, Qt::SkipEmptyParts);
    return dates;
}

void JungWaageRecords::modDaten(const JUNGWAAGEDATEN_ &dates)
{
    // writeRow takes no key, so it changes the row that findKey has just made current.
    if (m_core.findKey(Id::Juwa, tag::ID, col::ID, dates.id))
        m_core.writeRow(Id::Juwa, [&](rows::FieldWriter &w) { w.memo(col::DATES, dates.dates.join(WeightSeparator)); });
    else
        addDaten(dates);
}

void JungWaageRecords::add(const JUNGWAAGE_ &weight)
{
    m_core.appendRow(Id::Juwati, [&](rows::FieldWriter &w) {
        w.text(col::ID, orEmpty(weight.id));
        writeWeight(w, weight);
    });
}

JUNGWAAGE_ JungWaageRecords::get(const QString &id)
{
    JUNGWAAGE_ weight;
    const xbase::Table *row = m_core.findKey(Id::Juwati, tag::ID, col::ID, id);
    // An unknown ID gives a default record whose texts are all null.
    if (!row)
        return weight;
    weight.id = rows::stored(*row, col::ID);
    weight.dateText = rows::dateText(*row, col::DATE, weighing::Picture);
    weight.wid = rows::text(*row, col::WID);
    weight.gramm = rows::text(*row, col::GRAMM);
    weight.tid = rows::text(*row, col::TID);
    return weight;
}

void JungWaageRecords::mod(const JUNGWAAGE_ &weight)
{
    if (m_core.findKey(Id::Juwati, tag::ID, col::ID, weight.id))
        m_core.writeRow(Id::Juwati, [&](rows::FieldWriter &w) { writeWeight(w, weight); });
    else
        add(weight);
}

void JungWaageRecords::del(const QString &id) { m_core.dropKeyRow(Id::Juwati, tag::ID, col::ID, id, true); }

QList<JUNGWAAGE_> JungWaageRecords::ofTier(const QString &young)
{
    QList<JUNGWAAGE_> weights;
    // Visits every Juwati row with the young's TID, in that tag's order.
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

void JungWaageRecords::delMany(const QStringList &ids)
{
    // Rows are only marked inside the loop; the table is packed once at the end, and not at all if
    // no ID matched.
    bool marked = false;
    for (const QString &id : ids) {
        if (m_core.findKey(Id::Juwati, tag::ID, col::ID, id))
            marked = m_core.markDeleted(Id::Juwati) || marked;
    }
    if (marked)
        m_core.packTable(Id::Juwati, false);
}
