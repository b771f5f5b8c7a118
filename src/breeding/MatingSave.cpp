/*
 * Writes a mating entry and deletes the foreign-breeding litters it no longer links, all in one
 * store transaction. A new entry gets its ID from the store, and that ID is returned on commit.
 * The litter keys are compared after simplifying the entry's stored litter key.
 */
#include "MatingSave.h"

#include "ForeignLitterDeletion.h"
#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreTransaction.h"
#include "ZUCHTPAAR_.h"

MatingSave::MatingSave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<QString> MatingSave::save(const QString &entryId, const ZUCHTPAAR_ &entry, const QString &originalLitter,
                                 const QStringList &madeLitters)
{
    StoreTransaction transaction(m_store);
    QString id = entryId;
    if (id.isEmpty())
        id = m_store.breeding().addZuchtpaar(entry).simplified();
    else
        m_store.breeding().modZuchtpaar(entry);
    // An empty ID here means the add returned no key. The transaction is then ended as a failure
    // before any litter is touched.
    if (id.isEmpty())
        return transaction.failure(); // told by the store
    // The entry may keep its litter key as stored, with its blank padding.
    const QString kept = entry.wurf.simplified();
    QStringList dropped;
    // A foreign litter the entry had before is dropped when the entry now links another litter or
    // none at all.
    if (originalLitter.startsWith(QLatin1Char('F')) && originalLitter != kept)
        dropped.append(originalLitter);
    for (const QString &made : madeLitters) {
        // Of the litters made for this entry, every one except the kept litter is dropped. For
        // example, made {F1, F2} with F2 kept drops F1.
        if (made != kept)
            dropped.append(made);
    }
    ForeignLitterDeletion(m_store).remove(dropped);
    return transaction.commit(id);
}
