/*
 * Makes the same writes as writeYoungCopy, but on a given store and with the colour optional,
 * inside one transaction whose commit result is returned.
 */
#include "YoungCopySave.h"

#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

YoungCopySave::YoungCopySave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> YoungCopySave::save(const QString &young, const JUNGTIER_ &fields, const std::optional<COLOR_> &colour)
{
    StoreTransaction transaction(m_store);
    m_store.litters().modJungtierFromStamm(young, fields);
    // Without a colour only the young's fields are written; its colour and extras row are left as
    // they are.
    if (colour) {
        m_store.litters().modJungtierColor(young, *colour);
        STAMMEXTRA_ extra;
        extra.id = young;
        extra.skin = colour->skin;
        m_store.stock().modStammExtra(extra);
    }
    return transaction.commit();
}
