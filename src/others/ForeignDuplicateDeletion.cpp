/*
 * Removes foreign duplicates in one store transaction. For each non-empty key, redirectTierKey
 * points its rows at the staying animal and answers keys, which are gathered into ownParents with
 * no key listed twice. The duplicate is then deleted and counted, and commit answers the tally.
 */
#include "ForeignDuplicateDeletion.h"

#include "ObjectDataStore.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreTransaction.h"

ForeignDuplicateDeletion::ForeignDuplicateDeletion(ObjectDataStore &store) : m_store(store) {}

Result<ForeignDuplicateDeletion::Removed> ForeignDuplicateDeletion::remove(const QStringList &duplicates,
                                                                           const QString &stays)
{
    StoreTransaction transaction(m_store);
    Removed result;
    for (const QString &key : duplicates) {
        // Empty entries are skipped and not counted in deleted.
        if (key.isEmpty())
            continue;
        for (const QString &cut : m_store.pedigree().redirectTierKey(key, stays))
            if (!result.ownParents.contains(cut))
                result.ownParents.append(cut);
        m_store.foreign().delFremdtier(key);
        ++result.deleted;
    }
    return transaction.commit(result);
}
