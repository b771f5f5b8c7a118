/*
 * Converts between a list of integers and one text of decimal parts joined by a separator, as in
 * "1$0$12".
 */
#include "NumberList.h"

#include <QStringList>

namespace NumberList {

QList<int> parse(const QString &text, QChar separator, int minimumCount)
{
    const QStringList parts = text.split(separator, Qt::SkipEmptyParts);
    QList<int> numbers;
    // Room for the padding as well, so the appends below do not grow the list again.
    numbers.reserve(std::max<qsizetype>(parts.size(), minimumCount));
    for (const QString &part : parts)
        numbers.append(part.toInt(nullptr, 10));
    // Padding only lengthens: parse("3$4", '$', 4) gives {3, 4, 0, 0}, while parse("3$4$5", '$',
    // 2) keeps all three.
    while (numbers.size() < minimumCount)
        numbers.append(0);
    return numbers;
}

QString join(const QList<int> &numbers, QChar separator)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (int number : numbers)
        parts.append(QString::number(number));
    return parts.join(separator);
}

} // namespace NumberList
