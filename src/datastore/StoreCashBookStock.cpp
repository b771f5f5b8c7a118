/*
 * Keeps the stock table (Bestman), one row per article ID with quantity, value, a description memo
 * and the NACH and SUFFIX texts. Rows are added whole, read by article or all in ID order, and
 * changed field by field through writeKeyRow, which writes nothing when no row has the ID.
 * Bookings move the stock through revalue, which finds the article's row, lets a change turn the
 * old quantity and value into new ones, and writes both back to that same row.
 */
#include "StoreCashBook.h"

#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "EINNAHME_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {

double number(const xbase::Table &row, const QString &column)
{
    return rows::text(row, column).toDouble();
}

QString decimal(double value)
{
    // Fixed two decimals, so 2.5 is stored as "2.50".
    return QString::number(value, 'f', 2);
}

// Value per unit; nothing to divide by gives 0.
double perUnit(double value, double quantity)
{
    return quantity == 0 ? 0 : value / quantity;
}

} // namespace

void StoreCashBook::addBestand(const BESTAND_ &stock)
{
    // appendRow reports a failed or duplicate-key append itself; the caller learns nothing.
    m_core.appendRow(Id::Bestman, [&](rows::FieldWriter &w) {
        w.text(col::ID, stock.id)
            .memo(col::DESC, rows::orEmpty(stock.desc))
            .text(col::MENGE, stock.menge)
            .text(col::SUFFIX, stock.suffix)
            .text(col::WERT, stock.wert)
            .text(col::NACH, stock.nach);
    });
}

BESTAND_ StoreCashBook::getBestand(const QString &article)
{
    BESTAND_ stock;
    // findKey leaves the table on the article's row, so every read below comes from it; no row
    // gives a default BESTAND_.
    const xbase::Table *row = m_core.findKey(Id::Bestman, tag::ID, col::ID, article);
    if (!row)
        return stock;
    stock.id = rows::text(*row, col::ID);
    stock.desc = rows::orEmpty(rows::memo(*row, col::DESC));
    stock.menge = rows::text(*row, col::MENGE);
    stock.suffix = rows::text(*row, col::SUFFIX);
    stock.wert = rows::text(*row, col::WERT);
    stock.nach = rows::text(*row, col::NACH);
    const double quantity = stock.menge.toDouble();
    // With stock on hand, a value of 50 over 10 units gives 5. A zero or negative quantity falls
    // back to the article row, where PREIS 12 over MENGE 4 gives 3 and an article MENGE of 0 gives
    // 0.
    if (quantity > 0) {
        stock.unitValue = stock.wert.toDouble() / quantity;
    } else if (const xbase::Table *item = m_core.findKey(Id::Artman, tag::ID, col::ID, article)) {
        // An empty stock is valued by the article's standard purchase.
        stock.unitValue = perUnit(number(*item, col::PREIS), number(*item, col::MENGE));
    }
    return stock;
}

QList<BESTAND_> StoreCashBook::getBestandRows()
{
    QList<BESTAND_> stocks;
    xbase::Table *t = m_core.table(Id::Bestman);
    if (!t)
        return stocks;
    // The ID tag makes forEachRow walk in article-ID order; the description memo and unit value
    // are not read here.
    t->selectTag(t->tagIndex(tag::ID));
    m_core.forEachRow(Id::Bestman, [&](xbase::Table &row) {
        BESTAND_ stock;
        stock.id = rows::text(row, col::ID);
        stock.menge = rows::text(row, col::MENGE);
        stock.suffix = rows::text(row, col::SUFFIX);
        stock.wert = rows::text(row, col::WERT);
        stock.nach = rows::text(row, col::NACH);
        stocks.append(stock);
    });
    return stocks;
}

void StoreCashBook::setBestandDesc(const BESTAND_ &stock)
{
    m_core.writeKeyRow(Id::Bestman, tag::ID, col::ID, stock.id,
                       [&](rows::FieldWriter &w) { w.memo(col::DESC, rows::orEmpty(stock.desc)); });
}

void StoreCashBook::setBestandNach(const BESTAND_ &stock)
{
    m_core.writeKeyRow(Id::Bestman, tag::ID, col::ID, stock.id,
                       [&](rows::FieldWriter &w) { w.text(col::NACH, stock.nach); });
}

void StoreCashBook::setBestandAmounts(const BESTAND_ &stock)
{
    m_core.writeKeyRow(Id::Bestman, tag::ID, col::ID, stock.id,
                       [&](rows::FieldWriter &w) { w.text(col::MENGE, stock.menge).text(col::WERT, stock.wert); });
}

void StoreCashBook::delBestand(const QString &article)
{
    // The row is marked and the table packed; true also compresses the memo file that holds the
    // description.
    m_core.dropKeyRow(Id::Bestman, tag::ID, col::ID, article, true);
}

void StoreCashBook::reduceBestand(const EINNAHME_ &booking) { reduceStock(booking.posid, booking.menge); }
void StoreCashBook::reduceBestand(const AUSGABE_ &booking) { reduceStock(booking.posid, booking.menge); }
void StoreCashBook::increaseBestand(const EINNAHME_ &booking) { increaseStock(booking.posid, booking.menge, booking.preis); }
void StoreCashBook::increaseBestand(const AUSGABE_ &booking) { increaseStock(booking.posid, booking.menge, booking.preis); }

void StoreCashBook::reduceStock(const QString &article, const QString &quantity)
{
    revalue(article, [&](double menge, double wert) {
        // Stock taken out keeps the old average: 10 units worth 50, less 4, leave 6 worth 30. From
        // a quantity of 0 the value becomes 0.
        const double left = menge - quantity.trimmed().toDouble();
        return std::pair{left, left * perUnit(wert, menge)};
    });
}

void StoreCashBook::increaseStock(const QString &article, const QString &quantity, const QString &price)
{
    revalue(article, [&](double menge, double wert) {
        // The price is added as a total: 10 units worth 50, plus 5 at 30, give 15 worth 80.
        return std::pair{menge + quantity.trimmed().toDouble(), wert + price.trimmed().toDouble()};
    });
}

// Quantity and value of the stock row as the change gives them, with two decimals.
void StoreCashBook::revalue(const QString &article, const Change &change)
{
    const xbase::Table *row = m_core.findKey(Id::Bestman, tag::ID, col::ID, article);
    if (!row)
        return;
    // Unreadable or empty texts count as 0 here.
    const auto [menge, wert] = change(number(*row, col::MENGE), number(*row, col::WERT));
    // writeRow changes the current row, the one findKey just found, so no other move of this table
    // may come between them.
    m_core.writeRow(Id::Bestman,
                    [&](rows::FieldWriter &w) { w.text(col::MENGE, decimal(menge)).text(col::WERT, decimal(wert)); });
}
