#include "BreederLines.h"

#include "PageText.h"

#include <QFontMetrics>

namespace BreederLines {

QStringList fit(const QFontMetrics &metrics, const QStringList &lines)
{
    int limit = 380;
    int kept = 280;
    QStringList fitted;
    for (const QString &line : lines) {
        const int t = metrics.horizontalAdvance(line) + 10;
        if (t <= kept) {
            fitted.append(line);
        } else if (t <= limit) {
            fitted.append(line);
            kept = t;
        } else {
            fitted.append(PageText::cutToWidth(metrics, line, limit - 25, 0));
            kept = limit - 10;
        }
        limit = std::max(limit, t);
    }
    return fitted;
}

} // namespace BreederLines
