/*
 * Performs the delete inside a StoreTransaction, so the removal only takes effect through
 * commit(), whose result is returned unchanged.
 */
#include "NoteDeletion.h"

#include "ObjectDataStore.h"
#include "StoreCalendar.h"
#include "StoreTransaction.h"

NoteDeletion::NoteDeletion(ObjectDataStore &store) : m_store(store) {}

Result<void> NoteDeletion::remove(const QString &title, const QString &book)
{
    StoreTransaction transaction(m_store);
    m_store.calendar().delNotiz(title, book);
    return transaction.commit();
}
