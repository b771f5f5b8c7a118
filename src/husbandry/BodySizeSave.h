#pragma once

#include <QString>

#include <optional>

// The current animal's body size and, when given, its litter strength, in one
// transaction. A failed write (told by the store) leaves both as they were.
class BodySizeSave
{
public:
    // strength: none when the strength is not to be written.
    static bool run(const QString &animal, const QString &size, const std::optional<QString> &strength);
};
