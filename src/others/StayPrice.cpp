/*
 * Prices a stay as the days from one date to the other times a daily price, given as money text.
 */
#include "StayPrice.h"

#include "MoneyAmount.h"

QString StayPrice::total(const QString &pricePerDay, const QDate &from, const QDate &to)
{
    if (pricePerDay.trimmed().isEmpty() || !from.isValid() || !to.isValid())
        return QString();
    const qint64 days = from.daysTo(to);
    // An end before the start gives no total, while the same day gives 0 days and so a total of 0.
    if (days < 0)
        return QString();
    return MoneyAmount::text(MoneyAmount::timesCents(pricePerDay, days).value_or(0));
}
