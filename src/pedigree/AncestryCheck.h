#pragma once

#include <QString>

// Whether a parent link would close a circle in the pedigree.
class AncestryCheck
{
public:
    // True when `candidate` is `child` itself or one of its descendants, that
    // is when `child` is among the ancestors of `candidate`.
    static bool isSelfOrDescendant(const QString &candidate, const QString &child);

    // The most animals one check reads.
    static constexpr int MaxVisited = 100000;
};
