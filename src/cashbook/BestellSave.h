#pragma once

#include "Result.h"

#include <QString>

#include <optional>

class ObjectDataStore;

// What the order of an article keeps on its stock row, as one store
// transaction: the comment and, when the order was corrected, the
// minimum-stock mark. A failed write (told by the store) leaves both as they were.
class BestellSave
{
public:
    explicit BestellSave(ObjectDataStore &store);

    // belowMinimum: the mark to store; none leaves it as it is.
    Result<void> save(const QString &article, const QString &comment, std::optional<bool> belowMinimum);

private:
    ObjectDataStore &m_store;
};
