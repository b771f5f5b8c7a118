#pragma once

#include "COLORDATA_.h"
#include "FREMDTIER_.h"
#include "NOTTIERDATEN_.h"
#include "Result.h"

#include <QString>

class ObjectDataStore;

// A guest or emergency animal as its entry dialog accepted it, with its stay
// and colour, as one store transaction: a failed write (told by the store)
// leaves every table as it was.
class GuestAnimalSave
{
public:
    explicit GuestAnimalSave(ObjectDataStore &store);

    // An empty key adds the animal. Its key; empty when nothing was saved
    // (a new animal the store gave no key, or a failed write).
    Result<QString> save(const QString &key, const FREMDTIER_ &animal, NOTTIERDATEN_ stay, COLORDATA_ colour);

private:
    ObjectDataStore &m_store;
};
