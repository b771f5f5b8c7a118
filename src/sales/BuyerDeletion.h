#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Deletes a buyer with its long texts, as one store transaction: a failed
// write (told by the store) leaves every table as it was.
class BuyerDeletion
{
public:
    explicit BuyerDeletion(ObjectDataStore &store);

    // False when the buyer was not deleted: not found, or a write failed (told by the store).
    Result<void> remove(const QString &id);

private:
    ObjectDataStore &m_store;
};
