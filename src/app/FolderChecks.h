#pragma once

#include <QString>

class AppPaths;

// The folders the program needs, checked in order at start: each is created
// when missing; a folder that cannot be created is reported.
namespace FolderChecks {

// The words that name the backup folder in the warning.
QString backupWords();

// False when the picture folder is missing and cannot be created: the start stops.
bool run(const AppPaths &paths);

// The warning for a folder that is missing and cannot be created.
void warnUncreatable(const QString &folder, const QString &words);

} // namespace FolderChecks
