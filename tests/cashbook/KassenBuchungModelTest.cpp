// Random sequences of cash-book operations through the booking class, each
// step checked against a model of the stock rules written here on its own, in
// exact hundredths: after every step every stock row equals the model's.
#include "AUSGABE_.h"
#include "AppPaths.h"
#include "AusKontoDlg.h"
#include "BESTAND_.h"
#include "BestandDlg.h"
#include "DialogButtons.h"
#include "EINNAHME_.h"
#include "InKontoDlg.h"
#include "KassenAmount.h"
#include "KassenBuchung.h"
#include "KassenFixture.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenSave.h"
#include "QStringPrinter.h"
#include "StoreCashBook.h"

#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Hundredths: a × b / c rounded half away from zero; 0 when c is not above 0.
qint64 scaled(qint64 a, qint64 b, qint64 c)
{
    // A unit value needs a positive divisor; with no quantity and no pack the worth is 0.
    if (c <= 0)
        return 0;
    // Products of two hundredths amounts can exceed 64 bits, so they are formed in 128 bits.
    // Division truncates towards zero, so adding or subtracting half of c rounds half away from
    // zero. Example: scaled(100, 598, 300) = (59800 + 150) / 300 = 199, i.e. 1.99.
    const __int128 p = __int128(a) * b;
    return qint64(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// One article's stock in hundredths, with the article's pack quantity and pack price as they were
// saved.
struct Stock
{
    qint64 quantity = 0;
    qint64 value = 0;
    // Used for the unit value only while the stock holds nothing.
    qint64 packQuantity = 0;
    qint64 packPrice = 0;

    // The value of q hundredths of a unit at the stock's unit value, or at the pack price when the
    // stock is empty or negative. Example: a stock of 300 worth 598, asked for q = 10000, gives
    // 598 × 10000 / 300 = 19933, i.e. 199.33.
    qint64 worth(qint64 q) const
    {
        return quantity > 0 ? scaled(q, value, quantity) : scaled(q, packPrice, packQuantity);
    }
    // The same at a value per unit never below 0, as a changed purchase is priced.
    qint64 worthAtLeastNothing(qint64 q) const
    {
        // A negative stock value counts as a unit value of 0, so the price is 0 rather than
        // negative.
        return quantity > 0 ? scaled(q, std::max<qint64>(value, 0), quantity) : worth(q);
    }
    // After each change the row keeps no negative value while it holds quantity, and value 0 once
    // the quantity is 0 or below; applied twice it changes nothing.
    void stored() { value = quantity > 0 ? std::max<qint64>(value, 0) : 0; } // what the row keeps
};

struct Purchase
{
    QString article;
    qint64 quantity = 0, price = 0;
    // Empty for an ordinary purchase.
    QString counter; // used up at once: its counter-booking
};

struct Issue
{
    QString article;
    qint64 quantity = 0, price = 0;
    bool ownUse = false, correction = false;
    // Empty for a booking that is not a counter-booking.
    QString purchase; // a counter-booking: its purchase
};

// The rules: a purchase adds quantity and price; an issue takes its quantity
// and keeps the rest at the former unit value; taking back returns a purchase
// with its price, own consumption and corrections with theirs, a sale at the
// current unit value; a change takes back in full and applies in full unless
// article, quantity and kind (and a purchase's price) stay.
class Model
{
public:
    QMap<QString, Stock> stocks;
    QMap<QString, Purchase> purchases;
    QMap<QString, Issue> issues;

    // Taking a purchase back removes exactly its quantity and price, which can drive the value
    // negative until stored() runs.
    void take(Stock &s, const Purchase &p) { s.quantity -= p.quantity, s.value -= p.price; }
    void give(Stock &s, const Purchase &p) { s.quantity += p.quantity, s.value += p.price; }
    void give(Stock &s, Issue &i)
    {
        // Own consumption is priced before anything is removed, at the current unit value.
        if (i.ownUse)
            i.price = s.worth(i.quantity);
        // The rest keeps the former unit value. Example: 10 units worth 40.00, issue 4: left =
        // 600, value = 600 × 4000 / 1000 = 2400, i.e. 24.00.
        const qint64 left = s.quantity - i.quantity;
        s.value = left > 0 ? scaled(left, s.value, s.quantity) : 0;
        s.quantity = left;
    }
    void take(Stock &s, const Issue &i)
    {
        // A sale is returned at today's unit value, not at its selling price.
        s.value += i.ownUse || i.correction ? i.price : s.worth(i.quantity);
        s.quantity += i.quantity;
    }
    // Old or now may be null, for a new or a deleted booking. The old booking is taken back and
    // the new one applied before any clamping, so a negative value in between still counts.
    template<typename Old, typename New>
    void change(const Old *old, New *now)
    {
        // operator[] creates an empty stock for an unknown article.
        Stock &first = stocks[old ? old->article : now->article];
        if (old)
            take(first, *old);
        if (now) {
            // A booking moved to another article applies to that article's stock; otherwise it
            // applies to the same stock it was taken from.
            Stock &target = !old || old->article == now->article ? first : stocks[now->article];
            give(target, *now);
            target.stored();
        }
        // The old stock is clamped last; when target and first are the same stock this second call
        // changes nothing.
        first.stored();
    }
};

class KassenBuchungModelTest : public KassenFixture
{
protected:
    // A fixed seed makes the two hundred steps the same on every run, so a failing step can be
    // replayed.
    QRandomGenerator m_random{20261214};
    Model m_model;
    QStringList m_articles;

    // From 1 to most hundredths, both ends included, so a quantity or price is never 0.
    qint64 amount(qint64 most) { return qint64(m_random.bounded(int(most))) + 1; }
    template<typename Map>
    QString any(const Map &map)
    {
        // An empty key when there is nothing to choose.
        return map.isEmpty() ? QString() : map.keys().at(m_random.bounded(int(map.size())));
    }

    void newArticle()
    {
        POSTEN_ article;
        article.bez = QStringLiteral("Artikel %1").arg(m_articles.size());
        article.kat = QStringLiteral("Food");
        // The random pack quantity and price feed worth() while the new stock is empty.
        const qint64 pack = amount(1000), price = amount(5000);
        article.menge = KassenAmount::text(pack);
        article.preis = KassenAmount::text(price);
        article.suffix = QStringLiteral("kg");
        const Result<PostenSave::Saved> saved = PostenSave(ObjectDataStore::instance()).save(QString(), article);
        ASSERT_TRUE(saved);
        m_articles << saved->id;
        // The model starts each article with an empty stock that remembers the pack.
        m_model.stocks[saved->id] = {0, 0, pack, price};
    }

    AUSGABE_ purchaseRecord(const QString &article, qint64 quantity, qint64 price)
    {
        AUSGABE_ b;
        b.posid = article;
        b.menge = KassenAmount::text(quantity);
        b.preis = KassenAmount::text(price);
        b.suffix = QStringLiteral("kg");
        b.datum = QStringLiteral("14.12.2026");
        b.handler = b.x3 = b.desc = QStringLiteral("");
        return b;
    }

    static EINNAHME_ issueRecord(const QString &article, qint64 quantity, qint64 price, bool ownUse)
    {
        EINNAHME_ b;
        b.posid = article;
        b.menge = KassenAmount::text(quantity);
        b.preis = KassenAmount::text(price);
        b.verbrauch = ownUse;
        b.datum = QStringLiteral("14.12.2026");
        return b;
    }

    void newPurchase()
    {
        const QString article = m_articles.at(m_random.bounded(int(m_articles.size())));
        // One purchase in five is used up at once.
        const bool usedUp = m_random.bounded(5) == 0;
        Purchase p{article, amount(2000), amount(9000), {}};
        // The income ids before the save; the counter-booking is the one id added by it.
        const QStringList before = ids(store().cashBook().getEinnahmeRows());
        const QString id = KassenBuchung(store()).savePurchase(purchaseRecord(article, p.quantity, p.price), usedUp).value();
        ASSERT_FALSE(id.isEmpty());
        // A used-up purchase goes in and straight out again, so the model leaves the stock alone.
        // It only records the counter-booking as own use at the purchase's price, linked to the
        // purchase.
        if (usedUp) {
            const QStringList added = minus(ids(store().cashBook().getEinnahmeRows()), before);
            ASSERT_EQ(added.size(), 1);
            p.counter = added.first();
            m_model.issues[p.counter] = {article, p.quantity, p.price, true, false, id};
        } else {
            m_model.change<Purchase, Purchase>(nullptr, &p);
        }
        m_model.purchases[id] = p;
    }

    void newIssue(bool ownUse)
    {
        const QString article = m_articles.at(m_random.bounded(int(m_articles.size())));
        // Own use is entered at 0; the booking class is expected to price it itself.
        Issue i{article, amount(1500), ownUse ? 0 : amount(9000), ownUse, false, {}};
        EINNAHME_ b;
        b.posid = article;
        b.menge = KassenAmount::text(i.quantity);
        b.preis = KassenAmount::text(i.price);
        b.verbrauch = ownUse;
        b.datum = QStringLiteral("14.12.2026");
        const auto outcome = KassenBuchung(store()).saveIssue(b);
        // An issue larger than the stock in the model must be refused as a user error, and the
        // model stays as it was.
        if (i.quantity > m_model.stocks[article].quantity) {
            EXPECT_TRUE(!outcome && outcome.error().kind == Error::User);
            return;
        }
        ASSERT_TRUE(outcome);
        m_model.change<Issue, Issue>(nullptr, &i);
        // saveIssue writes the price it computed and the new id back into b; the stored price must
        // equal the model's.
        EXPECT_EQ(KassenAmount::stored(b.preis), i.price);
        m_model.issues[b.id.trimmed()] = i;
    }

    void correct()
    {
        const QString article = m_articles.at(m_random.bounded(int(m_articles.size())));
        Stock &s = m_model.stocks[article];
        // One time in three the count equals the stock, which must book nothing.
        const qint64 counted = m_random.bounded(3) == 0 ? s.quantity : qint64(m_random.bounded(3000));
        const QStringList in = ids(store().cashBook().getEinnahmeRows()), out = ids(store().cashBook().getAusgabeRows());
        ASSERT_TRUE(KassenBuchung(store()).correct(article, counted, QStringLiteral("gezählt"), QStringLiteral("14.12.2026")));
        const qint64 size = std::abs(counted - s.quantity);
        // A surplus is booked as a purchase priced at the current unit value, or at the pack price
        // when the stock holds nothing. The new purchase id is the only one added.
        if (counted > s.quantity) {
            Purchase p{article, size, s.worth(size), {}};
            m_model.change<Purchase, Purchase>(nullptr, &p);
            m_model.purchases[minus(ids(store().cashBook().getAusgabeRows()), out).value(0)] = p;
        } else if (counted < s.quantity) {
            Issue i{article, size, s.worth(size), true, true, {}};
            const qint64 price = i.price;
            m_model.change<Issue, Issue>(nullptr, &i);
            i.price = price; // a correction is priced at the unit value before it
            m_model.issues[minus(ids(store().cashBook().getEinnahmeRows()), in).value(0)] = i;
        }
    }

    void changePurchase()
    {
        const QString id = any(m_model.purchases);
        if (id.isEmpty())
            return;
        Purchase old = m_model.purchases[id];
        Purchase now = old;
        // The article changes one time in four; quantity and price each change half the time.
        if (m_random.bounded(4) == 0)
            now.article = m_articles.at(m_random.bounded(int(m_articles.size())));
        if (m_random.bounded(2) == 0)
            now.quantity = amount(2000);
        if (m_random.bounded(2) == 0)
            now.price = amount(9000);
        // The stock value is chosen only for a purchase that grows, and then only half the time.
        const bool atStockValue = now.quantity > old.quantity && m_random.bounded(2) == 0;
        AUSGABE_ b = store().cashBook().getAusgabe(id);
        b.posid = now.article;
        b.menge = KassenAmount::text(now.quantity);
        b.preis = KassenAmount::text(now.price);
        ASSERT_EQ(KassenBuchung(store()).savePurchase(b, false, atStockValue).value().trimmed(), id);
        // For a purchase used up at once, only the linked issue follows the new values; the stock
        // does not move.
        if (!old.counter.isEmpty()) { // the counter-booking follows, the stock stays
            Issue &counter = m_model.issues[old.counter];
            counter.article = now.article, counter.quantity = now.quantity, counter.price = now.price;
        } else {
            // The price is recomputed on the stock without this purchase when the article stays,
            // clamped at a unit value of 0. Example: 10 units worth 40.00 price 5 units at 20.00.
            if (atStockValue) {
                Stock s = m_model.stocks[now.article];
                if (old.article == now.article)
                    m_model.take(s, old);
                now.price = s.worthAtLeastNothing(now.quantity);
            }
            // A purchase saved with article, quantity and price unchanged moves no stock.
            const bool unchanged = old.article == now.article && old.quantity == now.quantity && old.price == now.price;
            if (!unchanged)
                m_model.change(&old, &now);
        }
        m_model.purchases[id] = now;
        EXPECT_EQ(KassenAmount::stored(store().cashBook().getAusgabe(id).preis), now.price);
    }

    // Counter-bookings are skipped; they only change through their purchase.
    void changeIssue()
    {
        const QString id = any(m_model.issues);
        if (id.isEmpty() || !m_model.issues[id].purchase.isEmpty())
            return; // a counter-booking changes with its purchase only
        const Issue old = m_model.issues[id];
        Issue now = old;
        if (m_random.bounded(4) == 0)
            now.article = m_articles.at(m_random.bounded(int(m_articles.size())));
        if (m_random.bounded(2) == 0)
            now.quantity = amount(1500);
        if (m_random.bounded(4) == 0)
            now.ownUse = !now.ownUse;
        if (!now.ownUse)
            now.price = amount(9000);
        EINNAHME_ b = store().cashBook().getEinnahme(id);
        b.posid = now.article;
        b.menge = KassenAmount::text(now.quantity);
        b.verbrauch = now.ownUse;
        b.preis = KassenAmount::text(now.price);
        const auto outcome = KassenBuchung(store()).saveIssue(b);
        // On the same article the old issue is taken back first, so its quantity is available
        // again.
        const qint64 available = m_model.stocks[now.article].quantity + (old.article == now.article ? old.quantity : 0);
        // Whether the sale price changed plays no part: an issue with the same article, quantity
        // and kind moves no stock, and it is saved even on a short stock.
        const bool unchanged = old.article == now.article && old.quantity == now.quantity && old.ownUse == now.ownUse;
        if (!unchanged && now.quantity > available) { // a booking that moves no stock asks none
            EXPECT_TRUE(!outcome && outcome.error().kind == Error::User);
            return;
        }
        ASSERT_TRUE(outcome);
        // Unchanged own use keeps the price it had; a sale takes the new price it was given.
        if (unchanged)
            now.price = now.ownUse ? old.price : now.price;
        else
            m_model.change(&old, &now);
        m_model.issues[id] = now;
        EXPECT_EQ(KassenAmount::stored(store().cashBook().getEinnahme(id).preis), now.price);
    }

    void deleteBooking()
    {
        const bool purchase = m_random.bounded(2) == 0;
        const QString id = purchase ? any(m_model.purchases) : any(m_model.issues);
        if (id.isEmpty())
            return;
        // Deleting either half of a counter pair removes both bookings in the model, and the stock
        // is untouched.
        if (purchase) {
            ASSERT_TRUE(KassenBuchung(store()).deletePurchase(id));
            const Purchase p = m_model.purchases.take(id);
            if (!p.counter.isEmpty())
                m_model.issues.remove(p.counter);
            else
                m_model.change<Purchase, Purchase>(&p, nullptr);
        } else {
            ASSERT_TRUE(KassenBuchung(store()).deleteIssue(id));
            const Issue i = m_model.issues.take(id);
            if (!i.purchase.isEmpty())
                m_model.purchases.remove(i.purchase);
            else
                m_model.change<Issue, Issue>(&i, nullptr);
        }
    }

    // Ids are trimmed, as they are compared with trimmed ids elsewhere.
    template<typename Rows>
    static QStringList ids(const Rows &rows)
    {
        QStringList out;
        for (const auto &row : rows)
            out << row.id.trimmed();
        return out;
    }
    // Removes one entry per id, so what is left is the ids added since gone was read.
    static QStringList minus(QStringList all, const QStringList &gone)
    {
        for (const QString &id : gone)
            all.removeOne(id);
        return all;
    }

    // "quantity value" of the article's stock row.
    static QString stock(const QString &article)
    {
        const BESTAND_ row = store().cashBook().getBestand(article);
        return row.menge.trimmed() + " " + row.wert.trimmed();
    }

    // Every table, memo and index file of the data folder, after a flush.
    static QMap<QString, QByteArray> tableFiles()
    {
        // The tables are flushed first, so the bytes on disk match what the store holds.
        EXPECT_TRUE(bool(store().flushDatabase()));
        QMap<QString, QByteArray> files;
        const QDir folder(AppPaths::instance().basePath());
        for (const QFileInfo &info : folder.entryInfoList({"*.dbf", "*.fpt", "*.cdx"}, QDir::Files)) {
            QFile file(info.filePath());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(info.fileName());
            files.insert(info.fileName(), file.readAll());
        }
        return files;
    }

    // Types over a field's text as a user does: all of it marked, then the keys.
    static void retype(QDialog &dialog, const char *field, const QString &text)
    {
        auto *edit = dialog.findChild<QLineEdit *>(QLatin1String(field));
        ASSERT_TRUE(edit) << field;
        // Ctrl+A marks the whole text, so the typed text replaces it instead of adding to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }

    // Clicks "&Übernehmen" of the shown dialog; whether the dialog closed accepted.
    static bool pressOk(QDialog &dialog)
    {
        // The dialog is shown so the mouse click reaches its button.
        dialog.show();
        QTest::mouseClick(dialog.findChild<DialogButtons *>()->ok(), Qt::LeftButton);
        return dialog.result() == QDialog::Accepted;
    }

    // A purchase changed in its dialog to that quantity and price; whether it was saved.
    bool changePurchase(const QString &id, const QString &quantity, const QString &price)
    {
        AusKontoDlg dialog(nullptr, id);
        retype(dialog, "quantity", quantity);
        retype(dialog, "price", price);
        return pressOk(dialog);
    }

    // Each modelled stock is compared as "quantity | value" text, then the counts of purchase and
    // income rows; an extra or missing booking fails here.
    void expectTheModel(int step, const char *what)
    {
        for (auto it = m_model.stocks.cbegin(); it != m_model.stocks.cend(); ++it) {
            const BESTAND_ row = store().cashBook().getBestand(it.key());
            ASSERT_EQ(row.menge.trimmed() + " | " + row.wert.trimmed(),
                      KassenAmount::text(it->quantity) + " | " + KassenAmount::text(it->value))
                << "step " << step << " (" << what << "), article " << qPrintable(it.key());
        }
        ASSERT_EQ(store().cashBook().getAusgabeRows().size(), m_model.purchases.size()) << "step " << step << " (" << what << ")";
        ASSERT_EQ(store().cashBook().getEinnahmeRows().size(), m_model.issues.size()) << "step " << step << " (" << what << ")";
    }
};

} // namespace

TEST_F(KassenBuchungModelTest, TwoHundredRandomOperationsKeepEveryStockAsTheRulesSay)
{
    // Three articles exist before any booking, so the random choices of an article never meet an
    // empty list.
    for (int i = 0; i < 3; ++i)
        newArticle();
    static const char *const names[] = {"article", "purchase", "sale", "own use", "correction",
                                        "purchase changed", "issue changed", "deletion"};
    for (int step = 0; step < 200; ++step) {
        // Out of 20 draws: 1 new article, 5 purchases, 2 sales, 2 own uses, 1 correction, 3
        // changed purchases, 3 changed issues and 3 deletions.
        const int kind = m_random.bounded(20);
        const int what = kind == 0 ? 0 : kind < 6 ? 1 : kind < 8 ? 2 : kind < 10 ? 3 : kind < 11 ? 4 : kind < 14 ? 5
                       : kind < 17 ? 6 : 7;
        switch (what) {
        case 0: newArticle(); break;
        case 1: newPurchase(); break;
        case 2: newIssue(false); break;
        case 3: newIssue(true); break;
        case 4: correct(); break;
        case 5: changePurchase(); break;
        case 6: changeIssue(); break;
        default: deleteBooking(); break;
        }
        // An ASSERT inside a helper only leaves that helper, so the test stops here instead of
        // going on with a model that no longer matches.
        if (HasFatalFailure())
            return;
        expectTheModel(step, names[what]);
        if (HasFatalFailure())
            return;
    }
}

// The Part's two valuations of a purchase changed from 3 to 5 units, on a
// stock of 10 units worth 40.00 (13 worth 52.00 with the purchase).
TEST_F(KassenBuchungModelTest, AChangedPurchaseIsValuedOnTheStockWithoutIt)
{
    // A new fixture has no articles yet, so the comma expression creates one and then takes it.
    const QString article = m_articles.isEmpty() ? (newArticle(), m_articles.first()) : m_articles.first();
    KassenBuchung buchung(store());
    // 10 units at 40.00 plus the purchase of 3 at 12.00 give 13 units worth 52.00.
    ASSERT_TRUE(buchung.savePurchase(purchaseRecord(article, 1000, 4000)));
    const QString id = buchung.savePurchase(purchaseRecord(article, 300, 1200)).value();
    ASSERT_EQ(store().cashBook().getBestand(article).wert.trimmed(), "52.00");
    for (const bool atStockValue : {false, true}) {
        AUSGABE_ changed = store().cashBook().getAusgabe(id);
        changed.menge = KassenAmount::text(500);
        // 12.00 for 3 units gives 4.00 per unit, 400 for 100 hundredths; 3 and 5 units differ.
        const KassenBuchung::Ratio ratio = buchung.purchaseRatio(store().cashBook().getAusgabe(id), changed);
        EXPECT_EQ(ratio.priceOf(100), 400);
        EXPECT_FALSE(ratio.equal);
        // Without the stock value the price stays 12.00 and 2 units come free: 15 worth 52.00.
        // With it, the stock without the purchase, 10 worth 40.00, prices 5 units at 20.00: 15
        // worth 60.00.
        ASSERT_EQ(buchung.savePurchase(changed, false, atStockValue).value().trimmed(), id.trimmed());
        EXPECT_EQ(store().cashBook().getBestand(article).menge.trimmed() + " " + store().cashBook().getBestand(article).wert.trimmed(),
                  atStockValue ? "15.00 60.00" : "15.00 52.00");
        EXPECT_EQ(store().cashBook().getAusgabe(id).preis.trimmed(), atStockValue ? "20.00" : "12.00");
        // Back to 3 units at 12.00 for the other answer; saved again unchanged, nothing moves.
        changed.menge = KassenAmount::text(300);
        // Back at 3 units for 12.00 the stock is 13 worth 52.00 again, and the second save changes
        // nothing.
        changed.preis = KassenAmount::text(1200);
        ASSERT_TRUE(buchung.savePurchase(changed));
        ASSERT_TRUE(buchung.savePurchase(changed));
        EXPECT_EQ(store().cashBook().getBestand(article).wert.trimmed(), "52.00");
    }
}

// Bought 3 for 5.98, a unit of the stock is worth 1.99333…: a purchase changed
// to 100 units at that value costs 199.33, not 100 × 1.99.
TEST_F(KassenBuchungModelTest, APurchaseAtTheStockValueIsPricedAtTheExactValuePerUnit)
{
    const QString hay = addArticle("Heu", "Straw/Hay");
    KassenBuchung buchung(store());
    // 3 units for 5.98, then 1 unit for 2.00.
    ASSERT_TRUE(buchung.savePurchase(purchaseRecord(hay, 300, 598)));
    const QString id = buchung.savePurchase(purchaseRecord(hay, 100, 200)).value();
    AUSGABE_ changed = store().cashBook().getAusgabe(id);
    changed.menge = KassenAmount::text(10000);
    changed.preis = KassenAmount::text(19900);
    // The changed booking, 199.00 for 100 units, gives 1.99 per unit.
    const KassenBuchung::Ratio ratio = buchung.purchaseRatio(store().cashBook().getAusgabe(id), changed);
    EXPECT_EQ(ratio.priceOf(100), 199);
    EXPECT_FALSE(ratio.equal);
    // The stock without the purchase, 3 worth 5.98, prices 100 units at 598 × 10000 / 300 = 19933,
    // i.e. 199.33. The stock becomes 103 units worth 5.98 + 199.33 = 205.31.
    ASSERT_EQ(buchung.savePurchase(changed, false, true).value().trimmed(), id.trimmed());
    EXPECT_EQ(store().cashBook().getAusgabe(id).preis.trimmed(), "199.33");
    EXPECT_EQ(stock(hay), "103.00 205.31");
}

struct ValuationCase
{
    const char *name;
    const char *quantity;
    const char *price;
    bool asked;
    const char *saved; // the purchase's price after "&Verrechnungswert d. Bestands"
};

// On a stock of 3 worth 5.98 a purchase of 1 unit grows: the price is taken as
// the stock's only when it is exactly its value per unit; a price that matches
// the value per unit rounded to cents (2 × 1.99) is asked about.
TEST_F(KassenBuchungModelTest, TheValuationIsAskedUnlessThePriceIsExactlyTheStocksValuePerUnit)
{
    // 2 at 3.98 is the rounded 1.99 per unit and is asked; the stock value then gives 2 × 598 / 3
    // = 3.99. 3 at 5.98 and 6 at 11.96 are exact and are not asked. 100 at 150.00 is asked and
    // becomes 199.33.
    const ValuationCase cases[] = {
        {"the rounded value per unit", "2", "3.98", true, "3.99"},
        {"the exact value per unit", "3", "5.98", false, "5.98"},
        {"a multiple of it", "6", "11.96", false, "11.96"},
        {"another price", "100", "150.00", true, "199.33"},
    };
    for (const ValuationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString hay = addArticle(QString::fromLatin1(c.name), "Straw/Hay");
        KassenBuchung buchung(store());
        ASSERT_TRUE(buchung.savePurchase(purchaseRecord(hay, 300, 598)));
        const QString id = buchung.savePurchase(purchaseRecord(hay, 100, 200)).value();
        // Answer 0 picks the first button, the stock value.
        m_boxes.clear();
        m_answers = {0};
        ASSERT_TRUE(changePurchase(id, c.quantity, c.price)) << m_boxes.join('\n').toStdString();
        EXPECT_EQ(m_boxes.size(), c.asked ? 1 : 0) << m_boxes.join('\n').toStdString();
        if (c.asked) {
            EXPECT_TRUE(m_boxes.value(0).startsWith("Verrechnungswert... | ") && m_boxes.value(0).contains("(1.99 Euro)"))
                << m_boxes.value(0).toStdString();
        }
        EXPECT_EQ(store().cashBook().getAusgabe(id).preis.trimmed(), c.saved);
        m_answers.clear();
    }
}

// Bought 5 for 40.00, 4 of them sold and 10 more got for nothing: without the
// first purchase the stock is 6 units worth -32.00 in the take-back. Its value
// per unit counts as 0, so the grown purchase costs 0.00, and saves again.
TEST_F(KassenBuchungModelTest, AStockWorthLessThanNothingWithoutTheBookingValuesItAtZero)
{
    // The sale of 4 takes 32.00 at 8.00 a unit, leaving 1 worth 8.00; the 10 got for nothing give
    // 11 worth 8.00.
    const QString hay = addArticle("Heu", "Straw/Hay");
    KassenBuchung buchung(store());
    const QString id = buchung.savePurchase(purchaseRecord(hay, 500, 4000)).value();
    EINNAHME_ sale = issueRecord(hay, 400, 1000, false);
    ASSERT_TRUE(buchung.saveIssue(sale));
    ASSERT_TRUE(buchung.savePurchase(purchaseRecord(hay, 1000, 0)));
    ASSERT_EQ(stock(hay), "11.00 8.00");
    m_answers = {1, 0}; // "&Weiter", "&Verrechnungswert d. Bestands"
    // Without the first purchase the stock is 6 units worth 8.00 − 40.00 = −32.00, so its unit
    // value counts as 0 and 6 units cost 0.00.
    ASSERT_TRUE(changePurchase(id, "6", "40.00")) << m_boxes.join('\n').toStdString();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_TRUE(m_boxes[0].startsWith("Preis? | "));
    EXPECT_TRUE(m_boxes[1].startsWith("Verrechnungswert... | ") && m_boxes[1].contains("(0.00 Euro)")) << m_boxes[1].toStdString();
    EXPECT_EQ(store().cashBook().getAusgabe(id).preis.trimmed(), "0.00");
    // 12 units, and the value −32.00 + 0.00 is stored as 0.00.
    EXPECT_EQ(stock(hay), "12.00 0.00");
    m_boxes.clear();
    // Opened again and accepted as it stands, the purchase asks nothing.
    AusKontoDlg again(nullptr, id);
    EXPECT_TRUE(pressOk(again)) << m_boxes.join('\n').toStdString();
    EXPECT_TRUE(m_boxes.isEmpty());
}

// Used up at once, a purchase grown at its old price is asked about as any
// other; its counter-booking follows and the stock is never asked for a value.
TEST_F(KassenBuchungModelTest, APurchaseUsedUpAtOnceAsksForThePriceWhenItGrows)
{
    const QString hay = addArticle("Heu", "Straw/Hay");
    KassenBuchung buchung(store());
    ASSERT_TRUE(buchung.savePurchase(purchaseRecord(hay, 1000, 4000)));
    // Used up at once, the 3 units are booked in and straight out again, so the stock stays 10
    // worth 40.00.
    const QString id = buchung.savePurchase(purchaseRecord(hay, 300, 1200), true).value();
    const QStringList before = dbfRows("einbu.dbf", {"MENGE", "PREIS"}) + dbfRows("ausbu.dbf", {"MENGE", "PREIS"});
    m_answers = {0}; // "&Anpassen"
    // "&Anpassen" returns to the dialog, so it is not accepted and no quantity or price in either
    // table changes.
    EXPECT_FALSE(changePurchase(id, "5", "12.00"));
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].startsWith("Preis? | "));
    EXPECT_EQ(dbfRows("einbu.dbf", {"MENGE", "PREIS"}) + dbfRows("ausbu.dbf", {"MENGE", "PREIS"}), before);
    m_boxes.clear();
    m_answers = {1}; // "&Weiter"
    // "&Weiter" keeps 12.00 for 5 units; the counter-booking follows as own use of 5 at 12.00, and
    // the stock is still 10 worth 40.00.
    EXPECT_TRUE(changePurchase(id, "5", "12.00"));
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes[0].startsWith("Preis? | "));
    EXPECT_EQ(dbfRows("einbu.dbf", {"MENGE", "PREIS", "VERBRAUCH"}), QStringList{"5.00|12.00|1"});
    EXPECT_EQ(store().cashBook().getAusgabe(id).menge.trimmed(), "5.00");
    EXPECT_EQ(stock(hay), "10.00 40.00");
}

