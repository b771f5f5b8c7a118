#pragma once

#include "Result.h"
#include "Types.h"

#include <QList>
#include <QString>

namespace xbase {

// Reads only the tag definitions (names, key expressions, unique flags) from a
// compound index file, in the order of their headers in the file. The keys are
// never read: tags are rebuilt from the table. Every page is bounds-checked and
// the directory walk is depth-limited, so a damaged file gives an error.
class CdxTagReader
{
public:
    static Result<QList<TagSpec>> read(const QString &path);
};

} // namespace xbase
