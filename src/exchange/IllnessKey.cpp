/*
 * Builds a new illness key by trying numbered candidates, from the row's number upward, until one
 * is not taken or the number no longer fits.
 */
#include "IllnessKey.h"

QString IllnessKey::make(const QString &animalId, const QDateTime &moment, int row, int width,
                         const std::function<bool(const QString &)> &taken)
{
    const QString stem = animalId.trimmed() + moment.toString(QStringLiteral("ddMMyy")) +
                         moment.toString(QStringLiteral("hhmmss"));
    // A negative row starts at 0. For example, a stem of 14 characters, width 10 and row 7 give
    // the stem's first 9 characters plus "7". Row 10 keeps only 8.
    for (int number = qMax(row, 0), tries = 0; tries < MaxTries; ++number, ++tries) {
        const QString digits = QString::number(number);
        if (digits.size() > width)
            break;
        const QString candidate = stem.left(width - digits.size()) + digits;
        if (!taken(candidate))
            return candidate;
    }
    return QString();
}
