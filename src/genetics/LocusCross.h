#pragma once

#include <QList>
#include <QStringList>

// Expands one class number of one locus into the genotypes the young of two
// parents have there within that class, with each genotype's share of the class.
// The tokens are crossed as given; the four combinations are written as the
// vocabulary writes them, and a combination is in the class when its class
// number (the one the class crosses give it) is the class asked for. The lethal
// roan class (Rn 0) has no young to expand and selects nothing.
//
// Locus types: 0 A, 1 B, 2 C, 3 E, 4 P, 5 Rn, 6 S, 7 L, 8 Rh, 9 M, 10 St, 11 Rx,
// 12 Fz, 13 Lu, 14 Ch, 15 Sn; any other type, a class without genotypes or a
// token whose alleles the locus does not know leaves both lists empty.
class LocusCross
{
public:
    LocusCross(const QString &first, const QString &second, int type, unsigned int wantedClass);

    unsigned int classNumber;
    int qualifyingCount = 0; // combinations in the class: the divisor of the shares
    QStringList genotypes;   // distinct, in order of first occurrence
    QList<double> shares;    // one per genotype; they add up to 1 unless empty
};
