#pragma once

#include "Result.h"

#include <QString>

// A file's bytes and modification time in a new file, left to the system to
// write out: for copies that their caller checks, syncs or throws away.
class FileCopy
{
public:
    // The target is created or emptied; a failed copy may leave part of it.
    static Result<void> withTime(const QString &from, const QString &to);
    // Byte for byte; false when either cannot be read.
    static bool sameContent(const QString &a, const QString &b);
};
