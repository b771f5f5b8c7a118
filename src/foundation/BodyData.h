#pragma once

// The body data typed on the entry wizard's details page and on the condition
// page follow one rule.
namespace BodyData {
// Body size in whole millimetres.
inline constexpr int MaxSizeMm = 2000;
// Birth weight in whole grams.
inline constexpr int MaxBirthWeightG = 4000;
// A litter strength typed by hand, such as "5(3,1,1)".
inline constexpr int StrengthLength = 12;
} // namespace BodyData
