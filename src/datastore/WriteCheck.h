#pragma once

#include "Result.h"

#include <QtGlobal>

class ObjectDataStore;

// Learns whether every store write since it was made reached the tables. The
// store has told the user of each failure already; the caller only decides
// whether to go on (a dialog stays open with its input when ok() is false).
//     WriteCheck check;
//     store.modX(...); store.addY(...);
//     if (!check.ok()) return;
class WriteCheck
{
public:
    WriteCheck();
    explicit WriteCheck(const ObjectDataStore &store);

    bool ok() const;
    // ok() as an outcome: a failure carries the text the store told.
    Result<void> result() const;
    // Counts from now on, after a failure that has been dealt with.
    void restart();

private:
    const ObjectDataStore &m_store;
    quint64 m_failedBefore;
};
