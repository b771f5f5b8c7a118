#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

class ObjectDataStore;

// Deletes duplicates of a foreign-bred animal, as one store transaction: every
// row that names a duplicate is pointed at the animal that stays, then the
// duplicates go. A failed write (told by the store) leaves every table as it was.
class ForeignDuplicateDeletion
{
public:
    struct Removed
    {
        int deleted = 0;
        QStringList ownParents; // animals whose parent would have become themselves: now "unbekannt"
    };

    explicit ForeignDuplicateDeletion(ObjectDataStore &store);

    Result<Removed> remove(const QStringList &duplicates, const QString &stays);

private:
    ObjectDataStore &m_store;
};
