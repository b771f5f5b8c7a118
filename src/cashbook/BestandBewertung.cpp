#include "BestandBewertung.h"

#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "EINNAHME_.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"

namespace {

struct BewertungStock
{
    bool exists = false;
    qint64 quantity = 0; // hundredths of a unit
    qint64 value = 0;    // hundredths of the currency
};

BewertungStock bewertungStockOf(const QString &article)
{
    const BESTAND_ row = ObjectDataStore::instance().getBestand(article);
    return {!row.id.isEmpty(), KassenAmount::stored(row.menge), KassenAmount::stored(row.wert)};
}

// a × b / c rounded half away from zero; 0 when c is not above 0.
qint64 bewertungScaled(qint64 a, qint64 b, qint64 c)
{
    if (c <= 0)
        return 0;
    const __int128 product = __int128(a) * b;
    const __int128 half = c / 2;
    return qint64(product >= 0 ? (product + half) / c : (product - half) / c);
}

qint64 bewertungAmount(const QString &text)
{
    return KassenAmount::stored(text);
}

} // namespace

qint64 BestandBewertung::valueOf(const QString &article, qint64 quantity)
{
    const BewertungStock stock = bewertungStockOf(article);
    if (stock.quantity > 0)
        return bewertungScaled(quantity, stock.value, stock.quantity);
    const POSTEN_ item = ObjectDataStore::instance().getPosten(article);
    return bewertungScaled(quantity, bewertungAmount(item.preis), bewertungAmount(item.menge));
}

void BestandBewertung::write(const QString &article, qint64 quantity, qint64 value)
{
    BESTAND_ stock;
    stock.id = article;
    stock.menge = KassenAmount::text(quantity);
    stock.wert = KassenAmount::text(quantity > 0 ? std::max<qint64>(value, 0) : 0);
    ObjectDataStore::instance().setBestandAmounts(stock);
}

void BestandBewertung::book(const AUSGABE_ &purchase)
{
    const BewertungStock stock = bewertungStockOf(purchase.posid);
    if (!stock.exists)
        return;
    write(purchase.posid, stock.quantity + bewertungAmount(purchase.menge),
          stock.value + bewertungAmount(purchase.preis));
}

void BestandBewertung::unbook(const AUSGABE_ &purchase)
{
    const BewertungStock stock = bewertungStockOf(purchase.posid);
    if (!stock.exists)
        return;
    write(purchase.posid, stock.quantity - bewertungAmount(purchase.menge),
          stock.value - bewertungAmount(purchase.preis));
}

void BestandBewertung::book(const EINNAHME_ &issue)
{
    const BewertungStock stock = bewertungStockOf(issue.posid);
    if (!stock.exists)
        return;
    const qint64 left = stock.quantity - bewertungAmount(issue.menge);
    write(issue.posid, left, left > 0 ? bewertungScaled(left, stock.value, stock.quantity) : 0);
}

void BestandBewertung::unbook(const EINNAHME_ &issue)
{
    const BewertungStock stock = bewertungStockOf(issue.posid);
    if (!stock.exists)
        return;
    const qint64 quantity = bewertungAmount(issue.menge);
    // A sale's price is what the buyer paid; the stock gave the goods at its unit value.
    const qint64 back = issue.verbrauch || issue.korr ? bewertungAmount(issue.preis) : valueOf(issue.posid, quantity);
    write(issue.posid, stock.quantity + quantity, stock.value + back);
}

void BestandBewertung::rebook(const AUSGABE_ &old, const AUSGABE_ &changed)
{
    unbook(old);
    book(changed);
}

void BestandBewertung::rebook(const EINNAHME_ &old, const EINNAHME_ &changed)
{
    unbook(old);
    book(changed);
}

bool BestandBewertung::covers(const EINNAHME_ &issue, const EINNAHME_ *old)
{
    qint64 available = bewertungStockOf(issue.posid).quantity;
    if (old && old->posid.simplified() == issue.posid.simplified())
        available += bewertungAmount(old->menge);
    return bewertungAmount(issue.menge) <= available;
}

BestandBewertung::Correction BestandBewertung::correction(const QString &article, qint64 counted,
                                                           const QString &dateText, const QString &remark)
{
    const BewertungStock stock = bewertungStockOf(article);
    const QString unit = ObjectDataStore::instance().getPosten(article).suffix;
    Correction result;
    if (counted == stock.quantity)
        return result;
    const qint64 size = counted > stock.quantity ? counted - stock.quantity : stock.quantity - counted;
    const QString quantity = KassenAmount::text(size);
    const QString price = KassenAmount::text(valueOf(article, size));
    if (counted > stock.quantity) {
        AUSGABE_ up;
        up.posid = article;
        up.menge = quantity;
        up.suffix = unit;
        up.preis = price;
        up.handler = QStringLiteral("");
        up.x3 = QStringLiteral("");
        up.desc = remark;
        up.datum = dateText;
        up.korr = true;
        result.up = up;
    } else {
        EINNAHME_ down;
        down.posid = article;
        down.menge = quantity;
        down.suffix = unit;
        down.preis = price;
        down.kunde = QStringLiteral("");
        down.x3 = QStringLiteral("");
        down.desc = remark;
        down.datum = dateText;
        down.korr = true;
        down.verbrauch = true;
        result.down = down;
    }
    return result;
}
