#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The key of a new illness record: the animal's key, the day as "ddMMyy" and
// the time as "hhmmss". Two records made within one second would get the same
// key, so a key already taken gets one more character, still within the
// 20 characters of the column.
class IllnessId
{
public:
    using Taken = std::function<bool(const QString &id)>;

    static QString make(const QString &animal, const QDateTime &moment, const Taken &taken);
};
