#include "SexWords.h"

namespace SexWords {

SexKind kind(const QString &word)
{
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return SexKind::Unknown;
    switch (trimmed.at(0).unicode()) {
    case 'w':
    case 'f':
        return SexKind::Female;
    case 'm':
        return SexKind::Male;
    case 'K':
    case 'C':
        return SexKind::Castrate;
    default:
        return SexKind::Unknown;
    }
}

} // namespace SexWords
