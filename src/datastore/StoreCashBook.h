#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

#include <functional>
#include <utility>

// The cash book: articles (artman.dbf), bookings (einbu.dbf, ausbu.dbf) and
// stock (bestman.dbf). A single record (getPosten, getEinnahme, getAusgabe,
// getBestand ...) comes with its memo as stored, for its editor to write back.
// Quantities and values of the stock are decimal texts with a point.
// Reached as ObjectDataStore::instance().cashBook().
class StoreCashBook : public StoreGroup
{
public:
    explicit StoreCashBook(StoreCore &core);

    // Cash book: articles, stock and bookings
    STORE_WRITE QString addPosten(const POSTEN_ &article);
    POSTEN_ getPosten(const QString &id);
    bool hasPosten(const QString &id);
    STORE_WRITE void modPosten(const POSTEN_ &article);
    // With its stock and all its bookings; whole only within a transaction.
    STORE_WRITE void delPosten(const QString &id);
    QStringList getPostenIds();
    QList<POSTEN_> getPostenRows(); // every article in ID order, without its description
    QStringList getPostenNamesOfKat(const QString &category);
    QString getPostenSuffix(const QString &designation);
    QString getPostenIdByName(const QString &designation, const QString &category);
    POSTEN_ getPostenByName(const QString &designation, const QString &category);
    STORE_WRITE QString addEinnahme(const EINNAHME_ &booking);
    EINNAHME_ getEinnahme(const QString &id);
    // Bookings in date order, without remark, whose stored date (CCYYMMDD) starts with the prefix; all for none.
    QList<EINNAHME_> getEinnahmeRows(const QString &datePrefix = QString());
    bool hasEinnahme(const QString &id);
    STORE_WRITE void modEinnahme(const EINNAHME_ &booking);
    STORE_WRITE void delEinnahme(const QString &id);
    STORE_WRITE void delEinnahmenOfPosten(const QString &article);
    STORE_WRITE QString addAusgabe(const AUSGABE_ &booking);
    AUSGABE_ getAusgabe(const QString &id);
    QList<AUSGABE_> getAusgabeRows(const QString &datePrefix = QString()); // as getEinnahmeRows
    bool hasAusgabe(const QString &id);
    STORE_WRITE void modAusgabe(const AUSGABE_ &booking);
    STORE_WRITE void delAusgabe(const QString &id);
    STORE_WRITE void delAusgabenOfPosten(const QString &article);
    STORE_WRITE void addBestand(const BESTAND_ &stock);
    BESTAND_ getBestand(const QString &article); // the comment as stored, with the unit value
    QList<BESTAND_> getBestandRows(); // every stock row in article ID order, without comment
    STORE_WRITE void setBestandDesc(const BESTAND_ &stock);
    // NACH of the record's ID: the order dialog's "Mindestmenge unterschritten" mark.
    STORE_WRITE void setBestandNach(const BESTAND_ &stock);
    STORE_WRITE void setBestandAmounts(const BESTAND_ &stock); // MENGE and WERT of the record's ID, as they stand
    STORE_WRITE void delBestand(const QString &article);
    STORE_WRITE void reduceBestand(const EINNAHME_ &booking);
    STORE_WRITE void reduceBestand(const AUSGABE_ &booking);
    STORE_WRITE void increaseBestand(const EINNAHME_ &booking);
    STORE_WRITE void increaseBestand(const AUSGABE_ &booking);

private:
    // The bookings: income and consumption (einbu.dbf, EINNAHME_) or expenses
    // and purchases (ausbu.dbf, AUSGABE_). Both tables share their columns but
    // for the partner (KUNDE or HANDLER) and the own-consumption flag of income
    // bookings. The operations take the table's record type.
    struct BookingTable
    {
        store::TableId table;
        store::IdCounter counter;
    };
    static constexpr BookingTable Einnahmen{store::TableId::Einbu, store::IdCounter::Einnahme};
    static constexpr BookingTable Ausgaben{store::TableId::Ausbu, store::IdCounter::Ausgabe};

    template<class Booking>
    QString addBooking(BookingTable bookings, const Booking &booking); // the new ID; null when nothing was written
    template<class Booking>
    Booking getBooking(BookingTable bookings, const QString &id); // the remark as stored
    template<class Booking>
    void modBooking(BookingTable bookings, const Booking &booking); // keeps the correction flag; adds when absent
    // The bookings whose stored date (CCYYMMDD, blanks when none) starts with
    // the prefix, in date order and without their remark; all for an empty prefix.
    template<class Booking>
    QList<Booking> bookingRows(BookingTable bookings, const QString &datePrefix);
    bool hasBooking(BookingTable bookings, const QString &id);
    void delBooking(BookingTable bookings, const QString &id);
    void delBookingsOfPosten(BookingTable bookings, const QString &article); // every booking of the article

    // A sale or consumption: the quantity leaves at the stock's unit value.
    void reduceStock(const QString &article, const QString &quantity);
    // A purchase: quantity and total price join the stock.
    void increaseStock(const QString &article, const QString &quantity, const QString &price);
    using Change = std::function<std::pair<double, double>(double menge, double wert)>;
    void revalue(const QString &article, const Change &change);

    StoreCore &m_core;
};
