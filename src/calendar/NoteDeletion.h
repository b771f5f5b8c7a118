#pragma once

#include "Result.h"

#include <QString>

class ObjectDataStore;

// Deletes a note of a notebook, as one store transaction: its mark and the
// pack that removes it. A failed write (told by the store) leaves the note as it was.
class NoteDeletion
{
public:
    explicit NoteDeletion(ObjectDataStore &store);

    Result<void> remove(const QString &title, const QString &book);

private:
    ObjectDataStore &m_store;
};
