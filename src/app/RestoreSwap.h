#pragma once

#include "Result.h"

#include <QString>

// Puts restored tables in place of the current ones. The current files of each
// table that comes in (dbf, cdx, fpt, any case) first move into keepFolder,
// then the incoming files move into the data folder; on any failure every move
// is undone, so the data folder holds either the old tables or the new ones.
// Tables the incoming folder does not hold stay as they are.
Result<void> swapInTables(const QString &dataFolder, const QString &incoming, const QString &keepFolder);
