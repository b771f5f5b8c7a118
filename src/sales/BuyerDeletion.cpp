/*
 * Deletes a buyer through the address store inside a StoreTransaction, committing only when the
 * deletion reports success.
 */
#include "BuyerDeletion.h"

#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreTransaction.h"

BuyerDeletion::BuyerDeletion(ObjectDataStore &store) : m_store(store) {}

Result<void> BuyerDeletion::remove(const QString &id)
{
    StoreTransaction transaction(m_store);
    if (!m_store.addresses().delAbnehmer(id))
        return transaction.failure();
    return transaction.commit();
}
