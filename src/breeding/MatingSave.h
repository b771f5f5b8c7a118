#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

class ObjectDataStore;
struct ZUCHTPAAR_;

// Stores a mating entry with the litters in foreign breeding it no longer
// links, as one store transaction: a failed write (told by the store) leaves
// every table as it was. A litter in foreign breeding belongs to its entry
// alone, so the one the entry had and those made for it but not kept go.
class MatingSave
{
public:
    explicit MatingSave(ObjectDataStore &store);

    // entryId: empty for a new entry. The entry's ID, empty when a write failed.
    Result<QString> save(const QString &entryId, const ZUCHTPAAR_ &entry, const QString &originalLitter,
                         const QStringList &madeLitters);

private:
    ObjectDataStore &m_store;
};
