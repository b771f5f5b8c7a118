#include "SexWords.h"

namespace SexWords {

QStringList initials(SexKind kind)
{
    switch (kind) {
    case SexKind::Female: return {QStringLiteral("w"), QStringLiteral("f")};
    case SexKind::Male: return {QStringLiteral("m")};
    case SexKind::Castrate: return {QStringLiteral("K"), QStringLiteral("C")};
    case SexKind::Unknown: break;
    }
    return {};
}

SexKind kind(const QString &word)
{
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return SexKind::Unknown;
    const QString first = trimmed.left(1);
    for (SexKind candidate : {SexKind::Female, SexKind::Male, SexKind::Castrate}) {
        if (initials(candidate).contains(first))
            return candidate;
    }
    return SexKind::Unknown;
}

bool same(const QString &a, const QString &b)
{
    const SexKind kindA = kind(a);
    return kindA == kind(b) && (kindA != SexKind::Unknown || a.simplified() == b.simplified());
}

} // namespace SexWords