using DialogOf = std::function<std::unique_ptr<QDialog>()>;

template<typename Dialog>
DialogOf dialogOf(const QString &id)
{
    // The id is captured by value, and each call builds a new dialog, so every press opens the
    // booking afresh from the store.
    return [id] { return std::unique_ptr<QDialog>(std::make_unique<Dialog>(nullptr, id)); };
}

struct UnchangedCase
{
    const char *name;
    // Books what the case needs on the article; the booking's dialog.
    std::function<DialogOf(KassenBuchung &, const QString &article)> book;
};

// A booking saved again as it stands closes its dialog and writes nothing,
// whatever the stock: no row, no memo block, no index byte changes.
TEST_F(KassenBuchungModelTest, AnUnchangedBookingSavedAgainWritesNothing)
{
    // After a purchase of 5, an issue of 3 and the purchase's deletion, the stock holds −3 units
    // kept at value 0.
    const auto belowZero = [this](KassenBuchung &buchung, const QString &article, bool ownUse) {
        const QString purchase = buchung.savePurchase(purchaseRecord(article, 500, 2000)).value();
        EINNAHME_ issue = issueRecord(article, 300, 1500, ownUse);
        EXPECT_TRUE(buchung.saveIssue(issue));
        EXPECT_TRUE(buchung.deletePurchase(purchase));
        EXPECT_EQ(stock(article), "-3.00 0.00");
        return dialogOf<InKontoDlg>(issue.id);
    };
    // With 4 units in stock, a count of 6 books a correction purchase and a count of 3 a
    // correction issue. The booking marked korr for this article is the one whose dialog is
    // returned.
    const auto corrected = [this](KassenBuchung &buchung, const QString &article, qint64 counted) {
        EXPECT_TRUE(buchung.savePurchase(purchaseRecord(article, 400, 1000)));
        EXPECT_TRUE(buchung.correct(article, counted, QStringLiteral("gezählt"), QStringLiteral("14.12.2026")));
        for (const AUSGABE_ &row : store().cashBook().getAusgabeRows())
            if (row.korr && row.posid.trimmed() == article.trimmed())
                return dialogOf<AusKontoDlg>(row.id);
        for (const EINNAHME_ &row : store().cashBook().getEinnahmeRows())
            if (row.korr && row.posid.trimmed() == article.trimmed())
                return dialogOf<InKontoDlg>(row.id);
        // An empty function makes the case's ASSERT_TRUE(dialog) fail.
        ADD_FAILURE() << "no correction booking";
        return DialogOf();
    };
    const UnchangedCase cases[] = {
        {"purchase",
         [this](KassenBuchung &buchung, const QString &article) {
             AUSGABE_ purchase = purchaseRecord(article, 300, 1200);
             purchase.desc = QStringLiteral("vom Hof Meier");
             return dialogOf<AusKontoDlg>(buchung.savePurchase(purchase).value());
         }},
        {"purchase used up at once",
         [this](KassenBuchung &buchung, const QString &article) {
             return dialogOf<AusKontoDlg>(buchung.savePurchase(purchaseRecord(article, 300, 1200), true).value());
         }},
        {"sale on a stock below 0", [&](KassenBuchung &b, const QString &article) { return belowZero(b, article, false); }},
        {"own consumption on a stock below 0",
         [&](KassenBuchung &b, const QString &article) { return belowZero(b, article, true); }},
        {"correction up", [&](KassenBuchung &b, const QString &article) { return corrected(b, article, 600); }},
        {"correction down", [&](KassenBuchung &b, const QString &article) { return corrected(b, article, 300); }},
        {"stock comment",
         [this](KassenBuchung &buchung, const QString &article) {
             EXPECT_TRUE(buchung.savePurchase(purchaseRecord(article, 400, 1000)));
             // A count equal to the stock books nothing, so only the stock row's dialog is opened.
             EXPECT_TRUE(buchung.correct(article, 400, QStringLiteral("gezählt"), QStringLiteral("14.12.2026")));
             return dialogOf<BestandDlg>(article);
         }},
    };
    for (const UnchangedCase &c : cases) {
        SCOPED_TRACE(c.name);
        KassenBuchung buchung(store());
        // Each case gets its own article named after it, so no case sees another's stock.
        const DialogOf dialog = c.book(buchung, addArticle(QString::fromLatin1(c.name), "Straw/Hay"));
        ASSERT_TRUE(dialog);
        const QMap<QString, QByteArray> before = tableFiles();
        // The purchase table files have to exist, so that the byte comparison covers them.
        ASSERT_TRUE(before.contains("ausbu.dbf") && before.contains("ausbu.fpt") && before.contains("ausbu.cdx"));
        m_boxes.clear();
        // Two presses: the first save and a second one must both close accepted, with no message
        // box.
        for (int press = 0; press < 2; ++press)
            EXPECT_TRUE(pressOk(*dialog())) << m_boxes.join('\n').toStdString();
        EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
        const QMap<QString, QByteArray> after = tableFiles();
        QStringList changed;
        // Any file whose bytes differ, or a file that appears or disappears, fails the case.
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (after.value(it.key()) != it.value())
                changed << it.key();
        EXPECT_TRUE(changed.isEmpty() && after.size() == before.size()) << changed.join(", ").toStdString();
    }
}
