#pragma once

#include "OriginLimits.h"

// The widths of the origin table's columns, which an imported breeder is cut to.
namespace OriginColumns {

OriginLimits limits();

} // namespace OriginColumns
