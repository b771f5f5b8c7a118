#pragma once

#include <QString>

// The program's temporary folder is emptied when the program ends.
namespace TempFolder {

// Removes the regular files directly inside the folder. Refuses an empty or
// relative path; follows no symbolic link and leaves sub-folders alone.
// Returns the number of files removed, -1 when the path was refused.
int empty(const QString &folder);

} // namespace TempFolder
