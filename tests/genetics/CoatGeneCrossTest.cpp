/*
 * Tests CoatGeneCross, which crosses two nine-locus breed codes into codes of class numbers with
 * shares, plus a separate open share for young whose class open alleles leave undeterminable.
 * Table cases pin exact outputs, including malformed codes that give no codes and an open share of
 * 0. The fully heterozygous pair and 2000 random pairs check that the shares plus the open share
 * sum to 1. CoatLocusCross takes a locus index, lists the four allele combinations as rows and
 * tells whether the wanted row is among them.
 */
#include "AlleleOracle.h"
#include "CoatGeneCross.h"
#include "CoatLocusCross.h"
#include "GenotypeTables.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr double CoatTolerance = 1e-12;

// Parents that differ only at the loci listed, every other locus homozygous dominant.
QString breedCode(const QMap<Locus, QString> &tokens)
{
    // Each locus missing from tokens gets its symbol written twice, in BreedLoci order, so a case
    // names only the locus it varies; an L token lands in the third field.
    QStringList code;
    for (const Locus locus : BreedLoci)
        code.append(tokens.value(locus, locusSymbol(locus) + locusSymbol(locus)));
    return code.join(' ');
}

} // namespace

struct CoatCase
{
    const char *name;
    QString first;
    QString second;
    QStringList codes;
    QList<double> shares;
    double open;
};

class CoatCross : public ::testing::TestWithParam<CoatCase> {};

TEST_P(CoatCross, GivesTheCodesInOrderWithTheirShares)
{
    const CoatCase &c = GetParam();
    const CoatGeneCross cross(c.first, c.second);
    EXPECT_EQ(cross.resultCodes, c.codes);
    // Sizes are asserted first so that at() in the loop stays in range.
    ASSERT_EQ(cross.resultShares.size(), c.shares.size());
    for (qsizetype i = 0; i < c.shares.size(); ++i)
        EXPECT_NEAR(cross.resultShares.at(i), c.shares.at(i), CoatTolerance) << i;
    EXPECT_NEAR(cross.openShare, c.open, CoatTolerance);
}

