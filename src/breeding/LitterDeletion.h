#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Deletes a litter with its young in one transaction. The mating entries that
// name it go with it, or they stay and the animal's entries lose the link, so
// that none points at a litter that is gone. A failed write (told by the store)
// leaves every table as it was.
class LitterDeletion
{
public:
    enum class Entries { None, Delete, Unlink };

    explicit LitterDeletion(ObjectDataStore &store);

    // animalId, male: whose entries lose the link when entries is Unlink.
    Result<void> remove(const QString &litterId, Entries entries, const QString &animalId, bool male);

private:
    ObjectDataStore &m_store;
};
