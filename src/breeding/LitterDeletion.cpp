/*
 * Deletes a litter inside one StoreTransaction: its mating entries are first deleted or unlinked
 * as asked, then the litter goes, and the commit's result is returned.
 */
#include "LitterDeletion.h"

#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreTransaction.h"

LitterDeletion::LitterDeletion(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> LitterDeletion::remove(const QString &litterId, Entries entries, const QString &animalId, bool male)
{
    StoreTransaction transaction(m_store);
    // With Entries::None the mating entries are not touched at all.
    if (entries == Entries::Delete)
        m_store.breeding().delZuchtpaareOfWurf(litterId);
    else if (entries == Entries::Unlink)
        m_store.breeding().clearZuchtpaarWurf(animalId, male, litterId);
    m_store.litters().delWurf(litterId);
    return transaction.commit();
}
