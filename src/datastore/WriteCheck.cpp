/*
 * Compares the store's failed-write count with the one taken at construction or restart; any rise
 * since means a write failed.
 */
#include "WriteCheck.h"

#include "ObjectDataStore.h"

WriteCheck::WriteCheck()
    : WriteCheck(ObjectDataStore::instance())
{
}

WriteCheck::WriteCheck(const ObjectDataStore &store)
    : m_store(store)
    , m_failedBefore(store.failedWrites())
{
}

bool WriteCheck::ok() const
{
    return m_store.failedWrites() == m_failedBefore;
}

Result<void> WriteCheck::result() const
{
    if (ok())
        return {};
    return Error::io(m_store.failureText());
}

void WriteCheck::restart()
{
    m_failedBefore = m_store.failedWrites();
}
