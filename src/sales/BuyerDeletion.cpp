#include "BuyerDeletion.h"

#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreTransaction.h"

BuyerDeletion::BuyerDeletion(ObjectDataStore &store) : m_store(store) {}

bool BuyerDeletion::remove(const QString &id)
{
    StoreTransaction transaction(m_store);
    return m_store.addresses().delAbnehmer(id) && transaction.commit();
}
