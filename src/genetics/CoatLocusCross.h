#pragma once

#include <QStringList>

// From two tokens of one breed locus (0 Ch, 1 Fz, 2 L, 3 Lu, 4 M, 5 Rh, 6 Rx,
// 7 Sn, 8 St; used as given) and a young's genotype, whether that genotype is one
// of the four the parents give. The combinations are written as the vocabulary
// writes them ("-ch", never "ch-"). Any other locus number, or a token whose
// alleles the locus does not know, computes nothing.
class CoatLocusCross
{
public:
    CoatLocusCross(const QString &first, const QString &second, const QString &wanted, int locus);

    QStringList combinations;
    bool wantedFound = false;
};
