/*
 * Reads from the store what the animal figures need: the set of reserved young from the Have
 * table's TID and RES columns, and the own breeding's origin ID, looked up by name.
 */
#include "KassenTierQuellen.h"

#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StringTables.h"

QSet<QString> KassenTierQuellen::reservierteJungtiere()
{
    QSet<QString> reserved;
    for (const QStringList &row : ObjectDataStore::instance().readColumns(
             ObjectDataStore::TableId::Have, {QStringLiteral("TID"), QStringLiteral("RES")})) {
        // Any RES value that reads as a nonzero integer marks the young reserved; blank or
        // non-numeric values count as 0.
        if (row.value(1).trimmed().toInt() != 0)
            reserved.insert(row.value(0).simplified());
    }
    return reserved;
}

QString KassenTierQuellen::eigeneZuchtId()
{
    return ObjectDataStore::instance().addresses().getHerkunftIdByName(MyBreeding).simplified();
}

bool KassenTierQuellen::isEigeneZucht(const QString &origin, const QString &ownId)
{
    return !ownId.isEmpty() && origin.simplified() == ownId;
}
