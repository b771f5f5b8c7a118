/*
 * Checks the inbreeding coefficient, its path pairs and the ancestor statistics against two
 * independent computations on random closed colonies: the builders' tabular method and a
 * brute-force walk over every pedigree position. The walk helpers record, per side, each
 * position's key, each key's summed blood share and the deepest generation reached.
 * expectValidPair retraces a pair's path strings from the dam and the sire and requires both lines
 * to end at the named ancestor without sharing any other animal. A second test uses a full-sib
 * line to show that ancestors beyond twelve generations are treated as unknown.
 */
#include "AhnenCalc.h"
#include "InbreedingCoefficient.h"
#include "PedigreeBuilders.h"
#include "PureInzCalc.h"
#include "PureInzPaths.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The ancestor figures by walking every position, as the definition reads.
struct Positions
{
    // Number of positions on both sides, compared with AhnenCalc::positions(); kept as double so
    // the ancestor-loss division below is done in floating point.
    double total = 0;
    // Keys in visiting order: the parent first, then its mother's line before its father's;
    // repeats stay, one entry per position.
    QStringList damSide, sireSide;
    // Each position at generation g adds 2^-g, so an animal seen once as a parent and once as a
    // grandparent gets 0.5 + 0.25 = 0.75.
    QHash<QString, double> shares;
    // Highest generation reached on each side, from 1 for a parent up to maxGen + 1.
    unsigned damDeepest = 0, sireDeepest = 0;
};

void walk(MemoryPedigree &pedigree, const QString &key, unsigned generation, unsigned last, QStringList &side,
          QHash<QString, double> &shares, unsigned &deepest)
{
    // The position is recorded before the stop test, so generation `last` itself is counted;
    // recursion also ends at an empty, unknown parent.
    side.append(key);
    // ldexp(1, -g) is exactly 2^-g, so the shares stay exact binary fractions and can be compared
    // with DOUBLE_EQ.
    shares[key] += std::ldexp(1.0, -int(generation));
    deepest = std::max(deepest, generation);
    if (generation == last)
        return;
    const ParentSource::Parents parents = pedigree.parents(key);
    for (const QString &parent : {parents.mother, parents.father})
        if (!parent.isEmpty())
            walk(pedigree, parent, generation + 1, last, side, shares, deepest);
}

// Parents are generation 1 and the walk runs through generation maxGen + 1, so maxGen 0 counts
// only the two parents and maxGen 3 reaches generation 4; an empty dam or sire adds no positions.
Positions everyPosition(MemoryPedigree &pedigree, const QString &dam, const QString &sire, unsigned maxGen)
{
    Positions p;
    if (!dam.isEmpty())
        walk(pedigree, dam, 1, maxGen + 1, p.damSide, p.shares, p.damDeepest);
    if (!sire.isEmpty())
        walk(pedigree, sire, 1, maxGen + 1, p.sireSide, p.shares, p.sireDeepest);
    p.total = p.damSide.size() + p.sireSide.size();
    return p;
}

// The path pair leads from each parent to the ancestor and meets only there.
void expectValidPair(MemoryPedigree &pedigree, const InzPathPair &pair, const QString &dam, const QString &sire)
{
    // Steps along the path string from its second character: 'm' moves to the mother, any other
    // character to the father; the returned line holds one key per character, the start included.
    const auto follow = [&](QString key, const QString &path) {
        QStringList line{key};
        for (qsizetype i = 1; i < path.size(); ++i) {
            const ParentSource::Parents parents = pedigree.parents(key);
            key = path[i] == 'm' ? parents.mother : parents.father;
            line.append(key);
        }
        return line;
    };
    const QStringList damLine = follow(dam, pair.damPath);
    const QStringList sireLine = follow(sire, pair.sirePath);
    ASSERT_EQ(damLine.last(), pair.ancestor);
    ASSERT_EQ(sireLine.last(), pair.ancestor);
    // The dam line without its last entry, the ancestor; any sire-line key found here means the
    // two paths cross before the ancestor.
    QSet<QString> met(damLine.begin(), damLine.end() - 1);
    for (const QString &key : sireLine)
        ASSERT_FALSE(met.contains(key)) << pair.damPath.toStdString() << " " << pair.sirePath.toStdString();
}

