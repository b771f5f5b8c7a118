// The order book's hand-over rows: young handed over in their own rows and own
// animals through their staab.dbf rows, built with the offer list's lookups.
#include "StoreSalesRows.h"

#include "MoneyAmount.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

#include <QSet>

using Id = store::TableId;

namespace {

// Status is matched exactly, so callers simplify it first: " 4" counts once simplified, while "24"
// or an empty status never counts.
bool handOverRowsCountStatus(const QString &status)
{
    return status == QLatin1String("2") || status == QLatin1String("4");
}

// Undated for year 0, else dated in the year.
bool handOverRowsInYear(const QString &dateText, const QDate &date, int year)
{
    // Year 0 takes rows whose ABAM text is empty; any other year needs a date that parsed. A text
    // that is not empty but fails to parse falls into neither case, so that row is listed for no
    // year at all. Example: a row dated 2023-05-01 gives true for year 2023 and false for year 0.
    return year == 0 ? dateText.isEmpty() : date.isValid() && date.year() == year;
}

} // namespace

// Copies every cell a hand-over line needs out of the current row, because the lookups done later
// may move the same table. A young row gives its own cells through readYoung, the buyer from
// ABNEHMER and the price from EX3. A staab.dbf row keeps only its ID as the key, the buyer from
// IDAB and the price from PREIS. Both kinds read ABAM with the store's date picture.
StoreSalesRows::HandOverColumns StoreSalesRows::readHandOver(const xbase::Table &table, bool young)
{
    HandOverColumns columns;
    if (young) {
        columns.young = readYoung(table);
        columns.buyer = rows::stored(table, col::ABNEHMER);
        columns.price = rows::text(table, col::EX3);
    } else {
        columns.young.row.key = rows::text(table, col::ID);
        columns.buyer = rows::stored(table, col::IDAB);
        columns.price = rows::text(table, col::PREIS);
    }
    const rows::Day day = rows::day(table, col::ABAM, StoreCore::datePicture());
    // The text is simplified so that a date cell holding only blanks counts as empty for year 0.
    columns.dateText = day.text.simplified();
    columns.date = day.date;
    return columns;
}

// Collects the matching rows of both tables first and builds the lines only afterwards, so the
// name, litter and stock lookups never run while litanim.dbf or staab.dbf is being walked. Because
// sale is false, the lines carry no reservation cells.
QList<AbgabeRow> StoreSalesRows::getAbgabeRows(int year)
{
    Lookups lookups;
    lookups.sale = false;
    QList<HandOverColumns> young;
    if (xbase::Table *animals = m_core.table(Id::Litanim)) {
        const rows::PositionGuard keep(*animals);
        // With the WID tag selected, the walk visits the young in litter order, and that becomes
        // the order of the young lines.
        animals->selectTag(animals->tagIndex(tag::WID));
        m_core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
            // A young with a stock ID was taken into the stock, so its hand-over appears only
            // through its own animal's staab.dbf row.
            if (!rows::text(row, col::SID).isEmpty())
                return;
            HandOverColumns columns = readHandOver(row, true);
            if (handOverRowsInYear(columns.dateText, columns.date, year))
                young.append(std::move(columns));
        });
    }
    QList<HandOverColumns> stock;
    readStockHandOvers(year, stock);

    QList<AbgabeRow> list;
    list.reserve(young.size() + stock.size());
    for (HandOverColumns &columns : young) {
        // For undated young, an empty name means the buyer ID is empty or names no buyer, and such
        // a row is left out.
        if (year == 0 && buyerName(columns.buyer.simplified(), lookups).isEmpty())
            continue;
        list.append(youngHandOver(columns, lookups));
    }
    for (HandOverColumns &columns : stock) {
        // Each staab.dbf row is checked against its stock animal. An id of "nf" or a status other
        // than 2 or 4 drops the row, and a stock animal with several rows in the year is listed
        // once per row.
        const STAMMTIER_ animal = m_stock.getStammtier(columns.young.row.key);
        if (animal.id != QLatin1String("nf") && handOverRowsCountStatus(animal.status.simplified()))
            list.append(stockHandOver(columns, animal, lookups));
    }
    return list;
}

void StoreSalesRows::readStockHandOvers(int year, QList<HandOverColumns> &found)
{
    xbase::Table *handOvers = m_core.table(Id::Staab);
    if (!handOvers)
        return;
    const rows::PositionGuard keep(*handOvers);
    handOvers->selectTag(handOvers->tagIndex(tag::ABAM));
    m_core.forEachRow(Id::Staab, [&](xbase::Table &row) {
        HandOverColumns columns = readHandOver(row, false);
        if (handOverRowsInYear(columns.dateText, columns.date, year))
            found.append(std::move(columns));
    });
}

