#pragma once

#include "Result.h"

class ObjectDataStore;

// One operation of many row writes: they reach the tables, memo and index
// files whole or not at all, also across a kill or a power cut. The first
// write that fails is reported by the store and takes back everything the
// operation wrote (the key counters included); the writes after it are
// refused without a word, so a retry starts from the state before and never
// doubles a row. Transactions made within one belong to the outermost. So an
// operation writes its rows without a check after each, and commit() answers:
//
//     StoreTransaction transaction(store);
//     store.addX(...); store.modY(...);
//     return transaction.commit(); // a failure told already; the tables are as they were
class StoreTransaction
{
public:
    explicit StoreTransaction(ObjectDataStore &store);
    StoreTransaction();
    ~StoreTransaction(); // takes back what commit() did not keep
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    // Keeps the writes; a failure when one failed and all were taken back
    // (reported; its error carries the text the store told).
    Result<void> commit();
    // The same, answering with what the operation made (new keys and the like) when kept.
    template<typename T>
    Result<T> commit(T made)
    {
        if (auto kept = commit(); !kept)
            return kept.error();
        return made;
    }
    // Takes the writes back without a word: the operation decided not to finish.
    void cancel();
    // A write failed: everything is taken back already and later writes are refused.
    bool failed() const;
    // The failure the store holds for this transaction: for an operation that stops before commit().
    Error failure() const;

private:
    ObjectDataStore &m_store;
    bool m_ended = false;
};