// Ll x Ll gives LL, Ll, lL and ll, so classes 0, 1 and 2 at 1/4, 1/2 and 1/4. L- x ll gives Ll,
// class 1, and the open -l, at 1/2 each. In -ch x -ch, the young --, -ch and ch- are open, leaving
// only chch, class 2, at 1/4. Empty, unknown, eight-token, twenty-token and colour codes yield no
// codes and open share 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoatCross,
    ::testing::Values(
        CoatCase{"SingleCode", "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst", "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst",
                 {"0 0 0 2 0 2 0 0 2"}, {1}, 0},
        CoatCase{"LThreeClasses", breedCode({{Locus::L, "Ll"}}), breedCode({{Locus::L, "Ll"}}),
                 {"0 0 0 0 0 0 0 0 0", "0 0 1 0 0 0 0 0 0", "0 0 2 0 0 0 0 0 0"}, {0.25, 0.5, 0.25}, 0},
        CoatCase{"LOpenWithRecessive", breedCode({{Locus::L, "L-"}}), breedCode({{Locus::L, "ll"}}),
                 {"0 0 1 0 0 0 0 0 0"}, {0.5}, 0.5},
        CoatCase{"LOpenWithDominant", breedCode({{Locus::L, "--"}}), breedCode({}), {"0 0 0 0 0 0 0 0 0"}, {1}, 0},
        CoatCase{"ChHalfAndHalf", breedCode({{Locus::Ch, "Chch"}}), breedCode({{Locus::Ch, "chch"}}),
                 {"0 0 0 0 0 0 0 0 0", "2 0 0 0 0 0 0 0 0"}, {0.5, 0.5}, 0},
        CoatCase{"ChBothOpen", breedCode({{Locus::Ch, "-ch"}}), breedCode({{Locus::Ch, "-ch"}}),
                 {"2 0 0 0 0 0 0 0 0"}, {0.25}, 0.75},
        CoatCase{"MTwoAllele", breedCode({{Locus::M, "Mm"}}), breedCode({{Locus::M, "Mm"}}),
                 {"0 0 0 0 0 0 0 0 0", "0 0 0 0 2 0 0 0 0"}, {0.75, 0.25}, 0},
        CoatCase{"StLastWithoutBlank", breedCode({{Locus::St, "Stst"}}), breedCode({{Locus::St, "-st"}}),
                 {"0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 2"}, {0.5, 0.25}, 0.25},
        CoatCase{"EmptyCode", "", breedCode({}), {}, {}, 0},
        CoatCase{"UnknownToken", breedCode({{Locus::Rx, "Q"}}), breedCode({}), {}, {}, 0},
        CoatCase{"EightTokens", "ChCh FzFz LL LuLu MM RhRh RxRx SnSn", breedCode({}), {}, {}, 0},
        CoatCase{"TwentyTokens", breedCode({}) + " " + breedCode({}) + " LL LL", breedCode({}), {}, {}, 0},
        CoatCase{"ColourCode", "AA BB CC EE PP rnrn SS", breedCode({}), {}, {}, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CoatGeneCross, WorstCasePairSumsToOne)
{
    const QString parent = QStringLiteral("Chch Fzfz Ll Lulu Mm Rhrh Rxrx Snsn Stst");
    const CoatGeneCross cross(parent, parent);
    // Every locus is heterozygous without an open allele: L gives three classes and the other
    // eight give two each, so 3 * 2^8 = 768 codes.
    EXPECT_EQ(cross.resultCodes.size(), 3 * 256);
    double total = cross.openShare;
    for (const double share : cross.resultShares)
        total += share;
    EXPECT_NEAR(total, 1, CoatTolerance);
    EXPECT_EQ(cross.classesL.classTexts, (QStringList{"0", "1", "2"}));
}

TEST(CoatGeneCross, EveryResultOfRandomParentsSumsToOne)
{
    // A fixed seed keeps the 2000 random pairs the same on every run. ASSERT stops at the first
    // pair whose total misses 1 and prints both codes.
    std::mt19937 random(47);
    auto code = [&] {
        QStringList tokens;
        for (const Locus locus : BreedLoci) {
            const QStringList &rows = GenotypeTables::instance().genotypes(locus);
            tokens.append(rows.at(std::uniform_int_distribution<qsizetype>(0, rows.size() - 1)(random)));
        }
        return tokens.join(' ');
    };
    for (int i = 0; i < 2000; ++i) {
        const QString first = code();
        const QString second = code();
        const CoatGeneCross cross(first, second);
        double total = cross.openShare;
        for (const double share : cross.resultShares)
            total += share;
        ASSERT_NEAR(total, 1, CoatTolerance) << first.toStdString() << " x " << second.toStdString();
    }
}

struct CoatLocusCase
{
    const char *name;
    // This is the position among the nine breed loci as the cases use it: 2 for L, 4 for M and 8
    // for St, while 9 and -1 lie outside.
    int locus;
    QString first;
    QString second;
    QString wanted;
    QStringList combinations;
    bool found;
};

class CoatOneLocus : public ::testing::TestWithParam<CoatLocusCase> {};

TEST_P(CoatOneLocus, TellsWhetherTheParentsGiveTheGenotype)
{
    const CoatLocusCase &c = GetParam();
    const CoatLocusCross cross(c.first, c.second, c.wanted, c.locus);
    EXPECT_EQ(cross.combinations, c.combinations);
    EXPECT_EQ(cross.wantedFound, c.found);
}

// Combinations follow x1y1, x1y2, x2y1, x2y2, each written as its row. For example, Chch x Ch-
// gives ChCh, Ch-, chCh as Chch, and ch- as -ch. Out-of-range loci, empty tokens and a token of
// another locus give no combinations and no match.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoatOneLocus,
    ::testing::Values(
        CoatLocusCase{"OpenYoungFound", 0, "Chch", "Ch-", "-ch", {"ChCh", "Ch-", "Chch", "-ch"}, true},
        CoatLocusCase{"RecessiveNotGiven", 0, "Chch", "Ch-", "chch", {"ChCh", "Ch-", "Chch", "-ch"}, false},
        // Written as the vocabulary writes it, the open young of these parents is no conflict.
        CoatLocusCase{"OpenParentGivesOpenYoung", 0, "-ch", "chch", "-ch", {"-ch", "-ch", "chch", "chch"}, true},
        CoatLocusCase{"OpenParentGivesRecessive", 0, "-ch", "chch", "chch", {"-ch", "-ch", "chch", "chch"}, true},
        CoatLocusCase{"OneLetterLocus", 2, "Ll", "-l", "-l", {"L-", "Ll", "-l", "ll"}, true},
        CoatLocusCase{"M", 4, "Mm", "mm", "Mm", {"Mm", "Mm", "mm", "mm"}, true},
        CoatLocusCase{"St", 8, "stst", "St-", "Stst", {"Stst", "-st", "Stst", "-st"}, true},
        CoatLocusCase{"LocusOutside", 9, "Chch", "Chch", "Chch", {}, false},
        CoatLocusCase{"NegativeLocus", -1, "Chch", "Chch", "Chch", {}, false},
        CoatLocusCase{"EmptyTokens", 0, "", "", "", {}, false},
        CoatLocusCase{"TokenOfAnotherLocus", 0, "Ll", "Chch", "Chch", {}, false}),
    [](const auto &info) { return std::string(info.param.name); });
