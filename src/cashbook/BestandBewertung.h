#pragma once

#include "AUSGABE_.h"
#include "EINNAHME_.h"

#include <QString>

#include <optional>

class ObjectDataStore;

// How bookings move an article's stock and its value, counted exactly in
// hundredths:
//   a purchase adds its quantity and price;
//   a sale, own consumption or downward correction takes its quantity away and
//   values the rest at the former value per unit;
//   taking a booking back undoes exactly that: a purchase leaves with its own
//   quantity and price, a sale comes back at the current value per unit, own
//   consumption and corrections with their price (the value they took);
//   a changed booking is taken back in full and applied in full, on whichever
//   article each half belongs to, in memory: only the result is written, so
//   an unchanged booking leaves the stock as it was.
// What is written: the quantity as it comes out, the value never below 0, and
// 0 for a stock that is empty or below 0.
class BestandBewertung
{
public:
    struct Stock
    {
        QString article;
        bool exists = false; // a stock row is there to write to
        qint64 quantity = 0; // hundredths of a unit
        qint64 value = 0;    // hundredths of the currency
        qint64 packQuantity = 0; // the article's standard purchase, for an empty stock
        qint64 packPrice = 0;
    };
    static Stock read(ObjectDataStore &store, const QString &article);
    // Writes quantity and value (see above); false when the write failed (reported).
    static bool write(ObjectDataStore &store, const Stock &stock);

    // The value of that quantity at the stock's value per unit, or for an empty
    // stock at the article's price per standard quantity, or 0.
    static qint64 valueOf(const Stock &stock, qint64 quantity);
    static qint64 valueOf(const QString &article, qint64 quantity);

    static void apply(Stock &stock, const AUSGABE_ &purchase);
    static void takeBack(Stock &stock, const AUSGABE_ &purchase);
    static void apply(Stock &stock, const EINNAHME_ &issue);
    static void takeBack(Stock &stock, const EINNAHME_ &issue);

    // Whether the stock can give what the booking takes: its quantity is at
    // most the stock plus what the old form of the booking took of the same article.
    static bool covers(const EINNAHME_ &issue, const EINNAHME_ *old = nullptr);

    // The booking that brings the stock to the counted quantity, with its marks
    // and priced at the unit value; none when the count equals the stock.
    struct Correction
    {
        std::optional<AUSGABE_> up;
        std::optional<EINNAHME_> down;
    };
    static Correction correction(const Stock &stock, const QString &unit, qint64 counted, const QString &dateText,
                                 const QString &remark);
    static Correction correction(const QString &article, qint64 counted, const QString &dateText,
                                 const QString &remark);
};
