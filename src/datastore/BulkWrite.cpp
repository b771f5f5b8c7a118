/*
 * Opens a bulk write on the store when constructed and ends it once, through finish() or else the
 * destructor.
 */
#include "BulkWrite.h"

#include "ObjectDataStore.h"

BulkWrite::BulkWrite(ObjectDataStore &store) : m_store(store)
{
    m_store.beginBulkWrite();
}

BulkWrite::~BulkWrite()
{
    (void)finish();
}

bool BulkWrite::finish()
{
    if (m_finished)
        return true;
    m_finished = true;
    return m_store.endBulkWrite();
}
