#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// A slot of the current animal's gallery: its picture and caption, and whether
// it is the main picture, written in one transaction. A failed write (told by
// the store) leaves every table as it was.
class GallerySlotSave
{
public:
    enum class Main { Unchanged, Becomes, Ends };

    explicit GallerySlotSave(ObjectDataStore &store);

    Result<void> save(const QString &path, const QString &caption, int row, int slot, Main main);

private:
    ObjectDataStore &m_store;
};
