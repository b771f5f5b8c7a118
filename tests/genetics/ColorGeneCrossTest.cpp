/*
 * Tests ColorGeneCross in its two forms. Given two seven-locus colour codes, it lists codes of
 * per-locus class numbers with shares and an open share, keeps recordFlag false and leaves
 * combinations empty. Table cases pin exact outputs, while the richest pair and 3000 random pairs
 * check unique codes, positive shares and a total of 1. Given two tokens, a wanted token and a
 * locus index, it records only the combinations, the alleles and that locus's class list, and
 * tells whether the wanted row occurs.
 */
#include "AlleleOracle.h"
#include "ColorGeneCross.h"
#include "GenotypeTables.h"

#include <QSet>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr double ColorTolerance = 1e-12;

// The pair with the most colour classes: three A, two B, four C, three E, three
// P, three Rn and two S classes.
const QString WorstFirst = QStringLiteral("a[r]a Bb c[k]c[a] Ee Pp Rnrn Ss");
// Each locus gives its classes in order of first occurrence among x1y1, x1y2, x2y1, x2y2. For A
// that is a[r]a[t] 1, a[r]a 1, aa[t] 3 and aa 2, so class 1 comes first and class 2 last.
const QString WorstSecond = QStringLiteral("a[t]a Bb c[d]c[r] e[p]e p[r]p Rnrn Ss");

// Gives the total probability of a cross: the listed shares plus the share of undeterminable
// young.
double sum(const QList<double> &shares, double open)
{
    double total = open;
    for (const double share : shares)
        total += share;
    return total;
}

} // namespace

struct ColourCase
{
    const char *name;
    QString first;
    QString second;
    QStringList codes;
    QList<double> shares;
    double open;
};

class ColourCross : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourCross, GivesTheCodesInOrderWithTheirShares)
{
    const ColourCase &c = GetParam();
    const ColorGeneCross cross(c.first, c.second);
    EXPECT_EQ(cross.resultCodes, c.codes);
    ASSERT_EQ(cross.resultShares.size(), c.shares.size());
    for (qsizetype i = 0; i < c.shares.size(); ++i)
        EXPECT_NEAR(cross.resultShares.at(i), c.shares.at(i), ColorTolerance) << i;
    EXPECT_NEAR(cross.openShare, c.open, ColorTolerance);
    EXPECT_FALSE(cross.recordFlag);
    EXPECT_TRUE(cross.combinations.isEmpty());
}

