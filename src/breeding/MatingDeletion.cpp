#include "MatingDeletion.h"

#include "ObjectDataStore.h"
#include "StoreTransaction.h"

bool MatingDeletion::run(const QString &entryId, const QString &litterId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    if (litterId.startsWith(QLatin1Char('F')))
        store.delVerpaarung(litterId);
    store.delBemerkung2(entryId);
    store.delZuchtpaar(entryId);
    return transaction.commit();
}
