/*
 * Parses a price text into a sign, a whole part and a nine-digit fraction. It then multiplies and
 * rounds once to cents, checking every step for overflow. The text forms are made from the cent
 * count. stored() chains the parse to the shortest form and checks the sign and the column width.
 */
#include "MoneyAmount.h"

#include <QtNumeric>

namespace {
constexpr int FractionDigits = 9; // read exactly; later digits cannot move a sum of cents
constexpr qint64 FractionUnit = 1'000'000'000;
constexpr qint64 UnitsPerCent = FractionUnit / 100;
constexpr qint64 MaxCount = FractionUnit; // keeps the fraction's product within 64 bits

struct Decimal
{
    bool negative = false;
    qint64 whole = 0;
    qint64 fraction = 0; // in units of 10^-9
};

std::optional<Decimal> decimalOf(const QString &text)
{
    const QString t = text.trimmed();
    Decimal d;
    qsizetype i = 0;
    // At most one sign. The rest must be digits with one separator, so "1.000,50" stops at the
    // comma and fails the end check.
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        d.negative = t[i++] == QLatin1Char('-');
    int wholeDigits = 0;
    // Beyond 15 digits a price is no price: the sum could overflow.
    for (; i < t.size() && t[i].isDigit(); ++i, ++wholeDigits) {
        if (wholeDigits >= 15)
            return std::nullopt;
        d.whole = d.whole * 10 + t[i].digitValue();
    }
    int fractionDigits = 0;
    if (i < t.size() && (t[i] == QLatin1Char('.') || t[i] == QLatin1Char(','))) {
        for (++i; i < t.size() && t[i].isDigit(); ++i, ++fractionDigits) {
            if (fractionDigits < FractionDigits)
                d.fraction = d.fraction * 10 + t[i].digitValue();
        }
    }
    // At least one digit on either side: "5." and ",5" pass, while "." or "-" alone does not.
    if (i != t.size() || wholeDigits + fractionDigits == 0)
        return std::nullopt;
    // Pads the fraction to nine digits: "12.5" gives 500000000.
    for (int n = std::min(fractionDigits, FractionDigits); n < FractionDigits; ++n)
        d.fraction *= 10;
    return d;
}
} // namespace

std::optional<qint64> MoneyAmount::cents(const QString &text) { return timesCents(text, 1); }

std::optional<qint64> MoneyAmount::timesCents(const QString &text, qint64 count)
{
    const std::optional<Decimal> d = decimalOf(text);
    if (!d || count < 0 || count > MaxCount)
        return std::nullopt;
    qint64 wholeCents = 0;
    if (qMulOverflow(d->whole, qint64(100), &wholeCents) || qMulOverflow(wholeCents, count, &wholeCents))
        return std::nullopt;
    const qint64 units = d->fraction * count;
    // Rounds the sub-cent rest half up on the magnitude; the sign is applied after, so rounding is
    // away from zero. "0.333" times 10 gives 3330000000 units, which is 333 cents. For "-0.005",
    // 5000000 units is exactly half of 10000000, so the result is -1 cent.
    const qint64 fractionCents = units / UnitsPerCent + (2 * (units % UnitsPerCent) >= UnitsPerCent ? 1 : 0);
    qint64 value = 0;
    if (qAddOverflow(wholeCents, fractionCents, &value))
        return std::nullopt;
    return d->negative ? -value : value;
}

std::optional<QString> MoneyAmount::stored(const QString &typed, int columnWidth, Sign sign)
{
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return QString();
    if (sign == Sign::NotNegative && (trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+'))))
        return std::nullopt;
    const std::optional<qint64> value = cents(trimmed);
    if (!value)
        return std::nullopt;
    const QString text = plainText(*value);
    // The width counts the characters of the stored form: "12,50" is stored as "12.5", four
    // characters.
    if (columnWidth > 0 && text.size() > columnWidth)
        return std::nullopt;
    return text;
}

QString MoneyAmount::text(qint64 cents)
{
    const bool negative = cents < 0;
    // Adding 1 before negating keeps the smallest qint64 from overflowing.
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString MoneyAmount::shown(const QString &text)
{
    const std::optional<qint64> value = cents(text.trimmed());
    return value ? MoneyAmount::text(*value) : text.trimmed();
}

QString MoneyAmount::plainText(qint64 cents)
{
    QString result = text(cents);
    // text() always has two decimals, so chopping stops at the point: "20.00" becomes "20.", then
    // "20", and 0 gives "0".
    while (result.endsWith(QLatin1Char('0')))
        result.chop(1);
    if (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    return result;
}
