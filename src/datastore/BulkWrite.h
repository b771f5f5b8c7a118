#pragma once

class ObjectDataStore;

// Many rows written as one operation (an import, a folder built at once).
// While one lives, the store's writes reach their tables row by row as
// always, but each table's index file follows once, when the outermost ends,
// rather than after every row. A kill in between leaves every row written so
// far, and index files that the next open finds stale and builds anew.
//
//     BulkWrite bulk(store);
//     for (...) store.addStammtier(...);
//     if (!bulk.finish()) ... // reported already
class BulkWrite
{
public:
    explicit BulkWrite(ObjectDataStore &store);
    ~BulkWrite(); // finishes when finish() was not called
    BulkWrite(const BulkWrite &) = delete;
    BulkWrite &operator=(const BulkWrite &) = delete;

    // Brings the index files up to the rows now: false when one could not be
    // written (reported like any failed write).
    bool finish();

private:
    ObjectDataStore &m_store;
    bool m_finished = false;
};
