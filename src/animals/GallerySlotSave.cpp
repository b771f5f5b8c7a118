/*
 * Writes a gallery slot's picture and caption and, according to the Main choice, sets, clears or
 * keeps the stock's main picture, all inside one store transaction whose commit result is
 * returned.
 */
#include "GallerySlotSave.h"

#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

GallerySlotSave::GallerySlotSave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> GallerySlotSave::save(const QString &path, const QString &caption, int row, int slot, Main main)
{
    StoreTransaction transaction(m_store);
    m_store.husbandry().setCurrentStammPhoto(path, caption, row, slot);
    if (main == Main::Becomes)
        m_store.stock().setCurrentStammPix(row, slot);
    else if (main == Main::Ends)
        m_store.stock().setCurrentStammPix(-1, -1);
    return transaction.commit();
}
