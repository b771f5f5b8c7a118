#pragma once

#include <QString>

#include <optional>

// Prices typed as free text ("12.5", "7", "-3.25"), counted in whole cents so
// that sums are exact.
class MoneyAmount
{
public:
    // The cents of a decimal with a point; a third decimal and beyond rounds half
    // away from zero. Nullopt for anything else ("abc", "12,50", "1e3", "").
    static std::optional<qint64> cents(const QString &text);
    // Two decimals with a point: 1950 is "19.50", -5 is "-0.05".
    static QString text(qint64 cents);
    // The shortest exact form, as amounts are stored: 1250 is "12.5", 2000 is
    // "20", 1234567 is "12345.67".
    static QString plainText(qint64 cents);
};
