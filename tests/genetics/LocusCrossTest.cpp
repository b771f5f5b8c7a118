/*
 * Tests LocusCross, which takes two parent tokens, a locus type number and a class number and
 * expands that class of the cross into the young genotypes it holds, each with its share within
 * the class. Every case compares the genotype list in order, each share within 1e-12, and the
 * class number, which is kept as given even when the input is refused. Type numbers outside the
 * table, empty, unknown or broken tokens, a whole code, a token of another locus and a class with
 * no young all expand to nothing.
 */
#include "AlleleOracle.h"
#include "LocusCross.h"

#include <gtest/gtest.h>

// One row of the table: the parents' tokens at one locus type, the class asked for, and the
// expected genotypes with matching shares.
struct ExpansionCase
{
    const char *name;
    int type;
    QString first;
    QString second;
    unsigned int classNumber;
    QStringList genotypes;
    // Shares are relative to the class, so they sum to 1 whenever the class holds any young.
    QList<double> shares;
};

class LocusCrossCase : public ::testing::TestWithParam<ExpansionCase> {};

TEST_P(LocusCrossCase, ExpandsTheClassIntoGenotypes)
{
    const ExpansionCase &c = GetParam();
    const LocusCross cross(c.first, c.second, c.type, c.classNumber);
    EXPECT_EQ(cross.genotypes, c.genotypes);
    ASSERT_EQ(cross.shares.size(), c.shares.size());
    // Shares such as 1/3 are not exact in binary, so they are compared within a tolerance.
    for (qsizetype i = 0; i < c.shares.size(); ++i)
        EXPECT_NEAR(cross.shares.at(i), c.shares.at(i), 1e-12);
    // Checked for every case, including those that expand to nothing.
    EXPECT_EQ(cross.classNumber, c.classNumber);
}

// Twenty "Aa" joined by spaces: a multi-token code that is not a single locus token and must be
// refused.
const QString TwentyTokens = QStringList(20, QStringLiteral("Aa")).join(' ');

// For example, Bb × Bb gives BB, Bb and bb in 1:2:1. Class 0, the dominant allele present, holds
// BB and Bb in 1:2, so the shares are 1/3 and 2/3. Ss × Ss class 2 keeps Ss and ss in 2:1, and
// Rnrn × Rnrn class 0 holds no young at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocusCrossCase,
    ::testing::Values(
        ExpansionCase{"AHeterozygousDominant", 0, "Aa", "aa", 0, {"Aa"}, {1}},
        ExpansionCase{"ARecessive", 0, "Aa", "aa", 2, {"aa"}, {1}},
        ExpansionCase{"AOpenBesideRecessiveLeftOut", 0, "A-", "aa", 0, {"Aa"}, {1}},
        ExpansionCase{"AOpenSuperscriptTurnedToItsRow", 0, "a[r]a", "-a[r]", 1, {"a[r]a[r]", "a[r]a"}, {0.5, 0.5}},
        ExpansionCase{"COneGenotypePerClass", 2, "c[k]c[a]", "c[d]c[r]", 33, {"c[k]c[d]"}, {1}},
        ExpansionCase{"CAlbino", 2, "c[r]c[a]", "c[d]c[a]", 2, {"c[a]c[a]"}, {1}},
        ExpansionCase{"EBothInClass", 3, "e[p]e[p]", "e[p]e", 3, {"e[p]e[p]", "e[p]e"}, {0.5, 0.5}},
        // Counting: the Part's first match gave "p[r]p", a genotype of class 3.
        ExpansionCase{"PRecessiveCounts", 4, "Pp", "p[r]p", 2, {"pp"}, {1}},
        ExpansionCase{"PRedEyedClass", 4, "Pp", "p[r]p", 3, {"p[r]p"}, {1}},
        ExpansionCase{"BDominant", 1, "Bb", "Bb", 0, {"BB", "Bb"}, {1.0 / 3, 2.0 / 3}},
        ExpansionCase{"BOpenBesideRecessiveLeftOut", 1, "Bb", "-b", 2, {"bb"}, {1}},
        ExpansionCase{"RnLethalSelectsNothing", 5, "Rnrn", "Rnrn", 0, {}, {}},
        ExpansionCase{"RnRoanWithOpen", 5, "Rnrn", "--", 3, {"Rn-"}, {1}},
        ExpansionCase{"RnRoan", 5, "Rnrn", "rnrn", 3, {"Rnrn"}, {1}},
        // Counting: the Part's first match gave "Ss" alone and dropped "ss".
        ExpansionCase{"SWhiteCounts", 6, "Ss", "Ss", 2, {"Ss", "ss"}, {2.0 / 3, 1.0 / 3}},
        ExpansionCase{"SSelf", 6, "Ss", "Ss", 0, {"SS"}, {1}},
        // "S-" is class 0 in the class cross, so its expansion holds it too.
        ExpansionCase{"SOpenIsSelf", 6, "S-", "SS", 0, {"SS", "S-"}, {0.5, 0.5}},
        ExpansionCase{"SOpenBesideRecessiveLeftOut", 6, "Ss", "-s", 2, {"Ss", "ss"}, {0.5, 0.5}},
        ExpansionCase{"LOpenIsHomozygous", 7, "Ll", "L-", 0, {"LL", "L-"}, {0.5, 0.5}},
        ExpansionCase{"LHeterozygous", 7, "Ll", "L-", 1, {"Ll"}, {1}},
        // M class 0 is the dominant allele present, as at every two-allele locus.
        ExpansionCase{"MDominant", 9, "Mm", "Mm", 0, {"MM", "Mm"}, {1.0 / 3, 2.0 / 3}},
        ExpansionCase{"MRecessive", 9, "Mm", "Mm", 2, {"mm"}, {1}},
        ExpansionCase{"ChDominantWithOpen", 14, "Chch", "-ch", 0, {"Ch-", "Chch"}, {0.5, 0.5}},
        ExpansionCase{"ChRecessive", 14, "Chch", "-ch", 2, {"chch"}, {1}},
        ExpansionCase{"SnTwoLetterSymbol", 15, "SnSn", "snsn", 0, {"Snsn"}, {1}},
        ExpansionCase{"ClassOutsideTheTable", 0, "Aa", "aa", 7, {}, {}},
        ExpansionCase{"ClassWithoutYoung", 0, "AA", "AA", 2, {}, {}},
        ExpansionCase{"TypeOutsideTheTable", 16, "Aa", "aa", 0, {}, {}},
        ExpansionCase{"NegativeType", -1, "Aa", "aa", 0, {}, {}},
        ExpansionCase{"EmptyToken", 0, "", "Aa", 0, {}, {}},
        ExpansionCase{"UnknownToken", 1, "Q", "Bb", 0, {}, {}},
        ExpansionCase{"BrokenSuperscript", 0, "Aaa[", "aa", 0, {}, {}},
        ExpansionCase{"TwentyTokens", 0, TwentyTokens, "Aa", 0, {}, {}},
        ExpansionCase{"TokenOfAnotherLocus", 14, "Ll", "Chch", 0, {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });
