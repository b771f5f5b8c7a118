#include "StoreTransaction.h"

#include "ObjectDataStore.h"

StoreTransaction::StoreTransaction(ObjectDataStore &store) : m_store(store)
{
    m_store.beginTransaction();
}

StoreTransaction::StoreTransaction() : StoreTransaction(ObjectDataStore::instance()) {}

StoreTransaction::~StoreTransaction()
{
    cancel();
}

bool StoreTransaction::commit()
{
    if (m_ended)
        return false;
    m_ended = true;
    return m_store.endTransaction(true);
}

void StoreTransaction::cancel()
{
    if (!m_ended) {
        m_ended = true;
        (void)m_store.endTransaction(false);
    }
}

bool StoreTransaction::failed() const
{
    return m_store.transactionFailed();
}
