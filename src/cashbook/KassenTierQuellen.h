#pragma once

#include <QSet>
#include <QString>

// What the cash book's animal figures share: which young are reserved, and
// the origin of the own breeding, whose rows in the purchases are no purchases.
class KassenTierQuellen
{
public:
    // The keys of the young whose reservation has its flag set, read once.
    static QSet<QString> reservierteJungtiere();
    // The own breeding's origin ID, found by its designation; empty when there is none.
    static QString eigeneZuchtId();
    // A purchase row of that origin is an own-bred animal.
    static bool isEigeneZucht(const QString &origin, const QString &ownId);
};
