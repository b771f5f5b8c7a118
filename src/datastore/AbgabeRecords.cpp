/*
 * Keeps the hand-over records in staab.dbf, one row per animal keyed by its ID, and answers price
 * and year queries that also cover young animals. add and mod call each other: add turns into mod
 * when the animal already has a row, and mod falls back to add when it has none. Readers go
 * through read, which decides how the remark memo is returned. A young animal's price comes from
 * its own record. The year list merges the young hand-over years with those stored here.
 */
#include "AbgabeRecords.h"

#include "ABGABE_.h"
#include "AnimalKey.h"
#include "JUNGTIER_.h"
#include "JungtierLists.h"
#include "JungtierRecords.h"
#include "StammRecords.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <algorithm>

using Id = store::TableId;

namespace {
constexpr int StatusCode = 9;
const QString HandedOver = QStringLiteral("2");
constexpr int FirstYear = 1971;
constexpr int LastYear = 2199;
} // namespace

AbgabeRecords::AbgabeRecords(StoreCore &core, StammRecords &stock, JungtierRecords &young,
                             JungtierLists &youngLists)
    : m_core(core), m_stock(stock), m_young(young), m_youngLists(youngLists)
{
}

bool AbgabeRecords::has(const QString &animal) { return m_core.hasKey(Id::Staab, tag::ID, col::ID, animal); }

void AbgabeRecords::add(const ABGABE_ &handOver)
{
    // An existing row is updated rather than duplicated; this path never touches the animal's
    // status.
    if (has(handOver.id))
        return mod(handOver.id, handOver, false);
    const QString picture = StoreCore::datePicture();
    // A new row gets only the fields that are set, plus the store's default species.
    m_core.appendRow(Id::Staab, [&](rows::FieldWriter &w) {
        w.text(col::ID, handOver.id)
            .textIfSet(col::IDAB, handOver.buyer)
            .dateIfSet(col::ABAM, handOver.dateText, picture)
            .amountIfSet(col::PREIS, handOver.price)
            .memoIfSet(col::BEM, handOver.remark)
            .text(col::ART, m_core.defaultSpecies());
    });
}

void AbgabeRecords::mod(const QString &animal, const ABGABE_ &handOver, bool markHandedOver)
{
    // Whether setField succeeded is read from the core's failure counter before and after the
    // call.
    if (markHandedOver) {
        const quint64 failedBefore = m_core.failedWrites();
        m_stock.setField(animal, HandedOver, StatusCode);
        if (m_core.failedWrites() != failedBefore)
            return; // told; the hand-over is not written after its status failed
    }
    // Without a row, the hand-over is appended under the animal key given here, whatever ID the
    // record itself holds.
    if (!has(animal)) {
        ABGABE_ added = handOver;
        added.id = animal;
        return add(added);
    }
    m_core.writeKeyRow(Id::Staab, tag::ID, col::ID, animal, [&](rows::FieldWriter &w) {
        // A record without its animal's key would leave the row keyed by nothing.
        if (!handOver.id.isEmpty())
            w.text(col::ID, handOver.id);
        // Unlike the buyer, price and remark, the date is written even when its text is empty.
        w.date(col::ABAM, handOver.dateText, StoreCore::datePicture());
        if (!handOver.buyer.isEmpty())
            w.text(col::IDAB, handOver.buyer);
        w.amountIfSet(col::PREIS, handOver.price).memoIfSet(col::BEM, handOver.remark);
    });
}

bool AbgabeRecords::del(const QString &animal) { return m_core.dropKeyRow(Id::Staab, tag::ID, col::ID, animal, true); }

ABGABE_ AbgabeRecords::get(const QString &key, bool byAnimal)
{
    // Looks up by animal ID, or by buyer key when byAnimal is false; in that case the result is a
    // row found for that buyer.
    const xbase::Table *row =
        byAnimal ? m_core.findKey(Id::Staab, tag::ID, col::ID, key) : m_core.findKey(Id::Staab, tag::IDAB, col::IDAB, key);
    return row ? read(*row, Remark::AsStored) : ABGABE_();
}

QList<ABGABE_> AbgabeRecords::ofBuyer(const QString &buyer)
{
    QList<ABGABE_> handOvers;
    // A blank key would gather every row without a buyer.
    if (buyer.trimmed().isEmpty())
        return handOvers;
    m_core.forEachKeyRow(Id::Staab, tag::IDAB, col::IDAB, buyer,
                         [&](xbase::Table &row) { handOvers.append(read(row, Remark::Simplified)); });
    return handOvers;
}

ABGABE_ AbgabeRecords::read(const xbase::Table &row, Remark remark)
{
    ABGABE_ handOver;
    const rows::Day day = rows::day(row, col::ABAM, StoreCore::datePicture());
    handOver.id = rows::text(row, col::ID);
    handOver.buyer = rows::text(row, col::IDAB);
    handOver.dateText = day.text;
    handOver.price = rows::text(row, col::PREIS);
    // Simplified reads the memo through memoText. AsStored keeps it raw, with null turned into
    // empty. Left, which all() uses, leaves the remark null.
    if (remark == Remark::Simplified)
        handOver.remark = rows::memoText(row, col::BEM);
    else if (remark == Remark::AsStored)
        handOver.remark = rows::orEmpty(rows::memo(row, col::BEM));
    handOver.date = day.date;
    return handOver;
}

QList<ABGABE_> AbgabeRecords::all()
{
    QList<ABGABE_> handOvers;
    xbase::Table *table = m_core.table(Id::Staab);
    if (!table)
        return handOvers;
    const rows::PositionGuard keep(*table);
    // Rows are visited in ABAM tag order, that is by hand-over date.
    table->selectTag(table->tagIndex(tag::ABAM));
    m_core.forEachRow(Id::Staab, [&](xbase::Table &row) { handOvers.append(read(row, Remark::Left)); });
    return handOvers;
}

QString AbgabeRecords::preis(const QString &animal)
{
    // A young's price is kept in its own record's ex3 field, not in staab.dbf.
    if (AnimalKey::isYoung(animal))
        return m_young.get(animal).ex3;
    return get(animal, true).price;
}

void AbgabeRecords::setPreis(const QString &animal, const QString &price)
{
    auto fill = [&](rows::FieldWriter &w) { w.amount(col::PREIS, price); };
    // writeKeyRow fails when no row has the key. has is checked as well, so a row that exists but
    // failed to write is not appended a second time.
    if (!m_core.writeKeyRow(Id::Staab, tag::ID, col::ID, animal, fill) && !has(animal))
        m_core.appendRow(Id::Staab, [&](rows::FieldWriter &w) { w.text(col::ID, animal).amount(col::PREIS, price); });
}

QList<int> AbgabeRecords::years()
{
    QList<int> years;
    auto take = [&years](int year) {
        // Years outside FirstYear to LastYear and repeated years are dropped.
        if (year >= FirstYear && year <= LastYear && !years.contains(year))
            years.append(year);
    };
    for (const int year : m_youngLists.abgabeJahre())
        take(year);
    m_core.forEachRow(Id::Staab, [&](xbase::Table &row) {
        // The first four characters of the stored ABAM value are read as the year.
        take(static_cast<int>(rows::number(rows::stored(row, col::ABAM).left(4))));
    });
    // Sorted ascending once both sources are merged.
    std::sort(years.begin(), years.end());
    return years;
}
