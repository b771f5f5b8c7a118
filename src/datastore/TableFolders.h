#pragma once

#include "Result.h"

#include <QString>

// The table files of a folder seen as files, by whatever copies, archives or
// replaces them.
namespace TableFolders {

// Completes the table replacements a kill interrupted in the folder and
// removes what kills left there, so that its files may be copied: each table
// then goes with its own memo file.
Result<void> finishInterruptedIn(const QString &folder);

} // namespace TableFolders
