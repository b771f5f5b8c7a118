#pragma once

// Internal to the data store: the three picture slots of a row of npho.dbf.

#include "StoreColumns.h"

#include <array>

namespace photoslots {

// The picture memo (P1 to P3) and caption (T1 to T3) of a slot; nullptr for another slot.
inline const QString *pictureColumn(int slot)
{
    static const std::array<const QString *, 3> columns{&col::P1, &col::P2, &col::P3};
    return slot >= 0 && slot < 3 ? columns[size_t(slot)] : nullptr;
}

inline const QString *captionColumn(int slot)
{
    static const std::array<const QString *, 3> columns{&col::T1, &col::T2, &col::T3};
    return slot >= 0 && slot < 3 ? columns[size_t(slot)] : nullptr;
}

} // namespace photoslots
