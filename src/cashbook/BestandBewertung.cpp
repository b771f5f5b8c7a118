/*
 * Values an article's stock in exact hundredths. read gathers the stock row and the article's
 * standard purchase into a Stock; apply and takeBack move that Stock by a purchase or an issue in
 * memory; write stores the result. valueOf prices a quantity at the stock's average unit value, or
 * at the pack price when the stock is not positive. correction builds the purchase or consumption
 * booking that brings the stock to a counted quantity.
 */
#include "BestandBewertung.h"

#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "EINNAHME_.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "StoreCashBook.h"
#include "WriteCheck.h"

namespace {

// a × b / c rounded half away from zero; 0 when c is not above 0.
qint64 bewertungScaled(qint64 a, qint64 b, qint64 c)
{
    // Without a positive divisor there is no unit value, so the result is 0 instead of a division
    // by zero.
    if (c <= 0)
        return 0;
    // The product of two qint64 amounts can exceed 64 bits, so it is formed in __int128 and only
    // the quotient is narrowed back.
    const __int128 product = __int128(a) * b;
    const __int128 half = c / 2;
    // Half the divisor is added or subtracted by sign so rounding goes away from zero: 3 × 100 / 8
    // gives (300 + 4) / 8 = 38, and -300 / 8 gives (-300 - 4) / 8 = -38.
    return qint64(product >= 0 ? (product + half) / c : (product - half) / c);
}

qint64 bewertungAmount(const QString &text)
{
    return KassenAmount::stored(text);
}

bool bewertungSameArticle(const QString &a, const QString &b)
{
    // Ids are compared after whitespace simplification, so padded and unpadded forms count as the
    // same article.
    return a.simplified() == b.simplified();
}

} // namespace

BestandBewertung::Stock BestandBewertung::read(ObjectDataStore &store, const QString &article)
{
    const BESTAND_ row = store.cashBook().getBestand(article);
    const POSTEN_ item = store.cashBook().getPosten(article);
    // exists is judged by a non-empty stock row id; write skips a Stock without one.
    return {article, !row.id.isEmpty(), bewertungAmount(row.menge), bewertungAmount(row.wert),
            bewertungAmount(item.menge), bewertungAmount(item.preis)};
}

bool BestandBewertung::write(ObjectDataStore &store, const Stock &stock)
{
    if (!stock.exists)
        return true; // an article without a stock row keeps none
    BESTAND_ row;
    row.id = stock.article;
    row.menge = KassenAmount::text(stock.quantity);
    // The value is clamped at 0 and forced to 0 when the quantity is 0 or negative; the quantity
    // itself is written as it is, even below 0.
    row.wert = KassenAmount::text(stock.quantity > 0 ? std::max<qint64>(stock.value, 0) : 0);
    WriteCheck check(store);
    store.cashBook().setBestandAmounts(row);
    // WriteCheck watches the store write, so a failure comes back as false.
    return check.ok();
}

qint64 BestandBewertung::valueOf(const Stock &stock, qint64 quantity)
{
    // With a stock of 4.00 (400) worth 10.00 (1000), valueOf(150) gives 150 × 1000 / 400 = 375,
    // that is 3.75.
    if (stock.quantity > 0)
        return bewertungScaled(quantity, stock.value, stock.quantity);
    // A stock at or below 0 has no unit value of its own, so the pack price per pack quantity is
    // used; a pack quantity of 0 yields 0.
    return bewertungScaled(quantity, stock.packPrice, stock.packQuantity);
}

qint64 BestandBewertung::valueOf(const QString &article, qint64 quantity)
{
    return valueOf(read(ObjectDataStore::instance(), article), quantity);
}

void BestandBewertung::apply(Stock &stock, const AUSGABE_ &purchase)
{
    stock.quantity += bewertungAmount(purchase.menge);
    stock.value += bewertungAmount(purchase.preis);
}

void BestandBewertung::takeBack(Stock &stock, const AUSGABE_ &purchase)
{
    stock.quantity -= bewertungAmount(purchase.menge);
    stock.value -= bewertungAmount(purchase.preis);
}

void BestandBewertung::apply(Stock &stock, const EINNAHME_ &issue)
{
    const qint64 left = stock.quantity - bewertungAmount(issue.menge);
    // The rest keeps the former unit value: 400 worth 1000, less 100, leaves 300 worth 300 × 1000
    // / 400 = 750. Nothing left means value 0.
    stock.value = left > 0 ? bewertungScaled(left, stock.value, stock.quantity) : 0;
    stock.quantity = left;
}

void BestandBewertung::takeBack(Stock &stock, const EINNAHME_ &issue)
{
    const qint64 quantity = bewertungAmount(issue.menge);
    // A sale's price is what the buyer paid; the stock gave the goods at its unit value.
    const qint64 back = issue.verbrauch || issue.korr ? bewertungAmount(issue.preis) : valueOf(stock, quantity);
    stock.quantity += quantity;
    stock.value += back;
}

bool BestandBewertung::covers(const EINNAHME_ &issue, const EINNAHME_ *old)
{
    qint64 available = read(ObjectDataStore::instance(), issue.posid).quantity;
    // When a booking is edited, its old quantity on the same article is counted as available
    // again, so an unchanged quantity passes.
    if (old && bewertungSameArticle(old->posid, issue.posid))
        available += bewertungAmount(old->menge);
    return bewertungAmount(issue.menge) <= available;
}

BestandBewertung::Correction BestandBewertung::correction(const Stock &stock, const QString &unit, qint64 counted,
                                                           const QString &dateText, const QString &remark)
{
    Correction result;
    if (counted == stock.quantity)
        return result;
    // size is the gap between count and stock, whichever is larger, and it is priced through
    // valueOf.
    const qint64 size = counted > stock.quantity ? counted - stock.quantity : stock.quantity - counted;
    const QString quantity = KassenAmount::text(size);
    const QString price = KassenAmount::text(valueOf(stock, size));
    // The fields a correction's purchase and its consumption share.
    const auto fill = [&](auto &row, QString &party) {
        row.posid = stock.article;
        row.menge = quantity;
        row.suffix = unit;
        row.preis = price;
        // A correction has an empty partner and an empty x3.
        party = QStringLiteral("");
        row.x3 = QStringLiteral("");
        row.desc = remark;
        row.datum = dateText;
        row.korr = true;
    };
    // A count above the stock becomes a correction purchase. A count below it becomes a correction
    // consumption, marked verbrauch, which takeBack later returns at its own price.
    if (counted > stock.quantity) {
        AUSGABE_ up;
        fill(up, up.handler);
        result.up = up;
    } else {
        EINNAHME_ down;
        fill(down, down.kunde);
        down.verbrauch = true;
        result.down = down;
    }
    return result;
}

BestandBewertung::Correction BestandBewertung::correction(const QString &article, qint64 counted,
                                                           const QString &dateText, const QString &remark)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    return correction(read(store, article), store.cashBook().getPosten(article).suffix, counted, dateText, remark);
}
