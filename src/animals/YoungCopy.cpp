/*
 * Writes a young animal's copy of its stock animal in one transaction on the shared store: the
 * fields and colour in the litter tables, then the colour's skin as the extras row under the
 * young's key.
 */
#include "YoungCopy.h"

#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

bool writeYoungCopy(const QString &young, const JUNGTIER_ &fields, const COLOR_ &colour)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    store.litters().modJungtierFromStamm(young, fields);
    store.litters().modJungtierColor(young, colour);
    STAMMEXTRA_ extra;
    extra.id = young;
    extra.skin = colour.skin;
    store.stock().modStammExtra(extra);
    return transaction.commit();
}
