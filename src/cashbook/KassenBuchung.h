#pragma once

#include "AUSGABE_.h"
#include "BestandBewertung.h"
#include "EINNAHME_.h"
#include "Result.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

class ObjectDataStore;

// Books, changes and deletes the cash book's bookings together with the stock
// they move, each as one store transaction: a failed write is reported by the
// store and leaves every table as it was, so OK again books exactly once.
//
// The stock follows BestandBewertung: a changed booking is taken back in full
// and applied in full; one whose article, quantity and kind stay leaves the
// stock alone (and own consumption keeps its price). A purchase used up at
// once ("Sofortverbrauch") and its counter-booking are one event: the stock
// never sees them, deleting either deletes both, and changing the purchase
// rewrites its counter-booking, which names its purchase in X3 (one of another
// installation, with X3 empty, is found by its remark, article, day, quantity
// and price).
class KassenBuchung
{
    Q_DECLARE_TR_FUNCTIONS(KassenBuchung)

public:
    explicit KassenBuchung(ObjectDataStore &store);

    // The remark of the counter-booking of a purchase used up at once.
    static QString counterRemark();
    // The counter-booking of a purchase used up at once: its ID, or empty.
    QString counterOf(const AUSGABE_ &purchase);
    // The purchase a counter-booking belongs to: its ID, or empty.
    QString purchaseOf(const EINNAHME_ &counter);

    // The stock's value per unit for a changed purchase: the stock without the
    // old booking, worth at least 0, kept exact as value over quantity (both in
    // hundredths); and whether the new price per unit equals it exactly.
    struct Ratio
    {
        qint64 value = 0;
        qint64 quantity = 1;
        bool equal = false;

        // That many units (hundredths) at the value per unit, rounded half up to cents.
        qint64 priceOf(qint64 units) const;
    };
    Ratio purchaseRatio(const AUSGABE_ &old, const AUSGABE_ &changed);

    // A new purchase (no ID) or a changed one. usedUp (new only) books the
    // counter-booking instead of the stock; atStockValue prices the purchase
    // at the stock's value per unit (purchaseRatio). One saved again as it is
    // stored writes nothing. Answers the booking's ID.
    Result<QString> savePurchase(AUSGABE_ booking, bool usedUp = false, bool atStockValue = false);
    // A new issue (no ID) or a changed one; refused (an Error::User with the
    // text for the user) when the stock cannot give what the change takes
    // (nothing written). Own consumption is priced at the stock's value per
    // unit. One saved again as it is stored writes nothing. The booking gets
    // its ID and price.
    Result<void> saveIssue(EINNAHME_ &booking);
    Result<void> deletePurchase(const QString &id);
    Result<void> deleteIssue(const QString &id);
    // Brings the stock to the counted quantity (hundredths) with a
    // correction booking, and stores the comment; writes nothing when neither changes.
    Result<void> correct(const QString &article, qint64 counted, const QString &comment, const QString &dateText);

private:
    struct Pairs
    {
        QHash<QString, QString> counterOfPurchase; // by trimmed ID
        QHash<QString, QString> purchaseOfCounter;
    };
    Pairs pairs();
    Result<QString> addPurchase(AUSGABE_ booking, bool usedUp);
    void followCounter(const QString &counterId, const AUSGABE_ &purchase);
    bool writeStocks(const BestandBewertung::Stock &first, const BestandBewertung::Stock *second);
    template<typename Booking>
    bool rebook(const Booking *old, Booking *changed);

    ObjectDataStore &m_store;
};
