#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Puts the store's current stock animal into the cage of a designation, as one
// store transaction: a cage of that designation is added when there is none,
// and an empty designation takes the animal out of its cage. A failed write
// (told by the store) leaves every table as it was.
class StockCageMove
{
public:
    struct Moved
    {
        QString cageId;     // empty: no cage
        bool added = false; // the cage was added for the designation
    };

    explicit StockCageMove(ObjectDataStore &store);

    Result<Moved> move(const QString &designation);

private:
    ObjectDataStore &m_store;
};
