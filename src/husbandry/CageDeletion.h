#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Deletes a cage in one transaction: its row, and the cage of the stock animals
// and young kept in it, so that none lives in a cage that is gone. A failed
// write (told by the store) leaves every table as it was.
class CageDeletion
{
public:
    struct Removed
    {
        bool found = false;         // the cage's row was there
        bool youngReturned = false; // young kept in it went back to their mothers
    };

    explicit CageDeletion(ObjectDataStore &store);

    Result<Removed> remove(const QString &cageId);

private:
    ObjectDataStore &m_store;
};
