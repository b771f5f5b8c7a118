/*
 * Measures the text with the given font metrics and, when too wide, shortens it before adding
 * "...".
 */
#include "CutText.h"

#include <QFontMetrics>

QString cutText(const QString &text, const QFontMetrics &metrics, int limit)
{
    if (metrics.horizontalAdvance(text) <= limit)
        return text;
    QString cut = text;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > limit)
        cut.chop(1);
    // Four more characters go to make room for "..."; a text that had to be cut to under four
    // characters ends as just "...".
    cut.chop(4);
    return cut + QStringLiteral("...");
}
