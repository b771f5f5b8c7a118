#pragma once

#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "Result.h"

#include <QString>

class ObjectDataStore;

// A foreign-bred animal as its entry dialog accepted it, with its dates, colour
// and hairless loci, as one store transaction: a failed write (told by the
// store) leaves every table as it was.
class ForeignAnimalSave
{
public:
    // An animal as its entry dialog accepted it, for an operation that writes
    // it with rows of its own.
    struct Entry
    {
        FREMDTIER_ animal;
        FREMDTIERDATEN_ dates;
        COLOR_ colour;
        QString skin;
    };

    explicit ForeignAnimalSave(ObjectDataStore &store);

    // An empty key adds the animal. Its key; empty when nothing was saved
    // (a new animal the store gave no key, or a failed write).
    Result<QString> save(const QString &key, FREMDTIER_ animal, FREMDTIERDATEN_ dates, const COLOR_ &colour,
                         const QString &skin);

private:
    ObjectDataStore &m_store;
};
