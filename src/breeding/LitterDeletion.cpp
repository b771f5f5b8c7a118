#include "LitterDeletion.h"

#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreTransaction.h"

bool LitterDeletion::run(const QString &litterId, Entries entries, const QString &animalId, bool male)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    if (entries == Entries::Delete)
        store.breeding().delZuchtpaareOfWurf(litterId);
    else if (entries == Entries::Unlink)
        store.breeding().clearZuchtpaarWurf(animalId, male, litterId);
    store.litters().delWurf(litterId);
    return transaction.commit();
}
