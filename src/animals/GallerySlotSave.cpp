#include "GallerySlotSave.h"

#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

bool GallerySlotSave::run(const QString &path, const QString &caption, int row, int slot, Main main)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    store.husbandry().setCurrentStammPhoto(path, caption, row, slot);
    if (main == Main::Becomes)
        store.stock().setCurrentStammPix(row, slot);
    else if (main == Main::Ends)
        store.stock().setCurrentStammPix(-1, -1);
    return transaction.commit();
}
