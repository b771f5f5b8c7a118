#include "MoneyAmount.h"

std::optional<qint64> MoneyAmount::cents(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    qint64 whole = 0;
    int wholeDigits = 0;
    // Beyond 15 digits a price is no price: the sum could overflow.
    for (; i < t.size() && t[i].isDigit(); ++i, ++wholeDigits) {
        if (wholeDigits >= 15)
            return std::nullopt;
        whole = whole * 10 + t[i].digitValue();
    }
    qint64 fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        for (++i; i < t.size() && t[i].isDigit(); ++i, ++fractionDigits) {
            if (fractionDigits < 2)
                fraction = fraction * 10 + t[i].digitValue();
            else if (fractionDigits == 2)
                roundUp = t[i].digitValue() >= 5;
        }
    }
    if (i != t.size() || wholeDigits + fractionDigits == 0)
        return std::nullopt;
    for (int d = std::min(fractionDigits, 2); d < 2; ++d)
        fraction *= 10;
    const qint64 value = whole * 100 + fraction + (roundUp ? 1 : 0);
    return negative ? -value : value;
}

QString MoneyAmount::text(qint64 cents)
{
    const bool negative = cents < 0;
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    return (negative ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + QLatin1Char('.')
           + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString MoneyAmount::plainText(qint64 cents)
{
    QString result = text(cents);
    while (result.endsWith(QLatin1Char('0')))
        result.chop(1);
    if (result.endsWith(QLatin1Char('.')))
        result.chop(1);
    return result;
}
