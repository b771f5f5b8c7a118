#include "TemplateText.h"

#include <QList>

#include <algorithm>

namespace {
struct TemplateMarker
{
    qsizetype at;
    qsizetype length;
    int number;
};

// "%" and one or two digits, as QString::arg reads them; "%0" is no marker.
QList<TemplateMarker> markersOf(const QString &text)
{
    QList<TemplateMarker> markers;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('%') || !text[i + 1].isDigit())
            continue;
        int number = text[i + 1].digitValue();
        qsizetype length = 2;
        if (i + 2 < text.size() && text[i + 2].isDigit()) {
            number = number * 10 + text[i + 2].digitValue();
            length = 3;
        }
        if (number > 0)
            markers.append({i, length, number});
        i += length - 1;
    }
    return markers;
}
} // namespace

QString fillTemplate(const QString &text, const QStringList &values)
{
    const QList<TemplateMarker> markers = markersOf(text);
    QList<int> numbers;
    for (const TemplateMarker &m : markers)
        numbers.append(m.number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    QString filled;
    filled.reserve(text.size());
    qsizetype from = 0;
    for (const TemplateMarker &m : markers) {
        const qsizetype rank = std::lower_bound(numbers.cbegin(), numbers.cend(), m.number) - numbers.cbegin();
        if (rank >= values.size())
            continue;
        filled += QStringView(text).mid(from, m.at - from);
        filled += values[rank];
        from = m.at + m.length;
    }
    filled += QStringView(text).mid(from);
    return filled;
}
