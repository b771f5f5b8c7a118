#pragma once

#include "AUSGABE_.h"
#include "EINNAHME_.h"

#include <QString>

#include <optional>

// How bookings move an article's stock and its value, counted exactly in
// hundredths. Every booking, change, deletion and correction goes through here:
//   a purchase adds its quantity and price;
//   a sale, own consumption or downward correction takes its quantity away and
//   values the rest at the former value per unit;
//   taking a booking back undoes exactly that: a purchase leaves with its own
//   quantity and price (the value never below 0), a sale comes back at the
//   current value per unit, own consumption and corrections with their price;
//   a changed booking is taken back in full and applied in full, on whichever
//   article each half belongs to.
// A stock that is empty or below 0 has the value 0; nothing but a number is written.
class BestandBewertung
{
public:
    // The value of that quantity of the article at its unit value: the stock's
    // value per unit, or for an empty stock the article's price per standard
    // quantity, or 0.
    static qint64 valueOf(const QString &article, qint64 quantity);

    static void book(const AUSGABE_ &purchase);
    static void unbook(const AUSGABE_ &purchase);
    static void book(const EINNAHME_ &issue);
    static void unbook(const EINNAHME_ &issue);
    static void rebook(const AUSGABE_ &old, const AUSGABE_ &changed);
    static void rebook(const EINNAHME_ &old, const EINNAHME_ &changed);

    // Whether the stock can give what the booking takes: its quantity is at
    // most the stock plus what the old form of the booking took of the same article.
    static bool covers(const EINNAHME_ &issue, const EINNAHME_ *old = nullptr);

    // The booking that brings the stock to the counted quantity, with its marks
    // and priced at the unit value; none when the count equals the stock. The
    // caller stores it and books it.
    struct Correction
    {
        std::optional<AUSGABE_> up;
        std::optional<EINNAHME_> down;
    };
    static Correction correction(const QString &article, qint64 counted, const QString &dateText,
                                 const QString &remark);

private:
    static void write(const QString &article, qint64 quantity, qint64 value);
};
