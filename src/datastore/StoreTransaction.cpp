/*
 * Ties one store transaction to this object's life: the constructor begins it, commit() or
 * cancel() ends it at most once, and the destructor cancels whatever was not ended.
 */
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

Result<void> StoreTransaction::commit()
{
    // A second commit() finds m_ended set, ends nothing and returns the store's failure.
    const bool kept = !m_ended && m_store.endTransaction(true);
    m_ended = true;
    if (kept)
        return {};
    return failure();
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

Error StoreTransaction::failure() const
{
    return Error::io(m_store.failureText());
}
