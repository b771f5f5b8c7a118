#include "CageMove.h"

#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

bool CageMove::run(const QString &key, bool young, const QString &newCage, const QStringList &keptYoung,
                   const QString &oldCage)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    if (young)
        store.litters().setJungtierBecken(key, newCage);
    else
        store.stock().setStammField(key, newCage, StammField::Becken);
    for (const QString &kept : keptYoung)
        store.litters().setJungtierBecken(kept, oldCage);
    return transaction.commit();
}
