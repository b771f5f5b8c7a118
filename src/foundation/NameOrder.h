#pragma once

#include <QString>
#include <QStringList>

// Names sort the way a German reader looks them up: accents and case do not
// move a name away from its letter ("Šárka" beside "Sarah", "Ärger" under A),
// "ß" reads as "ss" and "œ" as "oe"; names that fold alike keep the order of their characters.
namespace NameOrder {
// A text whose plain comparison gives that order.
QString sortKey(const QString &name);
// The indexes of the names in that order.
QList<qsizetype> order(const QStringList &names);
// The names in that order.
QStringList sorted(const QStringList &names);

// The items in the order of the names they are filed under (name(item)).
template<typename T, typename Name>
QList<T> sortedBy(const QList<T> &items, Name name)
{
    QStringList names;
    names.reserve(items.size());
    for (const T &item : items)
        names.append(name(item));
    QList<T> inOrder;
    inOrder.reserve(items.size());
    for (const qsizetype i : order(names))
        inOrder.append(items[i]);
    return inOrder;
}
} // namespace NameOrder
