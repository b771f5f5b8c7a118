#pragma once

class ObjectDataStore;

// One operation of many row writes: they reach the tables, memo and index
// files whole or not at all, also across a kill or a power cut. The first
// write that fails is reported by the store and takes back everything the
// operation wrote (the key counters included); the writes after it are
// refused without a word, so a retry starts from the state before and never
// doubles a row. Transactions made within one belong to the outermost.
//
//     StoreTransaction transaction(store);
//     store.addX(...); store.modY(...);
//     if (!transaction.commit()) return; // told already; the tables are as they were
class StoreTransaction
{
public:
    explicit StoreTransaction(ObjectDataStore &store);
    StoreTransaction();
    ~StoreTransaction(); // takes back what commit() did not keep
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    // Keeps the writes; false when one failed and all were taken back (reported).
    bool commit();
    // Takes the writes back without a word: the operation decided not to finish.
    void cancel();
    // A write failed: everything is taken back already and later writes are refused.
    bool failed() const;

private:
    ObjectDataStore &m_store;
    bool m_ended = false;
};
