/*
 * Saves a guest animal together with its stay and colour rows inside one StoreTransaction. An
 * empty key adds all three rows under the ID the store hands out. Any other key modifies them in
 * place. The commit returns the ID.
 */
#include "GuestAnimalSave.h"

#include "ObjectDataStore.h"
#include "StoreForeign.h"
#include "StoreTransaction.h"

GuestAnimalSave::GuestAnimalSave(ObjectDataStore &store) : m_store(store) {}

Result<QString> GuestAnimalSave::save(const QString &key, const FREMDTIER_ &animal, NOTTIERDATEN_ stay, COLORDATA_ colour)
{
    StoreTransaction transaction(m_store);
    // Only a new ID is trimmed. An existing key is used exactly as passed.
    const QString id = key.isEmpty() ? m_store.foreign().addNottier(animal).trimmed() : key;
    if (id.isEmpty()) {
        // The store gave no ID, so the transaction ends as a failure.
        return transaction.failure(); // told by the store
    }
    stay.id = id;
    colour.id = id;
    if (key.isEmpty()) {
        m_store.foreign().addNottierDaten(stay);
        m_store.foreign().addNottierColor(id, colour);
    } else {
        m_store.foreign().modNottier(id, animal);
        m_store.foreign().modNottierDaten(id, stay);
        m_store.foreign().modNottierColor(id, colour);
    }
    return transaction.commit(id);
}
