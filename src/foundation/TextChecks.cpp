/*
 * Checks a typed amount: any ASCII letter or comma rejects it, otherwise the number it reads as
 * must lie from 0 to 200000.
 */
#include "TextChecks.h"

bool hasNoLetters(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ',')
            return false;
    }
    return true;
}

bool isValidAmount(const QString &text)
{
    const QString simplified = text.simplified();
    if (!hasNoLetters(simplified))
        return false;
    const double value = simplified.toDouble(); // 0 when it is no number
    return value >= 0.0 && value <= 200000.0;
}
