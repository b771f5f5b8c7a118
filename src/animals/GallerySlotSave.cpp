#include "GallerySlotSave.h"

#include "ObjectDataStore.h"
#include "StoreTransaction.h"

bool GallerySlotSave::run(const QString &path, const QString &caption, int row, int slot, Main main)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    store.setCurrentStammPhoto(path, caption, row, slot);
    if (main == Main::Becomes)
        store.setCurrentStammPix(row, slot);
    else if (main == Main::Ends)
        store.setCurrentStammPix(-1, -1);
    return transaction.commit();
}
