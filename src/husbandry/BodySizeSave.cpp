/*
 * Writes a body size and, when given, a strength inside one StoreTransaction, so the single commit
 * result covers both writes.
 */
#include "BodySizeSave.h"

#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

BodySizeSave::BodySizeSave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> BodySizeSave::save(const QString &animal, const QString &size, const std::optional<QString> &strength)
{
    StoreTransaction transaction(m_store);
    // The size goes to the store's current stock record; only the strength is keyed by animal.
    m_store.stock().setCurrentStammField(size, StammField::BodySize);
    if (strength)
        m_store.info().setProp(animal, *strength);
    return transaction.commit();
}
