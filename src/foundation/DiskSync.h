#pragma once

#include "Result.h"

#include <QString>

// Brings a file, or a folder's list of names after a rename, to the disk, so that
// a power cut cannot take back what a backup or a restore has reported as done.
class DiskSync
{
public:
    static Result<void> file(const QString &path);
    static Result<void> folderOf(const QString &path); // the folder that holds path; "folder/." that folder

    // Every flush of the program asks here first. Tests turn it off: a killed
    // process keeps its writes in the page cache, so only a power cut could tell,
    // and the flushes were half of what the tests cost.
    static void setEnabled(bool enabled);
    static bool enabled();
};
