#pragma once

#include <QString>

// A slot of the current animal's gallery: its picture and caption, and whether
// it is the main picture, written in one transaction. A failed write (told by
// the store) leaves every table as it was.
class GallerySlotSave
{
public:
    enum class Main { Unchanged, Becomes, Ends };
    static bool run(const QString &path, const QString &caption, int row, int slot, Main main);
};
