/*
 * Keeps the hand-over and death rows of stock animals in the Staab and Stato tables, looked up by
 * the animal's ID tag. New rows are stamped with the store's default species, and a hand-over for
 * an animal that already has a row falls through to modAbgabe. modAbgabe can first set the stock
 * animal's status field and stops when StoreCore's failed-write counter shows that this write did
 * not succeed. Price and year queries combine these rows with young animals' records from
 * StoreLitters.
 */
#include "StoreSales.h"

#include "ABGABE_.h"
#include "AnimalKey.h"
#include "JUNGTIER_.h"
#include "SexWords.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreLitters.h"
#include "TOD_.h"
#include "TableRows.h"

#include <algorithm>

using Id = store::TableId;

namespace {
// Field numbers and value passed to StoreStock's stamm field accessors: modAbgabe writes
// HandedOver into the status field, and getTodYears reads the sex field.
constexpr int StatusCode = 9;
constexpr int SexCode = 4;
const QString HandedOver = QStringLiteral("2");
// Bounds of the years getAbgabeYears keeps; values outside them are dropped.
constexpr int FirstYear = 1971;
constexpr int LastYear = 2199;
} // namespace

StoreSales::StoreSales(StoreCore &core, StoreAddresses &addresses, StoreStock &stock, StoreLitters &litters)
    : m_core(core), m_addresses(addresses), m_stock(stock), m_litters(litters)
{
}

// Hand-overs of stock animals
bool StoreSales::hasAbgabe(const QString &animal) { return m_core.hasKey(Id::Staab, tag::ID, col::ID, animal); }

void StoreSales::addAbgabe(const ABGABE_ &handOver)
{
    // An existing row is modified instead, without marking the animal handed over, so a second add
    // does not append a row with a duplicate key.
    if (hasAbgabe(handOver.id))
        return modAbgabe(handOver.id, handOver, false);
    const QString picture = StoreCore::datePicture();
    m_core.appendRow(Id::Staab, [&](rows::FieldWriter &w) {
        // Empty buyer, date, price and remark are skipped by the IfSet writers; ID and species are
        // written in every case.
        w.text(col::ID, handOver.id)
            .textIfSet(col::IDAB, handOver.buyer)
            .dateIfSet(col::ABAM, handOver.dateText, picture)
            .amountIfSet(col::PREIS, handOver.price)
            .memoIfSet(col::BEM, handOver.remark)
            .text(col::ART, m_core.defaultSpecies());
    });
}

void StoreSales::modAbgabe(const QString &animal, const ABGABE_ &handOver, bool markHandedOver)
{
    if (markHandedOver) {
        // setStammField returns nothing, so a change in the failed-write count is the only sign
        // that the status was not stored.
        const quint64 failedBefore = m_core.failedWrites();
        m_stock.setStammField(animal, HandedOver, StatusCode);
        if (m_core.failedWrites() != failedBefore)
            return; // told; the hand-over is not written after its status failed
    }
    // With no row yet, the hand-over is appended under the animal argument's key, whatever ID the
    // record carries.
    if (!hasAbgabe(animal)) {
        ABGABE_ added = handOver;
        added.id = animal;
        return addAbgabe(added);
    }
    m_core.writeKeyRow(Id::Staab, tag::ID, col::ID, animal, [&](rows::FieldWriter &w) {
        // A record without its animal's key would leave the row keyed by nothing.
        if (!handOver.id.isEmpty())
            w.text(col::ID, handOver.id);
        // The date is written even when empty, so clearing it clears the column; buyer, price and
        // remark keep their stored values when empty.
        w.date(col::ABAM, handOver.dateText, StoreCore::datePicture());
        if (!handOver.buyer.isEmpty())
            w.text(col::IDAB, handOver.buyer);
        w.amountIfSet(col::PREIS, handOver.price).memoIfSet(col::BEM, handOver.remark);
    });
}

bool StoreSales::delAbgabe(const QString &animal)
{
    return m_core.dropKeyRow(Id::Staab, tag::ID, col::ID, animal, true);
}

ABGABE_ StoreSales::getAbgabe(const QString &key, bool byAnimal)
{
    // By the animal's ID tag or by the buyer's IDAB tag; the buyer lookup yields one row even when
    // the buyer has several.
    const xbase::Table *row =
        byAnimal ? m_core.findKey(Id::Staab, tag::ID, col::ID, key) : m_core.findKey(Id::Staab, tag::IDAB, col::IDAB, key);
    return row ? readAbgabe(*row, AbgabeRemark::AsStored) : ABGABE_();
}

QList<ABGABE_> StoreSales::getAbgabenOfAbnehmer(const QString &buyer)
{
    QList<ABGABE_> handOvers;
    // A blank key would gather every row without a buyer.
    if (buyer.trimmed().isEmpty())
        return handOvers;
    m_core.forEachKeyRow(Id::Staab, tag::IDAB, col::IDAB, buyer,
                         [&](xbase::Table &row) { handOvers.append(readAbgabe(row, AbgabeRemark::Simplified)); });
    return handOvers;
}

