/*
 * Opens a store transaction, deletes the article through the cash book's delPosten and returns the
 * commit's result, so the caller learns from the Result whether the deletion held.
 */
#include "PostenDeletion.h"

#include "ObjectDataStore.h"
#include "StoreCashBook.h"
#include "StoreTransaction.h"

PostenDeletion::PostenDeletion(ObjectDataStore &store) : m_store(store) {}

Result<void> PostenDeletion::remove(const QString &id)
{
    StoreTransaction transaction(m_store);
    m_store.cashBook().delPosten(id);
    return transaction.commit();
}
