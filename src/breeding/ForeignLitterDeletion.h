#pragma once

#include "Result.h"

#include <QStringList>

class ObjectDataStore;

// Deletes litters in foreign breeding, all of them in one transaction or none:
// a failed write (told by the store) leaves every table as it was.
class ForeignLitterDeletion
{
public:
    explicit ForeignLitterDeletion(ObjectDataStore &store);

    Result<void> remove(const QStringList &litterIds);

private:
    ObjectDataStore &m_store;
};
