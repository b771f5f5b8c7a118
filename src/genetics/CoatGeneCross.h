#pragma once

#include "LocusClassList.h"

#include <QList>
#include <QStringList>

// The phenotype-class engine of the nine breed loci Ch, Fz, L, Lu, M, Rh, Rx, Sn,
// St: from two breed gene codes, every numeric breed class code the young can
// have ("0 0 1 2 0 2 0 0 2"), with its share, and the share that open alleles
// leave undetermined; codes and open share add up to 1. Every locus but L is
// decided by the pair-code device (0 dominant, 2 recessive); L has the classes
// 0 ("LL", "L-"), 1 ("Ll") and 2 ("ll"). Codes come ordered by Ch, Fz, the L
// classes in order of first occurrence, Lu, M, Rh, Rx, Sn and St, each "0"
// before "2". A code that is not nine tokens of the loci's tables gives no codes
// and no open share.
class CoatGeneCross
{
public:
    CoatGeneCross(const QString &first, const QString &second);

    LocusClassList classesL;
    QStringList resultCodes;
    QList<double> resultShares;
    double openShare = 0;

private:
    void crossL(const QString &first, const QString &second);
};
