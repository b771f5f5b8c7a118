#pragma once

#include <QChar>
#include <QList>
#include <QString>

// Whole numbers as the settings keep them in one text, joined by a separator
// ("1$0$12").
namespace NumberList {

// Empty parts are dropped, a part that is no decimal integer gives 0, and 0 is
// appended while the list is shorter than minimumCount; nothing is cut.
QList<int> parse(const QString &text, QChar separator, int minimumCount = 0);
QString join(const QList<int> &numbers, QChar separator);

} // namespace NumberList
