#pragma once

#include "LocusClassList.h"

#include <QList>
#include <QStringList>

#include <array>

// The phenotype-class engine of the seven colour loci A, B, C, E, P, Rn, S.
//
// Two-parent form: from two colour gene codes, every numeric colour class code
// the young can have ("0 2 44 0 3 2 0"), with its share, and the share that open
// alleles leave undetermined; codes and open share add up to 1. Codes come
// ordered by the A class, then B ("0" before "2"), then C, E, P, Rn and S, each in
// order of first occurrence among its four combinations. A code that is not
// seven tokens of the loci's tables (marks such as "+GV" aside) gives no codes
// and no open share.
//
// One-locus form: from two tokens of one locus (0 A ... 6 S, used as given) and a
// young's genotype, whether that genotype is one of the four the parents give.
class ColorGeneCross
{
public:
    ColorGeneCross(const QString &first, const QString &second);
    ColorGeneCross(const QString &first, const QString &second, const QString &wanted, int locus);

    // Per colour locus (index 0 A ... 6 S) its class list; B's stays empty, as B
    // is decided by the pair-code device.
    std::array<LocusClassList, 7> locusClasses;
    QStringList resultCodes;
    QList<double> resultShares;
    QStringList combinations; // the four genotypes of the locus crossed last (one-locus form)
    QStringList alleles;      // x1, x2, y1, y2 of that locus (one-locus form)
    bool recordFlag = false;
    bool wantedFound = false;
    double openShare = 0;
};
