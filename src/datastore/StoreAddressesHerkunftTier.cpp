/*
 * Keeps the bought-animal rows of originanim: one row for each animal key in T_ID, with the origin
 * in ID. The rows are read back one at a time, all of them in purchase-date order, or as a list of
 * purchase years. Edits go by the T_ID tag, and modifying an animal that has no row turns into an
 * append.
 */
#include "StoreAddresses.h"

#include "HERKUNFTTIER_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <algorithm>

using Id = store::TableId;

namespace {
// Years outside this range come from blank or broken dates.
constexpr int OriginFirstYear = 1971;
constexpr int OriginLastYear = 2199;
} // namespace

void StoreAddresses::addHerkunftTier(const HERKUNFTTIER_ &bought)
{
    m_core.appendRow(Id::Originanim, [&](rows::FieldWriter &w) {
        // A null remark or price is written as empty; the species column always gets the store's
        // default species, and T_ID is written only when set.
        w.text(col::ID, bought.id)
            .textIfSet(col::T_ID, bought.tid)
            .date(col::GOT, bought.got, StoreCore::datePicture())
            .memo(col::BEM, rows::orEmpty(bought.bem))
            .amount(col::EURO, rows::orEmpty(bought.euro))
            .text(col::ART, m_core.defaultSpecies());
    });
}

void StoreAddresses::modHerkunftTier(const HERKUNFTTIER_ &bought)
{
    // hasHerkunftTier and writeKeyRow look up the same T_ID tag, so the append path covers exactly
    // the animals the write would miss.
    if (!hasHerkunftTier(bought.tid))
        return addHerkunftTier(bought);
    // The origin ID is not touched here; setHerkunftTierHerkunft changes it separately.
    m_core.writeKeyRow(Id::Originanim, tag::IDT, col::T_ID, bought.tid, [&](rows::FieldWriter &w) {
        w.date(col::GOT, bought.got, StoreCore::datePicture())
            .memo(col::BEM, rows::orEmpty(bought.bem))
            .amount(col::EURO, rows::orEmpty(bought.euro));
    });
}

void StoreAddresses::setHerkunftTierHerkunft(const HERKUNFTTIER_ &bought)
{
    // A null origin ID leaves the row alone, while an empty but non-null one is written.
    if (bought.id.isNull())
        return;
    m_core.writeKeyRow(Id::Originanim, tag::IDT, col::T_ID, bought.tid,
                       [&](rows::FieldWriter &w) { w.text(col::ID, bought.id); });
}

HERKUNFTTIER_ StoreAddresses::getHerkunftTier(const QString &animal)
{
    HERKUNFTTIER_ bought;
    const xbase::Table *row = m_core.findKey(Id::Originanim, tag::IDT, col::T_ID, animal);
    if (!row)
        return bought;
    // The returned id and tid stay null even when the row exists; only the date, remark and price
    // are filled.
    const rows::Day got = rows::day(*row, col::GOT, StoreCore::datePicture());
    bought.got = got.text;
    bought.gotDate = got.date;
    bought.bem = rows::orEmpty(rows::memo(*row, col::BEM)); // as stored, for the editor to keep
    bought.euro = rows::text(*row, col::EURO);
    return bought;
}

QList<HERKUNFTTIER_> StoreAddresses::getHerkunftTierRows()
{
    QList<HERKUNFTTIER_> bought;
    xbase::Table *table = m_core.table(Id::Originanim);
    if (!table)
        return bought;
    const rows::PositionGuard keep(*table);
    // Selecting the GOT tag gives the date order, and the guard restores the table position
    // afterwards.
    table->selectTag(table->tagIndex(tag::GOT));
    const QString picture = StoreCore::datePicture();
    m_core.forEachRow(Id::Originanim, [&](xbase::Table &row) {
        HERKUNFTTIER_ one;
        const rows::Day got = rows::day(row, col::GOT, picture);
        one.id = rows::text(row, col::ID);
        one.tid = rows::text(row, col::T_ID);
        one.got = got.text;
        one.gotDate = got.date;
        one.euro = rows::text(row, col::EURO);
        bought.append(one);
    });
    return bought;
}

bool StoreAddresses::hasHerkunftTier(const QString &animal)
{
    return m_core.hasKey(Id::Originanim, tag::IDT, col::T_ID, animal);
}

QList<int> StoreAddresses::getHerkunftTierYears()
{
    QList<int> years;
    xbase::Table *t = m_core.table(Id::Originanim);
    if (!t)
        return years;
    t->selectTag(t->tagIndex(tag::IDT));
    m_core.forEachRow(Id::Originanim, [&](xbase::Table &row) {
        // The first four stored characters are read as the year, so a value starting with 2023
        // gives 2023; the range check drops blank and broken dates.
        const int year = static_cast<int>(rows::number(rows::stored(row, col::GOT).left(4)));
        if (year >= OriginFirstYear && year <= OriginLastYear && !years.contains(year))
            years.append(year);
    });
    std::sort(years.begin(), years.end());
    return years;
}
