#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Deletes a breeding-pair entry with its remark in one transaction. A litter in
// foreign breeding belongs to its entry alone and goes with it; a recorded
// litter is never touched. A failed write (told by the store) leaves every
// table as it was.
class MatingDeletion
{
public:
    explicit MatingDeletion(ObjectDataStore &store);

    Result<void> remove(const QString &entryId, const QString &litterId);

private:
    ObjectDataStore &m_store;
};
