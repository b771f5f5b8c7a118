#pragma once

// The pair-code device of the two-allele loci, whose six rows are XX, Xx, xx,
// X-, -x and "--". Row i has the pair code 0, 1, 7, 10, 21 or 50; no two
// unordered pairs of rows share a sum, so the sum alone gives the shares of the
// young. They equal the cross of the four allele pairs, each weighing 0.25: the
// dominant allele present is dominant, two recessive alleles are recessive,
// anything else (an open allele beside a recessive one) is undeterminable.
struct PairShares
{
    double dominant = 0;
    double recessive = 0;
    double open = 0;
};

// The pair code of a row index; -1 for an index outside 0 to 5.
int pairCode(int row);

// The shares of two rows' young; all 0 when either index lies outside 0 to 5.
PairShares pairClassShares(int first, int second);
