#pragma once

#include "COLOR_.h"
#include "JUNGTIER_.h"

#include <QString>

// A young animal that became a stock animal keeps a copy of it: the fields
// that are set, the colour, and the hairless loci as extras under the young's key.
// The three rows are written whole or not at all (a failure is told by the store); false then.
bool writeYoungCopy(const QString &young, const JUNGTIER_ &fields, const COLOR_ &colour);
