#pragma once

#include <QString>

// What an animal key tells of its animal: a foreign-bred animal's key begins
// with "u", a young animal's key holds a "j"; any other key is a stock
// animal's. An empty parent key, or one beginning with "n", names no animal.
namespace AnimalKey {

inline bool isForeign(const QString &key)
{
    return key.startsWith(QLatin1Char('u'));
}

inline bool isYoung(const QString &key)
{
    return key.contains(QLatin1Char('j'));
}

inline bool isKnown(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('n'));
}

// A young animal's key: its litter's key, "j" and its number in the litter.
inline QString young(const QString &litterId, const QString &number)
{
    return litterId + QLatin1Char('j') + number;
}

// The key of a young animal's litter; a key that names no young as it stands.
inline QString litterOf(const QString &youngKey)
{
    return youngKey.section(QLatin1Char('j'), 0, 0);
}

// A young animal's number in its litter; empty for a key that names no young.
inline QString youngNumber(const QString &youngKey)
{
    return youngKey.section(QLatin1Char('j'), 1);
}

} // namespace AnimalKey
