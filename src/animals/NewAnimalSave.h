#pragma once

#include "COLOR_.h"
#include "HERKUNFT_.h"
#include "Result.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"

#include <QString>

#include <optional>

class ObjectDataStore;

// Stores a stock animal entered in the base-data dialog with its origin,
// extras, purchase record and, for a young of an own litter, the young's copy,
// its parents and remark, as one store transaction: a failed write (told by the
// store) leaves every table as it was.
class NewAnimalSave
{
public:
    struct Input
    {
        STAMMTIER_ animal;           // the origin is set from originId when designation is given
        COLOR_ colour;
        STAMMEXTRA_ extra;           // skin and chip; the ID follows the new animal
        QString designation;         // the origin's, empty for none
        QString originId;            // the origin's ID when it is stored already
        std::optional<HERKUNFT_> newOrigin;  // an origin stored by its designation with the animal
        std::optional<HERKUNFT_> kennelName; // the kennel name an origin takes
        bool bought = false;         // a purchase record from the origin
        QString young;               // the young it was, empty for none
    };

    explicit NewAnimalSave(ObjectDataStore &store);

    // The new animal's ID, empty when a write failed.
    Result<QString> create(Input input);

private:
    void linkYoung(const QString &young, const QString &id);

    ObjectDataStore &m_store;
};
