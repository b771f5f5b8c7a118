#include "YoungCopy.h"

#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "StoreTransaction.h"

bool writeYoungCopy(const QString &young, const JUNGTIER_ &fields, const COLOR_ &colour)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    store.modJungtierFromStamm(young, fields);
    store.modJungtierColor(young, colour);
    STAMMEXTRA_ extra;
    extra.id = young;
    extra.skin = colour.skin;
    store.modStammExtra(extra);
    return transaction.commit();
}
