/*
 * Moves a stock animal or a young to a new cage in one transaction, then puts each listed young
 * back in the old cage.
 */
#include "CageMove.h"

#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

CageMove::CageMove(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> CageMove::move(const QString &key, bool young, const QString &newCage, const QStringList &keptYoung,
                            const QString &oldCage)
{
    StoreTransaction transaction(m_store);
    if (young)
        m_store.litters().setJungtierBecken(key, newCage);
    else
        m_store.stock().setStammField(key, newCage, StammField::Becken);
    // Runs after the move, so a young listed here that is also key ends in oldCage; an empty list
    // changes only the moved row.
    for (const QString &kept : keptYoung)
        m_store.litters().setJungtierBecken(kept, oldCage);
    return transaction.commit();
}
