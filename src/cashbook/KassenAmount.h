#pragma once

#include <QString>

#include <optional>

// Quantities, prices and values of the cash book: stored as text with two
// decimals and a point, counted in hundredths so that sums and comparisons are
// exact. What a user types passes one rule: no letter and no comma, a number
// from 0 to 200000 with at most the point as decimal mark; an empty field is 0.
class KassenAmount
{
public:
    // The hundredths of a typed amount; nullopt when the rule refuses it.
    static std::optional<qint64> typed(const QString &text);
    // The hundredths of a stored text; a text that is no number reads 0.
    static qint64 stored(const QString &text);
    // Two decimals with a point, whatever the locale: 1250 is "12.50".
    static QString text(qint64 hundredths);
    // A stored text shown with two decimals.
    static QString shown(const QString &storedText);
    // The value of one unit of a stock, "0.00" when the quantity is not above 0.
    static QString unitValue(const QString &value, const QString &quantity);
};
