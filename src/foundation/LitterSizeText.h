#pragma once

#include <QString>

// The litter size in the form chosen by settings key 161, e.g. "5 (4,1,3)" or,
// without the total, "4,1,3"; the empty text for an unknown form.
QString litterSizeText(bool withTotal, int total, int males, int females, int stillbornMales,
                       int stillbornFemales, int stillbornUnknown);