ABGABE_ StoreSales::readAbgabe(const xbase::Table &row, AbgabeRemark remark)
{
    ABGABE_ handOver;
    const rows::Day day = rows::day(row, col::ABAM, StoreCore::datePicture());
    handOver.id = rows::text(row, col::ID);
    handOver.buyer = rows::text(row, col::IDAB);
    handOver.dateText = day.text;
    handOver.price = rows::text(row, col::PREIS);
    // Left reads no remark at all, Simplified takes the memo through rows::memoText, and AsStored
    // keeps the memo text through rows::orEmpty.
    if (remark == AbgabeRemark::Simplified)
        handOver.remark = rows::memoText(row, col::BEM);
    else if (remark == AbgabeRemark::AsStored)
        handOver.remark = rows::orEmpty(rows::memo(row, col::BEM));
    handOver.date = day.date;
    return handOver;
}

QList<ABGABE_> StoreSales::getAllAbgaben()
{
    QList<ABGABE_> handOvers;
    xbase::Table *table = m_core.table(Id::Staab);
    if (!table)
        return handOvers;
    const rows::PositionGuard keep(*table);
    // Selecting the ABAM tag makes the walk visit rows in the order of their hand-over dates.
    table->selectTag(table->tagIndex(tag::ABAM));
    m_core.forEachRow(Id::Staab, [&](xbase::Table &row) { handOvers.append(readAbgabe(row, AbgabeRemark::Left)); });
    return handOvers;
}

QString StoreSales::getAbgabePreis(const QString &animal)
{
    // A young animal's price lives in its own record's ex3 field, not in Staab.
    if (AnimalKey::isYoung(animal))
        return m_litters.getJungtier(animal).ex3;
    return getAbgabe(animal, true).price;
}

void StoreSales::setAbgabePreis(const QString &animal, const QString &price)
{
    auto fill = [&](rows::FieldWriter &w) { w.amount(col::PREIS, price); };
    // A false writeKeyRow can mean either no row or a failed write; the hasKey check appends only
    // when the animal has no row.
    if (!m_core.writeKeyRow(Id::Staab, tag::ID, col::ID, animal, fill) && !hasAbgabe(animal))
        m_core.appendRow(Id::Staab, [&](rows::FieldWriter &w) { w.text(col::ID, animal).amount(col::PREIS, price); });
}

QList<int> StoreSales::getAbgabeYears()
{
    QList<int> years;
    auto take = [&years](int year) {
        if (year >= FirstYear && year <= LastYear && !years.contains(year))
            years.append(year);
    };
    // Young hand-over years come first; then each Staab row gives the number in the first four
    // characters of its stored date. Duplicates are taken once and the list is sorted ascending.
    for (const int year : m_litters.getJungtierAbgabeJahre())
        take(year);
    m_core.forEachRow(Id::Staab, [&](xbase::Table &row) {
        take(static_cast<int>(rows::number(rows::stored(row, col::ABAM).left(4))));
    });
    std::sort(years.begin(), years.end());
    return years;
}

// Deaths of stock animals
void StoreSales::addTod(const TOD_ &death)
{
    if (m_core.hasKey(Id::Stato, tag::ID, col::ID, death.id))
        return;
    m_core.appendRow(Id::Stato, [&](rows::FieldWriter &w) {
        w.text(col::ID, death.id)
            .dateIfSet(col::WANN, death.dateText, StoreCore::datePicture())
            .memoIfSet(col::WARUM, death.cause)
            .text(col::ART, m_core.defaultSpecies());
    });
}

TOD_ StoreSales::getTod(const QString &animal)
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

void StoreSales::modTod(const QString &animal, const TOD_ &death)
{
    m_core.writeKeyRow(Id::Stato, tag::ID, col::ID, animal, [&](rows::FieldWriter &w) {
        // A record without its animal's key would leave the row keyed by nothing.
        if (!death.id.isEmpty())
            w.text(col::ID, death.id);
        // Date and cause are written unconditionally, so empty values clear the stored ones.
        w.date(col::WANN, death.dateText, StoreCore::datePicture()).memo(col::WARUM, rows::orEmpty(death.cause));
    });
}

bool StoreSales::delTod(const QString &animal) { return m_core.dropKeyRow(Id::Stato, tag::ID, col::ID, animal, true); }

QList<int> StoreSales::getTodYears(int filter)
{
    // Filter 0 skips deaths of females, 1 of males, any other value counts every death. For
    // example, with filter 1 a male's death in a given year leaves that year out unless another
    // death that year is kept.
    const SexKind left = filter == 0 ? SexKind::Female : filter == 1 ? SexKind::Male : SexKind::Unknown;
    QList<int> years;
    m_core.forEachRow(Id::Stato, [&](xbase::Table &row) {
        const int year = static_cast<int>(rows::number(rows::stored(row, col::WANN).left(4)));
        if (years.contains(year))
            return;
        if (left != SexKind::Unknown && SexWords::kind(m_stock.getStammField(rows::stored(row, col::ID), SexCode)) == left)
            return;
        years.append(year);
    });
    std::sort(years.begin(), years.end());
    return years;
}