// Reads staab.dbf through the IDAB tag and litanim.dbf through the ABN tag, both for the buyer
// given, then lists the young before the own animals. The set keeps each own animal to its first
// qualifying row in tag order, so further rows for the same animal add nothing.
QList<AbgabeRow> StoreSalesRows::getAbgabeRowsOfAbnehmer(const QString &buyer)
{
    Lookups lookups;
    lookups.sale = false;
    QList<HandOverColumns> stock;
    m_core.forEachKeyRow(Id::Staab, tag::IDAB, col::IDAB, buyer,
                                 [&](xbase::Table &row) { stock.append(readHandOver(row, false)); });
    // A young taken into the stock is listed through its own animal's hand-over only.
    QList<HandOverColumns> young;
    m_core.forEachKeyRow(Id::Litanim, tag::ABN, col::ABNEHMER, buyer, [&](xbase::Table &row) {
        if (rows::text(row, col::SID).isEmpty())
            young.append(readHandOver(row, true));
    });

    QList<AbgabeRow> list;
    for (HandOverColumns &columns : young)
        list.append(youngHandOver(columns, lookups));
    QSet<QString> listed;
    for (HandOverColumns &columns : stock) {
        const QString id = columns.young.row.key;
        if (listed.contains(id))
            continue;
        const STAMMTIER_ animal = m_stock.getStammtier(id);
        if (animal.id == QLatin1String("nf") || !handOverRowsCountStatus(animal.status.simplified()))
            continue;
        listed.insert(id);
        list.append(stockHandOver(columns, animal, lookups));
    }
    return list;
}

AbgabeRow StoreSalesRows::youngHandOver(HandOverColumns &columns, Lookups &lookups)
{
    // The litter ID is copied first, because youngRow takes the columns by non-const reference.
    // The birth cells then come from the litter's cells.
    const QString litter = columns.young.litter;
    AngebotRow animal = youngRow(columns.young, lookups);
    const LitterCells &cells = litterOf(litter, lookups);
    animal.birthText = cells.dateText;
    animal.birth = cells.date;
    return handOverOf(std::move(animal), columns, lookups);
}

AbgabeRow StoreSalesRows::stockHandOver(HandOverColumns &columns, const STAMMTIER_ &animal, Lookups &lookups)
{
    return handOverOf(stockRowOf(animal, lookups), columns, lookups);
}

// The buyer ID stays as read, while the name is looked up with the simplified ID. A price that
// MoneyAmount::cents cannot read gives 0 cents, so a line is never dropped because of its price.
AbgabeRow StoreSalesRows::handOverOf(AngebotRow animal, const HandOverColumns &columns, Lookups &lookups)
{
    AbgabeRow handOver;
    handOver.animal = std::move(animal);
    handOver.buyerId = columns.buyer;
    handOver.buyerName = buyerName(columns.buyer.simplified(), lookups);
    handOver.priceCents = MoneyAmount::cents(columns.price).value_or(0);
    handOver.dateText = columns.dateText;
    handOver.date = columns.date;
    return handOver;
}

// Walks each of the four tables once over its whole length and counts by the buyer text as read.
// Unlike the hand-over lists, every staab.dbf row with a buyer counts whatever the stock animal's
// status, and an animal counts once per row.
QHash<QString, AbnehmerCounts> StoreSalesRows::getAbnehmerCounts()
{
    QHash<QString, AbnehmerCounts> counts;
    StoreCore &core = m_core;
    core.forEachRow(Id::Litanim, [&](xbase::Table &row) {
        const QString buyer = rows::text(row, col::ABNEHMER);
        if (!buyer.isEmpty() && rows::text(row, col::SID).isEmpty())
            ++counts[buyer].handOvers;
    });
    core.forEachRow(Id::Staab, [&](xbase::Table &row) {
        const QString buyer = rows::text(row, col::IDAB);
        if (!buyer.isEmpty())
            ++counts[buyer].handOvers;
    });
    core.forEachRow(Id::Have, [&](xbase::Table &row) {
        const QString buyer = rows::text(row, col::ABN);
        if (!buyer.isEmpty() && rows::number(rows::stored(row, col::RES)) != 0)
            ++counts[buyer].reservations;
    });
    core.forEachRow(Id::Will, [&](xbase::Table &row) {
        const QString buyer = rows::text(row, col::ABN);
        if (!buyer.isEmpty())
            ++counts[buyer].requests;
    });
    return counts;
}
