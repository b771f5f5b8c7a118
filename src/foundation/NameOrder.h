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
} // namespace NameOrder
