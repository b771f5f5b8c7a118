/*
 * Saves a foreign-bred animal in a single store transaction, adding it under a key the store gives
 * or changing the one with the given key, together with its dates, colour and hairless loci row.
 */
#include "ForeignAnimalSave.h"

#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

ForeignAnimalSave::ForeignAnimalSave(ObjectDataStore &store) : m_store(store) {}

Result<QString> ForeignAnimalSave::save(const QString &key, FREMDTIER_ animal, FREMDTIERDATEN_ dates, const COLOR_ &colour,
                                        const QString &skin)
{
    StoreTransaction transaction(m_store);
    // A new animal takes the trimmed key the store returns; an existing key is used as given.
    const QString id = key.isEmpty() ? m_store.foreign().addFremdtier(animal).trimmed() : key;
    if (id.isEmpty()) {
        // An empty id means nothing was added, so the transaction is ended as a failure before any
        // dependent row is written.
        return transaction.failure(); // told by the store
    }
    // The copies taken by value get the id, so the dates and the change calls name the same
    // animal.
    animal.id = id;
    dates.id = id;
    if (key.isEmpty()) {
        m_store.foreign().addFremdtierDaten(dates);
        m_store.foreign().addFremdtierColor(id, colour);
    } else {
        m_store.foreign().modFremdtier(id, animal);
        m_store.foreign().modFremdtierDaten(id, dates);
        m_store.foreign().modFremdtierColor(id, colour);
    }
    // A stored animal whose hairless loci read as given has no extra row to write (and none to add).
    if (key.isEmpty() || m_store.stock().getStammExtra(id).skin != skin) {
        STAMMEXTRA_ extra;
        extra.id = id;
        extra.skin = skin;
        m_store.stock().modStammExtra(extra);
    }
    // Commits the writes and returns the animal's id as the result.
    return transaction.commit(id);
}
