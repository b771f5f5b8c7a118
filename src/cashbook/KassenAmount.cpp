/*
 * Converts cash-book amounts between text and hundredths through MoneyAmount; typed adds the input
 * checks, and unitValue divides one stored amount by another.
 */
#include "KassenAmount.h"

#include "MoneyAmount.h"
#include "TextChecks.h"

namespace {
// 200000 whole units, counted in hundredths.
constexpr qint64 kassenAmountLimit = 200000 * 100;
}

std::optional<qint64> KassenAmount::typed(const QString &text)
{
    const QString simplified = text.simplified();
    // Letters are refused before the empty check, so blanks alone give 0.
    if (!hasNoLetters(simplified))
        return std::nullopt;
    if (simplified.isEmpty())
        return 0;
    const std::optional<qint64> value = MoneyAmount::cents(simplified);
    if (!value || *value < 0 || *value > kassenAmountLimit)
        return std::nullopt;
    return value;
}

qint64 KassenAmount::stored(const QString &text)
{
    return MoneyAmount::cents(text.simplified()).value_or(0);
}

QString KassenAmount::text(qint64 hundredths)
{
    return MoneyAmount::text(hundredths);
}

QString KassenAmount::shown(const QString &storedText)
{
    return text(stored(storedText));
}

QString KassenAmount::unitValue(const QString &value, const QString &quantity)
{
    const qint64 units = stored(quantity);
    if (units <= 0)
        return text(0);
    // value / quantity in hundredths, rounded half away from zero.
    const qint64 scaled = stored(value) * 100;
    const qint64 half = units / 2;
    // Example: value "10.00", quantity "3.00": scaled 100000, units 300, half 150, (100000 + 150)
    // / 300 = 333, shown "3.33".
    return text(scaled >= 0 ? (scaled + half) / units : (scaled - half) / units);
}
