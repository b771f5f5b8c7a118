/*
 * Tests the ancestor walk over a pedigree. The walk lists each ancestor position as a step with
 * its key, generation, side and the index of its child's step. It goes depth first with the
 * mother's line before the father's. It skips an animal already on the current path and counts
 * that as a loop. It stops at a row or generation limit and then reports cut.
 */
#include "AncestorWalk.h"
#include "MemoryPedigree.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Reduces the steps to their keys, in walk order.
QStringList keys(const QList<AncestorWalk::Step> &steps)
{
    QStringList k;
    for (const AncestorWalk::Step &s : steps)
        k.append(s.key);
    return k;
}

TEST(AncestorWalkTest, visitsEachMotherLineBeforeTheFatherLine)
{
    MemoryPedigree p;
    p.add("mm");
    p.add("mv");
    p.add("vm");
    p.add("m", "mm", "mv");
    p.add("v", "vm", "");
    p.add("x", "m", "v");
    AncestorWalk walk(p);
    const QList<AncestorWalk::Step> steps = walk.walk("x");
    // Depth first: m and its parents mm, mv before v. v has no father, so vm is its only parent.
    EXPECT_EQ(keys(steps), QStringList({"m", "mm", "mv", "v", "vm"}));
    EXPECT_EQ(steps[1].parentStep, 0);
    // mv is m's father, so its side is 1 and it sits two generations above x. vm's parent step 3
    // is v.
    EXPECT_EQ(steps[2].side, 1);
    EXPECT_EQ(steps[2].generation, 2);
    EXPECT_EQ(steps[4].parentStep, 3);
    EXPECT_FALSE(walk.cut());
    EXPECT_EQ(walk.loops(), 0);
}

TEST(AncestorWalkTest, stopsAtAnAnimalAlreadyOnItsPath)
{
    MemoryPedigree p;
    p.add("a", "b", "");
    p.add("b", "a", "c");
    p.add("c", "c", ""); // its own mother
    AncestorWalk walk(p);
    // b's mother a is already on the path, which is the first loop. c as its own mother is the
    // second. Neither is listed again.
    EXPECT_EQ(keys(walk.walk("a")), QStringList({"b", "c"}));
    EXPECT_EQ(walk.loops(), 2);
    EXPECT_FALSE(walk.cut());
}

// The same animal on two paths is no loop: both positions are listed.
TEST(AncestorWalkTest, listsAnAncestorOnEveryPath)
{
    MemoryPedigree p;
    p.add("g");
    p.add("m", "g", "");
    p.add("v", "g", "");
    p.add("x", "m", "v");
    AncestorWalk walk(p);
    // g is listed once under m and once under v. A loop only counts an animal met again on one
    // path.
    EXPECT_EQ(keys(walk.walk("x")), QStringList({"m", "g", "v", "g"}));
    EXPECT_EQ(walk.loops(), 0);
}

struct LimitCase
{
    const char *name;
    int maxRows;
    int maxGenerations;
    int rows;
    bool cut;
};

class AncestorWalkLimits : public ::testing::TestWithParam<LimitCase>
{
};

// A line of ten generations, one mother each.
TEST_P(AncestorWalkLimits, endsAtTheFirstLimitReached)
{
    // g0 has ten ancestors, g1 to g10, each the mother of the one below.
    MemoryPedigree p;
    p.add("g10");
    for (int g = 9; g >= 0; --g)
        p.add(QString("g%1").arg(g), QString("g%1").arg(g + 1));
    AncestorWalk walk(p, GetParam().maxRows, GetParam().maxGenerations);
    const QList<AncestorWalk::Step> steps = walk.walk("g0");
    EXPECT_EQ(steps.size(), GetParam().rows);
    EXPECT_EQ(walk.cut(), GetParam().cut);
}

// Ten rows fit a limit of exactly 10 without a cut. A limit of 4 rows or of 6 generations stops
// the walk early and sets cut.
INSTANTIATE_TEST_SUITE_P(Limits, AncestorWalkLimits,
                         ::testing::Values(LimitCase{"NoneReached", 100, 20, 10, false},
                                           LimitCase{"ExactlyAllRows", 10, 20, 10, false},
                                           LimitCase{"Rows", 4, 20, 4, true},
                                           LimitCase{"Generations", 100, 6, 6, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A closed colony of 30 generations has hundreds of millions of ancestor
// positions; the walk ends at its row limit.
TEST(AncestorWalkTest, closedColonyEndsAtTheRowLimit)
{
    MemoryPedigree p;
    QStringList previous;
    for (int i = 0; i < 4; ++i) {
        p.add(QString("f%1").arg(i));
        previous.append(QString("f%1").arg(i));
    }
    for (int g = 1; g <= 30; ++g) {
        QStringList next;
        for (int i = 0; i < 4; ++i) {
            const QString key = QString("g%1n%2").arg(g).arg(i);
            // Mothers come from previous[0] or [2] and fathers from previous[3] or [1]. Four
            // animals per generation thus fill a full tree of 2^g positions per generation.
            p.add(key, previous[i % 2 * 2], previous[(i + 1) % 2 * 2 + 1]);
            next.append(key);
        }
        previous = next;
    }
    AncestorWalk walk(p);
    const QList<AncestorWalk::Step> steps = walk.walk(previous.first());
    EXPECT_LE(steps.size(), AncestorWalk::DefaultMaxRows);
    EXPECT_TRUE(walk.cut());
    // Whole generations: every position down to the last generation listed,
    // the father's line as well as the mother's.
    const int listed = walk.generations();
    EXPECT_GT(listed, 5);
    EXPECT_LT(listed, AncestorWalk::DefaultMaxGenerations);
    // Complete generations 1 to n hold 2+4+…+2^n = 2^(n+1) − 2 steps; for example 6 generations
    // give 126.
    EXPECT_EQ(steps.size(), (qsizetype(1) << (listed + 1)) - 2);
    // At least one step is the father himself, so the father's line is walked too.
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                            [](const AncestorWalk::Step &s) { return s.side == 1 && s.generation == 1; }));
}

} // namespace
