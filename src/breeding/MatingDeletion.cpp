#include "MatingDeletion.h"

#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreTransaction.h"

bool MatingDeletion::run(const QString &entryId, const QString &litterId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    if (litterId.startsWith(QLatin1Char('F')))
        store.breeding().delVerpaarung(litterId);
    store.husbandry().delBemerkung2(entryId);
    store.breeding().delZuchtpaar(entryId);
    return transaction.commit();
}
