/*
 * Deletes each given litter within one store transaction and returns the result of its commit, so
 * callers learn whether the deletion was written.
 */
#include "ForeignLitterDeletion.h"

#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreTransaction.h"

ForeignLitterDeletion::ForeignLitterDeletion(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> ForeignLitterDeletion::remove(const QStringList &litterIds)
{
    StoreTransaction transaction(m_store);
    for (const QString &id : litterIds)
        m_store.breeding().delVerpaarung(id);
    return transaction.commit();
}
