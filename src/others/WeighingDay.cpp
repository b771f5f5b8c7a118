/*
 * Reparses a user-typed date and rewrites it as day, month and year with leading zeros.
 */
#include "WeighingDay.h"

#include "DateArithmetic.h"

#include <QDate>

QString weighingDay(const QString &userDate)
{
    const QDate day = parseDate(userDate);
    return day.isValid() ? day.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
