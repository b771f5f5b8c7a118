#include "ForeignDuplicateDeletion.h"

#include "ObjectDataStore.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreTransaction.h"
#include "WriteCheck.h"

ForeignDuplicateDeletion::ForeignDuplicateDeletion(ObjectDataStore &store) : m_store(store) {}

ForeignDuplicateDeletion::Result ForeignDuplicateDeletion::remove(const QStringList &duplicates, const QString &stays)
{
    StoreTransaction transaction(m_store);
    const WriteCheck check(m_store);
    Result result;
    for (const QString &key : duplicates) {
        if (key.isEmpty())
            continue;
        for (const QString &cut : m_store.pedigree().redirectTierKey(key, stays))
            if (!result.ownParents.contains(cut))
                result.ownParents.append(cut);
        if (!check.ok())
            return {};
        m_store.foreign().delFremdtier(key);
        if (!check.ok())
            return {};
        ++result.deleted;
    }
    result.ok = transaction.commit();
    return result.ok ? result : Result{};
}
