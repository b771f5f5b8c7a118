/*
 * Writes each parent's colour through the store's stock inside one StoreTransaction, sending the
 * current animal through modStammColor and every other key through modStammColorPlain, then
 * commits with whether the current animal was among them.
 */
#include "ParentColourSave.h"

#include "ObjectDataStore.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

ParentColourSave::ParentColourSave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<bool> ParentColourSave::save(const QList<std::pair<QString, COLOR_>> &parents, const QString &currentId)
{
    StoreTransaction transaction(m_store);
    bool current = false;
    for (const auto &[id, colour] : parents) {
        // An empty currentId matches no parent; each key is trimmed before it is compared, and
        // currentId is compared as it was passed.
        if (!currentId.isEmpty() && id.trimmed() == currentId) {
            m_store.stock().modStammColor(id, colour);
            current = true;
        } else {
            m_store.stock().modStammColorPlain(id, colour);
        }
    }
    return transaction.commit(current);
}
