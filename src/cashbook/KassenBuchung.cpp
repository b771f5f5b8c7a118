/*
 * Saves and deletes purchases (AUSGABE_) and issues (EINNAHME_) together with the stock values
 * that BestandBewertung keeps, each inside one StoreTransaction. pairs rebuilds the links between
 * purchases used up at once and their counter-bookings from the whole cash book on every call. It
 * links first through X3, then by matching article, date, quantity and price. Saving or deleting
 * either side of a pair moves its partner and leaves the stock alone. For other bookings, rebook
 * takes the old booking back and applies the changed one. buchungAsBefore compares normalised
 * copies, so saving unchanged data writes nothing.
 */
#include "KassenBuchung.h"

#include "BESTAND_.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "StoreCashBook.h"
#include "StoreTransaction.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

using Stock = BestandBewertung::Stock;

// Articles match after their blanks are collapsed.
bool buchungSameArticle(const QString &a, const QString &b) { return a.simplified() == b.simplified(); }

// Purchases used up at once and their counter-bookings with the same article,
// date, quantity and price. A counter-booking names its purchase in X3;
// those of other installations do not and are paired in the order of their IDs.
struct PairKey
{
    // Amounts are held in hundredths, so "5" and "5.00" give the same key; the date is compared as
    // stored text.
    QString article;
    QString date;
    qint64 quantity = 0;
    qint64 price = 0;

    template<typename Booking>
    static PairKey of(const Booking &booking)
    {
        return {booking.posid.simplified(), booking.datum, KassenAmount::stored(booking.menge),
                KassenAmount::stored(booking.preis)};
    }
    bool operator==(const PairKey &) const = default;
};
inline size_t qHash(const PairKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.article, key.date, key.quantity, key.price);
}

// Shorter IDs come first, then text order, so numeric IDs sort by value: "9" before "10".
bool buchungIdBefore(const QString &a, const QString &b)
{
    const QString x = a.trimmed(), y = b.trimmed();
    return x.size() != y.size() ? x.size() < y.size() : x < y;
}

// Purchases carry no own-use price; this overload lets rebook call priceOwnUse for both booking
// types.
void priceOwnUse(const Stock &, AUSGABE_ &) {}

// Own consumption costs what the stock gives for it.
void priceOwnUse(const Stock &stock, EINNAHME_ &issue)
{
    // Called before apply, on the stock with the old booking already taken back when the article
    // is the same.
    if (issue.verbrauch)
        issue.preis = KassenAmount::text(BestandBewertung::valueOf(stock, KassenAmount::stored(issue.menge)));
}

bool buchungUnchanged(const AUSGABE_ &old, const AUSGABE_ &changed)
{
    return buchungSameArticle(old.posid, changed.posid)
        && KassenAmount::stored(old.menge) == KassenAmount::stored(changed.menge)
        && KassenAmount::stored(old.preis) == KassenAmount::stored(changed.preis);
}

// Unlike a purchase, the issue's price does not count here, because own consumption is repriced
// from the stock.
bool buchungUnchanged(const EINNAHME_ &old, const EINNAHME_ &changed)
{
    return buchungSameArticle(old.posid, changed.posid)
        && KassenAmount::stored(old.menge) == KassenAmount::stored(changed.menge) && old.verbrauch == changed.verbrauch;
}

QString &buchungPartner(AUSGABE_ &booking) { return booking.handler; }
QString &buchungPartner(EINNAHME_ &booking) { return booking.kunde; }

// A booking as its row keeps it: amounts by their value, keys and texts
// without the blanks of their fields.
template<typename Booking>
Booking buchungAsStored(Booking booking)
{
    // Amounts are normalised ("12.5" equals "12.50"), and the QDate is cleared on both sides, so
    // only the other fields decide equality.
    booking.id = booking.id.trimmed();
    booking.x3 = booking.x3.trimmed();
    booking.posid = booking.posid.simplified();
    booking.menge = KassenAmount::shown(booking.menge);
    booking.preis = KassenAmount::shown(booking.preis);
    booking.suffix = booking.suffix.trimmed();
    buchungPartner(booking) = buchungPartner(booking).trimmed();
    booking.date = QDate();
    return booking;
}

// Saved again as it is stored: there is nothing to write.
template<typename Booking>
bool buchungAsBefore(const Booking &stored, const Booking &saved)
{
    return buchungAsStored(stored) == buchungAsStored(saved);
}

} // namespace

