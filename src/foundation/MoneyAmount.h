#pragma once

#include <QString>

#include <optional>

// Prices as free text ("12.5", "7", "12,50", "-3.25"), counted in whole cents so
// that sums are exact. A German user types a decimal comma, older tables hold a
// point: both read alike; a text with both, or with a thousands grouping, is none.
class MoneyAmount
{
public:
    enum class Sign { NotNegative, MayBeNegative };

    // The cents of a decimal with a point or a comma; a third decimal and beyond
    // rounds half away from zero. Nullopt for anything else ("abc", "1.000,50",
    // "1e3", "").
    static std::optional<qint64> cents(const QString &text);
    // Count times the amount, rounded to cents once at the end: ten days at
    // 0.333 are 3.33. Nullopt for no amount or a result beyond any price.
    static std::optional<qint64> timesCents(const QString &text, qint64 count);
    // A typed amount as a table keeps it: the shortest exact form with a point
    // ("12,50" is "12.5"). Empty input gives the empty text; nullopt for no
    // amount, a sign that is not allowed, or a form wider than the column.
    static std::optional<QString> stored(const QString &typed, int columnWidth, Sign sign = Sign::NotNegative);
    // Two decimals with a point: 1950 is "19.50", -5 is "-0.05".
    static QString text(qint64 cents);
    // An amount as every window and sheet shows it, two decimals with a point
    // ("45.5" and "45,50" are "45.50"); an empty text stays empty and a text
    // that is no amount stays as it stands.
    static QString shown(const QString &text);
    // The shortest exact form, as amounts are stored: 1250 is "12.5", 2000 is
    // "20", 1234567 is "12345.67".
    static QString plainText(qint64 cents);
};
