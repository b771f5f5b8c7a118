/*
 * Keeps one death record per stock animal in the Stato table, keyed by the animal's ID. add writes
 * only for an animal without a row yet; get, mod and del work on the row found by that key. years
 * lists the distinct years of death and can leave out animals of one sex, which it reads through
 * the stock records.
 */
#include "TodRecords.h"

#include "SexWords.h"
#include "StammRecords.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TOD_.h"
#include "TableRows.h"

#include <algorithm>

using Id = store::TableId;

namespace {
// Field code the stock lookup takes for an animal's sex.
constexpr int SexCode = 4;
} // namespace

TodRecords::TodRecords(StoreCore &core, StammRecords &stock) : m_core(core), m_stock(stock) {}

void TodRecords::add(const TOD_ &death)
{
    // A second death for the same animal is ignored; the first row stays.
    if (m_core.hasKey(Id::Stato, tag::ID, col::ID, death.id))
        return;
    m_core.appendRow(Id::Stato, [&](rows::FieldWriter &w) {
        w.text(col::ID, death.id)
            .dateIfSet(col::WANN, death.dateText, StoreCore::datePicture())
            .memoIfSet(col::WARUM, death.cause)
            .text(col::ART, m_core.defaultSpecies());
    });
}

TOD_ TodRecords::get(const QString &animal)
{
    TOD_ death;
    const xbase::Table *row = m_core.findKey(Id::Stato, tag::ID, col::ID, animal);
    if (!row)
        return death;
    const rows::Day day = rows::day(*row, col::WANN, StoreCore::datePicture());
    death.id = rows::text(*row, col::ID);
    death.dateText = day.text;
    death.cause = rows::orEmpty(rows::memo(*row, col::WARUM)); // as stored, for the editor to keep
    death.date = day.date;
    return death;
}

void TodRecords::mod(const QString &animal, const TOD_ &death)
{
    m_core.writeKeyRow(Id::Stato, tag::ID, col::ID, animal, [&](rows::FieldWriter &w) {
        // A record without its animal's key would leave the row keyed by nothing.
        if (!death.id.isEmpty())
            w.text(col::ID, death.id);
        w.date(col::WANN, death.dateText, StoreCore::datePicture()).memo(col::WARUM, rows::orEmpty(death.cause));
    });
}

bool TodRecords::del(const QString &animal) { return m_core.dropKeyRow(Id::Stato, tag::ID, col::ID, animal, true); }

QList<int> TodRecords::years(int filter)
{
    // Names the sex to drop: filter 0 drops females, 1 drops males, any other value keeps every
    // animal.
    const SexKind left = filter == 0 ? SexKind::Female : filter == 1 ? SexKind::Male : SexKind::Unknown;
    QList<int> years;
    m_core.forEachRow(Id::Stato, [&](xbase::Table &row) {
        // The year is the first four characters of the stored date, so "20190314" gives 2019.
        const int year = static_cast<int>(rows::number(rows::stored(row, col::WANN).left(4)));
        // The duplicate test runs first, so the stock is not asked about a year already listed.
        if (years.contains(year))
            return;
        if (left != SexKind::Unknown && SexWords::kind(m_stock.field(rows::stored(row, col::ID), SexCode)) == left)
            return;
        years.append(year);
    });
    std::sort(years.begin(), years.end());
    return years;
}