TEST(RandomPedigreeTest, closedColoniesMatchTheTabularMethodAndThePositionWalk)
{
    // Fixed seed, so the 200 colonies are the same on every run and a failing round number can be
    // replayed.
    QRandomGenerator random(4711);
    int withInbreeding = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        pedigrees::Colony colony = pedigrees::randomColony(random, 2 + random.bounded(5), 2 + random.bounded(11),
                                                           2 + random.bounded(7));
        const QStringList &last = colony.generations.back();
        const QString dam = last[random.bounded(int(last.size()))];
        // About one round in ten mates the dam with herself, one in ten takes the sire from any
        // animal in colony.order, and the rest take him from the last generation like the dam.
        const int kind = random.bounded(10);
        const QString sire = kind == 0 ? dam
                             : kind == 1 ? colony.order[random.bounded(int(colony.order.size()))]
                                         : last[random.bounded(int(last.size()))];

        const InbreedingCoefficient f(colony.pedigree, dam, sire);
        const pedigrees::Tabular tabular(colony);
        const double expected = tabular.f(dam, sire);
        ASSERT_NEAR(f.value(), expected, 1e-12);
        withInbreeding += expected > 0;
        // Every ancestor's own coefficient, which weighs its path pairs.
        for (int i = 0; i < f.graph().size(); ++i) {
            const QString key = f.graph().node(i).key;
            const ParentSource::Parents parents = colony.pedigree.parents(key);
            ASSERT_NEAR(f.of(i), tabular.f(parents.mother, parents.father), 1e-12);
        }

        // The listing stops at 300 pairs; rest() carries the part of the coefficient the listed
        // pairs leave out, so the listed sum plus the rest must equal the full value.
        const PureInzPaths paths(f, 300);
        double sum = 0;
        for (const InzPathPair &pair : paths.pairs()) {
            expectValidPair(colony.pedigree, pair, dam, sire);
            const int ancestor = f.graph().indexOf(pair.ancestor);
            // The ancestor ends both path strings, hence the -1: full siblings through one common
            // parent have two paths of length 2, giving 2^-3 = 0.125, and two common parents give
            // 0.25.
            EXPECT_EQ(pair.coefficient,
                      std::ldexp(1 + f.of(ancestor), -int(pair.damPath.size() + pair.sirePath.size() - 1)));
            sum += pair.coefficient;
        }
        EXPECT_NEAR(sum + paths.rest(), expected, 1e-12);
        if (paths.isComplete()) {
            EXPECT_NEAR(sum, expected, 1e-12);
        }
        EXPECT_LE(paths.pairs().size(), 300);

        for (const unsigned maxGen : {0u, 3u, 5u, 10u, 50u}) {
            SCOPED_TRACE(maxGen);
            const AhnenCalc calc(dam, sire, maxGen, colony.pedigree);
            const Positions walked = everyPosition(colony.pedigree, dam, sire, maxGen);
            ASSERT_EQ(calc.positions(), walked.total);
            QStringList distinct;
            // Sire side first, keeping the first appearance of each key; distinctKeys() must match
            // this order exactly.
            for (const QString &key : walked.sireSide + walked.damSide)
                if (!distinct.contains(key))
                    distinct.append(key);
            ASSERT_EQ(calc.distinctKeys(), distinct);
            // Ancestor loss in percent: 4 distinct animals in 6 positions gives 100 - 4/6 * 100 ≈
            // 33.3.
            EXPECT_DOUBLE_EQ(calc.ancestorLoss(), 100 - double(distinct.size()) / walked.total * 100);
            for (const QString &key : distinct)
                ASSERT_DOUBLE_EQ(calc.bloodShare(key), walked.shares.value(key)) << key.toStdString();
            // The walk can reach maxGen + 1, so its depth is capped at maxGen before comparing.
            EXPECT_EQ(calc.damDepth(), std::min(walked.damDeepest, maxGen));
            EXPECT_EQ(calc.sireDepth(), std::min(walked.sireDeepest, maxGen));
        }
    }
    // More than half of the 200 rounds must have a positive coefficient, so the comparisons are
    // not passing on outbred cases alone.
    EXPECT_GT(withInbreeding, 100);
}

TEST(RandomPedigreeTest, ancestorsBeyondTwelveGenerationsCountAsUnknown)
{
    // Generation 16's pair sees generation 4 as founders: the same pedigree as generation 12's pair.
    MemoryPedigree line = pedigrees::fullSibLine(16);
    const double deep = InbreedingCoefficient(line, "F16", "M16").value();
    const double twelve = InbreedingCoefficient(line, "F12", "M12").value();
    // Exact equality, not NEAR: cut at twelve generations both pairs see identical pedigrees.
    EXPECT_EQ(deep, twelve);
    double older = 0, f = 0.25;
    // The full-sib recurrence F' = (1 + 2F + F_prev) / 4, applied eleven times starting from 0.25;
    // the first steps give 0.375 and 0.5.
    for (int g = 2; g <= 12; ++g) {
        const double next = 0.25 * (1 + 2 * f + older);
        older = f;
        f = next;
    }
    EXPECT_NEAR(twelve, f, 1e-15);
    // Generation 13 matches generation 12 as well, while generation 11, with fewer inbred
    // generations behind it, stays below.
    EXPECT_EQ(InbreedingCoefficient(line, "F13", "M13").value(), twelve);
    EXPECT_LT(InbreedingCoefficient(line, "F11", "M11").value(), twelve);
}

} // namespace
