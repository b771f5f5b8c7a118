#pragma once

#include "COLOR_.h"
#include "Result.h"

#include <QString>

#include <optional>

class ObjectDataStore;
struct JUNGTIER_;

// A young animal that became a stock animal keeps a copy of it: the fields
// that are set, the colour when given, and the hairless loci with it as extras
// under the young's key. The three rows are written in one store transaction (within a save of
// the stock animal, as part of it).
class YoungCopySave
{
public:
    explicit YoungCopySave(ObjectDataStore &store);

    // False when a write failed (told by the store).
    Result<void> save(const QString &young, const JUNGTIER_ &fields, const std::optional<COLOR_> &colour);

private:
    ObjectDataStore &m_store;
};