KassenBuchung::KassenBuchung(ObjectDataStore &store) : m_store(store) {}

QString KassenBuchung::counterRemark()
{
    return tr("Sofortverbrauch (automatische Gegenbuchung!)");
}

// Reads every purchase and issue of the store on each call; counterOf and purchaseOf pay this cost
// every time.
KassenBuchung::Pairs KassenBuchung::pairs()
{
    Pairs found;
    QHash<PairKey, QStringList> unlinkedPurchases, unlinkedCounters;
    const QList<AUSGABE_> purchases = m_store.cashBook().getAusgabeRows();
    QSet<QString> known;
    for (const AUSGABE_ &row : purchases)
        known.insert(row.id.trimmed());
    const QList<EINNAHME_> issues = m_store.cashBook().getEinnahmeRows();
    for (const EINNAHME_ &row : issues) {
        const QString purchase = row.x3.trimmed();
        // A counter-booking is linked through X3 only when it is own consumption, not a
        // correction, and names a purchase that exists.
        if (row.verbrauch && !row.korr && !purchase.isEmpty() && known.contains(purchase)) {
            found.counterOfPurchase.insert(purchase, row.id.trimmed());
            found.purchaseOfCounter.insert(row.id.trimmed(), purchase);
        }
    }
    // Purchases that are not corrections and are not yet linked are grouped by key as candidates.
    for (const AUSGABE_ &row : purchases)
        if (!row.korr && !found.counterOfPurchase.contains(row.id.trimmed()))
            unlinkedPurchases[PairKey::of(row)].append(row.id.trimmed());
    for (const EINNAHME_ &row : issues) {
        if (!row.verbrauch || row.korr || !row.x3.trimmed().isEmpty())
            continue;
        const PairKey key = PairKey::of(row);
        // Without X3, an issue is a candidate only when a purchase shares its key and its stored
        // remark equals counterRemark; the remark is read row by row from the store.
        if (unlinkedPurchases.contains(key) && m_store.cashBook().getEinnahme(row.id).desc.simplified() == counterRemark())
            unlinkedCounters[key].append(row.id.trimmed());
    }
    for (auto it = unlinkedCounters.begin(); it != unlinkedCounters.end(); ++it) {
        QStringList &counters = it.value();
        QStringList &ofKey = unlinkedPurchases[it.key()];
        // Within one key, both lists are sorted by ID and paired by position; extras on either
        // side stay unpaired. Example: purchases 7 and 12 with counters 31 and 30 give 7–30 and
        // 12–31.
        std::sort(counters.begin(), counters.end(), buchungIdBefore);
        std::sort(ofKey.begin(), ofKey.end(), buchungIdBefore);
        for (qsizetype i = 0; i < std::min(counters.size(), ofKey.size()); ++i) {
            found.counterOfPurchase.insert(ofKey[i], counters[i]);
            found.purchaseOfCounter.insert(counters[i], ofKey[i]);
        }
    }
    return found;
}

QString KassenBuchung::counterOf(const AUSGABE_ &purchase)
{
    // Corrections are never paired.
    return purchase.korr ? QString() : pairs().counterOfPurchase.value(purchase.id.trimmed());
}

QString KassenBuchung::purchaseOf(const EINNAHME_ &counter)
{
    return !counter.verbrauch || counter.korr ? QString() : pairs().purchaseOfCounter.value(counter.id.trimmed());
}

qint64 KassenBuchung::Ratio::priceOf(qint64 units) const
{
    // The product is taken in 128 bits so that it cannot overflow. Example: value 1000, quantity
    // 300, units 150 gives (150000 + 150) / 300 = 500.
    return quantity > 0 ? qint64((__int128(units) * value + quantity / 2) / quantity) : 0;
}

