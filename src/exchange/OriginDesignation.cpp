/*
 * Searches for a free designation in two phases: it appends "1" while the column has room, then
 * replaces the end of the base with a rising number.
 */
#include "OriginDesignation.h"

QString OriginDesignation::findFree(const QString &base, int width,
                                    const std::function<bool(const QString &)> &taken)
{
    QString candidate = base.left(width);
    int tries = 0;
    // For example, with base "Hof" and width 5, the candidates are "Hof", "Hof1" and "Hof11", and
    // then the second loop tries "Hof11" again, "Hof2", "Hof3" and so on.
    while (candidate.size() < width) {
        if (++tries > MaxTries)
            return QString();
        if (!taken(candidate))
            return candidate;
        candidate.append(QLatin1Char('1'));
    }
    for (int number = 2; tries < MaxTries; ++number, ++tries) {
        if (!taken(candidate))
            return candidate;
        const QString digits = QString::number(number);
        // A number as wide as the column would leave no character of the base, so the search stops
        // with a null text.
        if (digits.size() >= width)
            break;
        candidate = base.left(width - digits.size()) + digits;
    }
    return QString();
}
