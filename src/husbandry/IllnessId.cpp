#include "IllnessId.h"

namespace {
constexpr int ColumnWidth = 20;
const QString Suffixes = QStringLiteral("123456789abcdefghijklmnopqrstuvwxyz");
} // namespace

QString IllnessId::make(const QString &animal, const QDateTime &moment, const Taken &taken)
{
    // A later second is tried when every suffix of this one is taken (or none fits).
    for (int second = 0; second < 3600; ++second) {
        const QDateTime at = moment.addSecs(second);
        const QString base = animal.trimmed() + at.toString(QStringLiteral("ddMMyy")) + at.toString(QStringLiteral("hhmmss"));
        if (!taken(base))
            return base;
        if (base.size() >= ColumnWidth)
            continue;
        for (const QChar suffix : Suffixes) {
            const QString candidate = base + suffix;
            if (!taken(candidate))
                return candidate;
        }
    }
    return QString();
}