KassenBuchung::Ratio KassenBuchung::purchaseRatio(const AUSGABE_ &old, const AUSGABE_ &changed)
{
    // The old purchase is taken back only when it is of the same article, so the ratio describes
    // the stock without it.
    Stock stock = BestandBewertung::read(m_store, changed.posid);
    if (buchungSameArticle(old.posid, changed.posid))
        BestandBewertung::takeBack(stock, old);
    // As BestandBewertung::valueOf: the stock's own, else the article's price per standard quantity.
    Ratio ratio;
    // When neither the stock nor the pack quantity is above 0, the ratio stays 0 over 1, and
    // priceOf gives 0.
    if (stock.quantity > 0)
        ratio = {stock.value, stock.quantity};
    else if (stock.packQuantity > 0)
        ratio = {stock.packPrice, stock.packQuantity};
    ratio.value = std::max<qint64>(ratio.value, 0); // taken back in memory, the value may fall below 0
    const qint64 units = KassenAmount::stored(changed.menge);
    // Cross-multiplying compares the two per-unit prices without division or rounding; a quantity
    // of 0 or less is never equal.
    ratio.equal = units > 0
               && __int128(KassenAmount::stored(changed.preis)) * ratio.quantity == __int128(ratio.value) * units;
    return ratio;
}

bool KassenBuchung::writeStocks(const Stock &first, const Stock *second)
{
    // The second stock is written only when the first write succeeded.
    return BestandBewertung::write(m_store, first) && (!second || BestandBewertung::write(m_store, *second));
}

// The old booking goes back in full, the changed one is applied in full: on
// one stock, or on each article's own.
template<typename Booking>
bool KassenBuchung::rebook(const Booking *old, Booking *changed)
{
    Stock first = BestandBewertung::read(m_store, old ? old->posid : changed->posid);
    std::optional<Stock> second;
    if (old)
        BestandBewertung::takeBack(first, *old);
    if (changed) {
        // When the article is unchanged, the old booking is taken back and the new one applied on
        // the same stock; otherwise the new article's stock is read as a second one.
        Stock &target = !old || buchungSameArticle(old->posid, changed->posid)
                            ? first
                            : second.emplace(BestandBewertung::read(m_store, changed->posid));
        priceOwnUse(target, *changed);
        BestandBewertung::apply(target, *changed);
    }
    return writeStocks(first, second ? &*second : nullptr);
}

Result<QString> KassenBuchung::savePurchase(AUSGABE_ booking, bool usedUp, bool atStockValue)
{
    // A booking with no ID is new.
    if (booking.id.trimmed().isEmpty())
        return addPurchase(booking, usedUp);
    const AUSGABE_ old = m_store.cashBook().getAusgabe(booking.id);
    const QString counterId = counterOf(old);
    // A purchase paired with a counter-booking keeps its typed price, since the stock never sees
    // it.
    if (atStockValue && counterId.isEmpty())
        booking.preis = KassenAmount::text(purchaseRatio(old, booking).priceOf(KassenAmount::stored(booking.menge)));
    // Checked before the transaction opens, so an unchanged save touches nothing.
    if (buchungAsBefore(old, booking))
        return booking.id;
    StoreTransaction transaction(m_store);
    // A paired purchase only rewrites its counter-booking; otherwise the stock is rebooked only
    // when article, quantity or price changed.
    if (!counterId.isEmpty())
        followCounter(counterId, booking);
    else if (!buchungUnchanged(old, booking))
        rebook(&old, &booking);
    m_store.cashBook().modAusgabe(booking);
    return transaction.commit(booking.id);
}

Result<QString> KassenBuchung::addPurchase(AUSGABE_ booking, bool usedUp)
{
    StoreTransaction transaction(m_store);
    booking.id = m_store.cashBook().addAusgabe(booking).trimmed();
    // An empty ID means the store refused the row.
    if (booking.id.isEmpty())
        return transaction.failure(); // told by the store
    if (usedUp) {
        EINNAHME_ counter;
        counter.posid = booking.posid;
        counter.menge = booking.menge;
        counter.suffix = booking.suffix;
        counter.preis = booking.preis;
        counter.datum = booking.datum;
        counter.kunde = QStringLiteral("");
        // Article, quantity, suffix, price and date are copied from the purchase, so the pair's
        // key matches as well.
        counter.x3 = booking.id; // the pair stays one when either is changed
        counter.verbrauch = true;
        counter.korr = false;
        counter.desc = counterRemark();
        m_store.cashBook().addEinnahme(counter);
    } else {
        // Only a purchase that is not used up reaches the stock.
        rebook<AUSGABE_>(nullptr, &booking);
    }
    return transaction.commit(booking.id);
}

