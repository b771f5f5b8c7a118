/*
 * Removes a mating entry and its remark in one store transaction and returns the commit's result.
 * A litter ID starting with 'F' marks a foreign-breeding litter, which is deleted with the entry.
 */
#include "MatingDeletion.h"

#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreTransaction.h"

MatingDeletion::MatingDeletion(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> MatingDeletion::remove(const QString &entryId, const QString &litterId)
{
    StoreTransaction transaction(m_store);
    if (litterId.startsWith(QLatin1Char('F')))
        m_store.breeding().delVerpaarung(litterId);
    m_store.husbandry().delBemerkung2(entryId);
    m_store.breeding().delZuchtpaar(entryId);
    return transaction.commit();
}
