#include "StayPrice.h"

#include <QRegularExpression>

namespace {
// The price as a whole number of units of 10^-scale; nothing for no number.
bool decimalOf(const QString &text, qint64 &units, int &scale)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d{0,12})(?:\\.(\\d{0,6}))?$"));
    const QRegularExpressionMatch m = number.match(text.trimmed());
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    const QString fraction = m.captured(3);
    units = (m.captured(2) + fraction).toLongLong();
    scale = int(fraction.size());
    if (m.captured(1) == QLatin1String("-"))
        units = -units;
    return true;
}
} // namespace

QString StayPrice::total(const QString &pricePerDay, const QDate &from, const QDate &to)
{
    if (pricePerDay.trimmed().isEmpty() || !from.isValid() || !to.isValid())
        return QString();
    const qint64 days = from.daysTo(to);
    if (days < 0)
        return QString();
    qint64 units = 0;
    int scale = 0;
    if (!decimalOf(pricePerDay, units, scale)) {
        units = 0;
        scale = 0;
    }
    // days x price in units of 10^-scale, brought to cents, rounding half away from zero.
    qint64 cents = units * days;
    if (scale <= 2) {
        for (int i = scale; i < 2; ++i)
            cents *= 10;
    } else {
        qint64 divisor = 1;
        for (int i = 2; i < scale; ++i)
            divisor *= 10;
        const qint64 rest = cents % divisor;
        cents /= divisor;
        if (2 * (rest < 0 ? -rest : rest) >= divisor)
            cents += cents < 0 || rest < 0 ? -1 : 1;
    }
    const bool negative = cents < 0;
    const qint64 whole = (negative ? -cents : cents) / 100;
    const qint64 part = (negative ? -cents : cents) % 100;
    QString text = QString::number(whole);
    if (part != 0) {
        text += QLatin1Char('.') + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
    }
    return negative && cents != 0 ? QLatin1Char('-') + text : text;
}
