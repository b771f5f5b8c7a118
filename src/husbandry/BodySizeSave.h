#pragma once

#include "Result.h"

#include <QString>

#include <optional>

class ObjectDataStore;

// The current animal's body size and, when given, its litter strength, in one
// transaction. A failed write (told by the store) leaves both as they were.
class BodySizeSave
{
public:
    explicit BodySizeSave(ObjectDataStore &store);

    // strength: none when the strength is not to be written.
    Result<void> save(const QString &animal, const QString &size, const std::optional<QString> &strength);

private:
    ObjectDataStore &m_store;
};
