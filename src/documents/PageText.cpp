#include "PageText.h"

#include <QFontMetrics>

namespace PageText {

QString cutToWidth(const QFontMetrics &metrics, const QString &text, int width, int extra)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The longest start that fits: lo always fits (the empty text), hi never does.
    qsizetype lo = 0;
    qsizetype hi = text.size();
    while (hi - lo > 1) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid;
    }
    // Widths of starts grow with their length but for kerning: step back to
    // the first start, seen from the end, that fits.
    while (lo > 0 && metrics.horizontalAdvance(text.left(lo)) > width)
        --lo;
    return text.left(std::max<qsizetype>(0, lo - extra)) + QStringLiteral("...");
}

} // namespace PageText
