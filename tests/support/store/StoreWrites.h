#pragma once

#include <QString>

// Counts the writes to table files while it lives, those a transaction keeps
// in memory until it ends included: a question answered at "0 writes" came
// before anything was written, and outside any transaction.
class StoreWrites
{
public:
    StoreWrites();
    ~StoreWrites();
    StoreWrites(const StoreWrites &) = delete;
    StoreWrites &operator=(const StoreWrites &) = delete;

    // "<count> writes", with ", transaction open" while one is.
    QString now() const;

    int count = 0;
};