void KassenBuchung::followCounter(const QString &counterId, const AUSGABE_ &purchase)
{
    const EINNAHME_ stored = m_store.cashBook().getEinnahme(counterId);
    EINNAHME_ counter = stored;
    counter.posid = purchase.posid;
    counter.menge = purchase.menge;
    counter.suffix = purchase.suffix;
    counter.preis = purchase.preis;
    counter.datum = purchase.datum;
    // The counter-booking keeps its own remark, customer and flags, and is written only when a
    // copied field differs.
    if (!buchungAsBefore(stored, counter))
        m_store.cashBook().modEinnahme(counter);
}

Result<void> KassenBuchung::saveIssue(EINNAHME_ &booking)
{
    const bool added = booking.id.trimmed().isEmpty();
    const std::optional<EINNAHME_> old = added ? std::nullopt : std::optional(m_store.cashBook().getEinnahme(booking.id));
    // Article, quantity and kind kept: the stock is not asked, and own
    // consumption keeps the value it took.
    const bool stockStays = old && buchungUnchanged(*old, booking);
    // With article, quantity and kind kept, own consumption keeps its stored price whatever the
    // form shows.
    if (stockStays && booking.verbrauch)
        booking.preis = old->preis;
    if (stockStays && buchungAsBefore(*old, booking))
        return {};
    // Refused before the transaction opens, so nothing is written.
    if (!stockStays && !BestandBewertung::covers(booking, old ? &*old : nullptr))
        return Error::user(tr("Ihr Bestand ist kleiner als die Mengenangabe in Ihrer aktuellen Buchung!\n\n"
                              "Ein Verbrauch/Verkauf kann nur bei einem Bestand größer Null erfolgen und\nnur "
                              "in einer Größenordnung, die den Bestand auf maximal Null verringert."));
    StoreTransaction transaction(m_store);
    if (!stockStays)
        rebook(old ? &*old : nullptr, &booking);
    if (added)
        booking.id = m_store.cashBook().addEinnahme(booking).trimmed();
    else
        m_store.cashBook().modEinnahme(booking);
    Result<void> kept = transaction.commit();
    // The ID of a new booking whose commit failed is cleared, so saving again adds it anew.
    if (!kept && added)
        booking.id.clear();
    return kept;
}

Result<void> KassenBuchung::deletePurchase(const QString &id)
{
    StoreTransaction transaction(m_store);
    const AUSGABE_ old = m_store.cashBook().getAusgabe(id);
    // A paired purchase takes its counter-booking with it, and the stock is left as it was.
    if (const QString counter = counterOf(old); !counter.isEmpty())
        m_store.cashBook().delEinnahme(counter); // used up at once, it never reached the stock
    else
        rebook<AUSGABE_>(&old, nullptr);
    m_store.cashBook().delAusgabe(id);
    return transaction.commit();
}

Result<void> KassenBuchung::deleteIssue(const QString &id)
{
    StoreTransaction transaction(m_store);
    const EINNAHME_ old = m_store.cashBook().getEinnahme(id);
    // A counter-booking takes its purchase with it; any other issue is taken back from the stock.
    if (const QString purchase = purchaseOf(old); !purchase.isEmpty())
        m_store.cashBook().delAusgabe(purchase);
    else
        rebook<EINNAHME_>(&old, nullptr);
    m_store.cashBook().delEinnahme(id);
    return transaction.commit();
}

Result<void> KassenBuchung::correct(const QString &article, qint64 counted, const QString &comment, const QString &dateText)
{
    Stock stock = BestandBewertung::read(m_store, article);
    const BestandBewertung::Correction correction = BestandBewertung::correction(
        stock, m_store.cashBook().getPosten(article).suffix, counted, dateText, tr("Korrekturbuchung!"));
    // Nothing is written only when no correction is needed and the comment is the stored one.
    if (!correction.up && !correction.down && m_store.cashBook().getBestand(article).desc == comment)
        return {}; // nothing changes
    StoreTransaction transaction(m_store);
    if (correction.up) {
        m_store.cashBook().addAusgabe(*correction.up);
        BestandBewertung::apply(stock, *correction.up);
    }
    if (correction.down) {
        m_store.cashBook().addEinnahme(*correction.down);
        BestandBewertung::apply(stock, *correction.down);
    }
    // The stock is written only when a correction booking was added; the comment is stored either
    // way.
    if (correction.up || correction.down)
        BestandBewertung::write(m_store, stock);
    BESTAND_ row;
    row.id = article;
    row.desc = comment;
    m_store.cashBook().setBestandDesc(row);
    return transaction.commit();
}
