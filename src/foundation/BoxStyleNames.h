#pragma once

#include <QString>

#include <array>

// The fixed name tables of the design dialogs, shown as they stand (never
// translated). The index of a pattern or a line is the Qt brush or pen style
// of the same number, as the design stores keep it.
extern const std::array<QString, 15> brushPatternNames;
extern const std::array<QString, 6> penStyleNames;
// The breeder block's address lines, in the order of its "&"-joined flags.
extern const std::array<QString, 6> addressFieldNames;
