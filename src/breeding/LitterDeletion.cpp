#include "LitterDeletion.h"

#include "ObjectDataStore.h"
#include "StoreTransaction.h"

bool LitterDeletion::run(const QString &litterId, Entries entries, const QString &animalId, bool male)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    if (entries == Entries::Delete)
        store.delZuchtpaareOfWurf(litterId);
    else if (entries == Entries::Unlink)
        store.clearZuchtpaarWurf(animalId, male, litterId);
    store.delWurf(litterId);
    return transaction.commit();
}
