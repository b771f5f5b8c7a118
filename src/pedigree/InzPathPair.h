#pragma once

#include <QString>

// One pair of paths that join the parents of an offspring in a common
// ancestor, with its full share of the inbreeding coefficient. Paths are
// letters "m" (mother) and "v" (father); the dam's path starts with "m", the
// sire's with "v".
struct InzPathPair
{
    QString ancestor;
    QString damPath;
    QString sirePath;
    double coefficient = 0;

    bool operator==(const InzPathPair &) const = default;
};