// Aa x Aa gives class 0 for AA and Aa and class 2 for aa, so 3/4 and 1/4; two such loci give 9/16,
// 3/16, 3/16 and 1/16. Every code holds 2 at Rn, the class of rnrn. -- x bb gives only open young,
// so no codes and open share 1. a[t]a x a[r]a[r] gives class 1 throughout via the higher allele
// a[r]. Rnrn x -- gives Rn-, class 3, beside open rn-. A trailing token after the seven loci and
// extra blanks are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourCross,
    ::testing::Values(
        ColourCase{"SingleCode", "AA BB CC EE PP rnrn SS", "aa bb CC EE PP rnrn SS", {"0 0 0 0 0 2 0"}, {1}, 0},
        ColourCase{"Monohybrid", "Aa BB CC EE PP rnrn SS", "Aa BB CC EE PP rnrn SS",
                   {"0 0 0 0 0 2 0", "2 0 0 0 0 2 0"}, {0.75, 0.25}, 0},
        ColourCase{"DihybridSelfed", "Aa Bb CC EE PP rnrn SS", "Aa Bb CC EE PP rnrn SS",
                   {"0 0 0 0 0 2 0", "0 2 0 0 0 2 0", "2 0 0 0 0 2 0", "2 2 0 0 0 2 0"},
                   {0.5625, 0.1875, 0.1875, 0.0625}, 0},
        ColourCase{"BOpenPair", "AA Bb CC EE PP rnrn SS", "AA -b CC EE PP rnrn SS",
                   {"0 0 0 0 0 2 0", "0 2 0 0 0 2 0"}, {0.5, 0.25}, 0.25},
        ColourCase{"BBothOpenRecessive", "AA -b CC EE PP rnrn SS", "AA -b CC EE PP rnrn SS",
                   {"0 2 0 0 0 2 0"}, {0.25}, 0.75},
        ColourCase{"BOpenWithDominant", "AA -- CC EE PP rnrn SS", "AA BB CC EE PP rnrn SS", {"0 0 0 0 0 2 0"}, {1}, 0},
        ColourCase{"BOpenWithRecessive", "AA -- CC EE PP rnrn SS", "AA bb CC EE PP rnrn SS", {}, {}, 1},
        ColourCase{"AOpenWithRecessive", "A- BB CC EE PP rnrn SS", "aa BB CC EE PP rnrn SS",
                   {"0 0 0 0 0 2 0"}, {0.5}, 0.5},
        ColourCase{"AAgoutiOnly", "a[t]a BB CC EE PP rnrn SS", "a[r]a[r] BB CC EE PP rnrn SS",
                   {"1 0 0 0 0 2 0"}, {1}, 0},
        ColourCase{"SWhiteWholeLitter", "AA BB CC EE PP rnrn SS", "AA BB CC EE PP rnrn ss", {"0 0 0 0 0 2 2"}, {1}, 0},
        ColourCase{"RnRoanWithOpen", "AA BB CC EE PP Rnrn SS", "AA BB CC EE PP -- SS", {"0 0 0 0 0 3 0"}, {0.5}, 0.5},
        ColourCase{"CFourClasses", "AA BB c[k]c[a] EE PP rnrn SS", "AA BB c[d]c[r] EE PP rnrn SS",
                   {"0 0 33 0 0 2 0", "0 0 333 0 0 2 0", "0 0 5555 0 0 2 0", "0 0 44 0 0 2 0"},
                   {0.25, 0.25, 0.25, 0.25}, 0},
        // The earlier row crosses first, whichever parent holds it.
        ColourCase{"CFourClassesTurned", "AA BB c[d]c[r] EE PP rnrn SS", "AA BB c[k]c[a] EE PP rnrn SS",
                   {"0 0 33 0 0 2 0", "0 0 333 0 0 2 0", "0 0 5555 0 0 2 0", "0 0 44 0 0 2 0"},
                   {0.25, 0.25, 0.25, 0.25}, 0},
        ColourCase{"MarkAfterTheLoci", "AA BB CC EE PP rnrn SS +GV", "aa bb CC EE PP rnrn SS", {"0 0 0 0 0 2 0"}, {1},
                   0},
        ColourCase{"ExtraBlanks", "  AA  BB CC EE PP rnrn SS ", "aa bb CC EE PP rnrn SS", {"0 0 0 0 0 2 0"}, {1}, 0},
        ColourCase{"EmptyCode", "", "aa bb CC EE PP rnrn SS", {}, {}, 0},
        ColourCase{"UnknownToken", "Q BB CC EE PP rnrn SS", "aa bb CC EE PP rnrn SS", {}, {}, 0},
        ColourCase{"BrokenSuperscript", "Aaa[ BB CC EE PP rnrn SS", "aa bb CC EE PP rnrn SS", {}, {}, 0},
        ColourCase{"TokenNotWrittenAsItsRow", "aA BB CC EE PP rnrn SS", "aa bb CC EE PP rnrn SS", {}, {}, 0},
        ColourCase{"SixTokens", "AA BB CC EE PP rnrn", "aa bb CC EE PP rnrn SS", {}, {}, 0},
        ColourCase{"TwentyTokens", "AA BB CC EE PP rnrn SS AA BB CC EE PP rnrn SS AA BB CC EE PP rnrn",
                   "aa bb CC EE PP rnrn SS", {}, {}, 0},
        ColourCase{"BreedCode", "ChCh FzFz LL LuLu MM RhRh RxRx SnSn StSt", "aa bb CC EE PP rnrn SS", {}, {}, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ColorGeneCross, WorstCasePairGivesEveryCodeOnceAndSumsToOne)
{
    const ColorGeneCross cross(WorstFirst, WorstSecond);
    // Each combination of classes yields one code: 3 A, 2 B, 4 C, 3 E, 3 P, 3 Rn and 2 S classes
    // make 1296 codes, and with no open allele the open share is 0.
    EXPECT_EQ(cross.resultCodes.size(), 3 * 2 * 4 * 3 * 3 * 3 * 2);
    EXPECT_EQ(QSet<QString>(cross.resultCodes.begin(), cross.resultCodes.end()).size(), cross.resultCodes.size());
    EXPECT_NEAR(sum(cross.resultShares, cross.openShare), 1, ColorTolerance);
    EXPECT_EQ(cross.openShare, 0);
    // The first code takes each locus's first-occurring class and the last code its last. For C,
    // c[k]c[d] gives 33 first and c[a]c[r] gives 44 last, and for Rn, RnRn gives 0 and rnrn gives
    // 2.
    EXPECT_EQ(cross.resultCodes.first(), "1 0 33 0 0 0 0");
    EXPECT_EQ(cross.resultCodes.last(), "2 2 44 2 2 2 2");
    for (const QString &code : cross.resultCodes)
        EXPECT_EQ(code.split(' ').size(), 7) << code.toStdString();
}

TEST(ColorGeneCross, EveryResultOfRandomParentsSumsToOne)
{
    // A fixed seed makes the pairs repeatable; each token is a random row of its locus.
    std::mt19937 random(47);
    auto token = [&](Locus locus) {
        const QStringList &rows = GenotypeTables::instance().genotypes(locus);
        return rows.at(std::uniform_int_distribution<qsizetype>(0, rows.size() - 1)(random));
    };
    auto code = [&] {
        QStringList tokens;
        for (const Locus locus : ColourLoci)
            tokens.append(token(locus));
        return tokens.join(' ');
    };
    for (int i = 0; i < 3000; ++i) {
        const QString first = code();
        const QString second = code();
        const ColorGeneCross cross(first, second);
        ASSERT_NEAR(sum(cross.resultShares, cross.openShare), 1, ColorTolerance)
            << first.toStdString() << " x " << second.toStdString();
        for (const double share : cross.resultShares)
            ASSERT_GT(share, 0);
        ASSERT_EQ(QSet<QString>(cross.resultCodes.begin(), cross.resultCodes.end()).size(), cross.resultCodes.size());
    }
}

struct OneLocusCase
{
    const char *name;
    // This is the index among the seven colour loci as the cases use it: 0 for A, 1 for B, 2 for
    // C, 4 for P, 5 for Rn and 6 for S, while 7 and -1 lie outside.
    int locus;
    QString first;
    QString second;
    QString wanted;
    QStringList combinations;
    bool found;
};

class ColourOneLocus : public ::testing::TestWithParam<OneLocusCase> {};

TEST_P(ColourOneLocus, TellsWhetherTheParentsGiveTheGenotype)
{
    const OneLocusCase &c = GetParam();
    const ColorGeneCross cross(c.first, c.second, c.wanted, c.locus);
    // The one-locus form sets recordFlag and fills combinations but lists no result codes.
    EXPECT_TRUE(cross.recordFlag);
    EXPECT_EQ(cross.combinations, c.combinations);
    EXPECT_EQ(cross.wantedFound, c.found);
    EXPECT_TRUE(cross.resultCodes.isEmpty());
}

// A- x aa gives Aa, Aa, -a and -a, so aa is not found. Rows write the higher allele first:
// c[a]c[a] x Cc[k] turns c[a]C into Cc[a] and keeps c[k]c[a], and -rn x Rnrn turns -Rn into Rn-. A
// locus outside, empty or unknown tokens and an unclosed superscript give no combinations and no
// match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourOneLocus,
    ::testing::Values(
        OneLocusCase{"Found", 0, "Aa", "aa", "aa", {"Aa", "Aa", "aa", "aa"}, true},
        // An open allele beside the recessive may hide "a", but the young's code
        // is then more exact than its parent's: the check asks the breeder.
        OneLocusCase{"OpenParentAsksForTheAllele", 0, "A-", "aa", "aa", {"Aa", "Aa", "-a", "-a"}, false},
        OneLocusCase{"OpenYoungAsItsRowWrites", 0, "a[r]a[t]", "--", "-a[r]", {"-a[r]", "-a[r]", "-a[t]", "-a[t]"},
                     true},
        OneLocusCase{"BOpenRecessive", 1, "Bb", "--", "-b", {"B-", "B-", "-b", "-b"}, true},
        OneLocusCase{"CHighestFirst", 2, "c[a]c[a]", "Cc[k]", "c[k]c[a]", {"Cc[a]", "c[k]c[a]", "Cc[a]", "c[k]c[a]"},
                     true},
        OneLocusCase{"RnOpen", 5, "-rn", "Rnrn", "Rn-", {"Rn-", "-rn", "Rnrn", "rnrn"}, true},
        OneLocusCase{"SNotGiven", 6, "SS", "SS", "Ss", {"SS", "SS", "SS", "SS"}, false},
        OneLocusCase{"LocusOutsideTheColours", 7, "Ll", "Ll", "Ll", {}, false},
        OneLocusCase{"NegativeLocus", -1, "Aa", "aa", "aa", {}, false},
        OneLocusCase{"EmptyTokens", 0, "", "", "", {}, false},
        OneLocusCase{"UnknownToken", 4, "Q", "Pp", "Pp", {}, false},
        OneLocusCase{"BrokenSuperscript", 0, "Aaa[", "aa", "aa", {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ColorGeneCross, OneLocusFormKeepsTheAllelesAndTheClassList)
{
    const ColorGeneCross cross("Aa[t]", "a[t]a", "a[t]a", 0);
    // alleles holds x1, x2, y1 and y2 in that order.
    EXPECT_EQ(cross.alleles, (QStringList{"A", "a[t]", "a[t]", "a"}));
    // Aa[t] x a[t]a gives Aa[t] and Aa, both class 0, then a[t]a[t] and a[t]a, both class 3
    // through the higher allele a[t].
    EXPECT_EQ(cross.locusClasses[0].classTexts, (QStringList{"0", "3"}));
    const ColorGeneCross b("Bb", "bb", "bb", 1);
    EXPECT_TRUE(b.wantedFound);
    EXPECT_TRUE(b.locusClasses[1].classTexts.isEmpty());
}
