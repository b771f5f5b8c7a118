#pragma once

#include "Locus.h"

#include <QStringList>

#include <array>

// The cross of one locus: the four young of two tokens and their classes. The
// alleles x1, x2 of the first token and y1, y2 of the second compose in the
// order (x1, y1), (x1, y2), (x2, y1), (x2, y2), each to its row of the
// vocabulary. A token whose alleles the locus does not know gives an empty list.
struct LocusClassList
{
    static LocusClassList cross(Locus locus, const QString &first, const QString &second);

    bool isEmpty() const { return combinations.isEmpty(); }

    QStringList alleles;      // x1, x2, y1, y2
    QStringList combinations; // the four composed genotypes
    // The distinct class numbers of the combinations as decimal texts, in order
    // of first occurrence ("-1" for undeterminable), and in slot k the share of
    // the k-th; slots without a class hold 0.
    QStringList classTexts;
    QList<int> classes;
    std::array<double, 6> classShares{};
};
