/*
 * Tests the store's pedigree calls on geneal1.dbf, which holds stock parents in M and V, and
 * genealani.dbf, which holds foreign animals with parents in MID and PID. It covers reading and
 * writing parent rows, finding full and half siblings, children of foreign animals, and repointing
 * a parent key across both tables. The helpers put rows straight into the tables with addRow,
 * bypassing the pedigree calls under test.
 */
#include "WurfFixture.h"
#include "ELTERN_.h"
#include "StorePedigree.h"

namespace {
class PedigreeTest : public WurfTest
{
protected:
    static void link(const QString &id, const QString &mother, const QString &father)
    {
        addRow(Id::Geneal1, {{"ID", id}, {"M", mother}, {"V", father}});
    }

    static void foreign(const QString &id, const QString &mother, const QString &father)
    {
        addRow(Id::Genealani, {{"ID", id}, {"NAME", "Fremd " + id}, {"MID", mother}, {"PID", father}});
    }
};
} // namespace

TEST_F(PedigreeTest, MissingRowGivesNixAndNullParents)
{
    // A missing row reads back as id "Nix" with null parents.
    const ELTERN_ parents = store().pedigree().getEltern("17");
    EXPECT_EQ(parents.id, "Nix");
    EXPECT_TRUE(parents.mother.isNull());
    EXPECT_TRUE(parents.father.isNull());
}

TEST_F(PedigreeTest, AddingParentsMarksANullParentUnknown)
{
    // A null mother is stored as "n", while an empty father stays empty and reads back as an
    // empty, non-null text.
    ASSERT_TRUE(store().pedigree().addEltern(ELTERN_{"17", QString(), ""}));
    // modEltern on the missing key 18 adds the row, storing its null father as "n".
    ASSERT_TRUE(store().pedigree().modEltern(ELTERN_{"18", "3", QString()}));
    EXPECT_EQ(storedRows("geneal1.dbf", {"ID", "M", "V"}), QStringList({"17|n|", "18|3|n"}));
    const ELTERN_ read = store().pedigree().getEltern("17");
    EXPECT_EQ(read.mother, "n");
    EXPECT_EQ(read.father, "");
    EXPECT_FALSE(read.father.isNull());

    // On an existing row a null mother keeps the stored 3, and only the father changes.
    ASSERT_TRUE(store().pedigree().modEltern(ELTERN_{"18", QString(), "u4"}));
    EXPECT_EQ(storedRows("geneal1.dbf", {"ID", "M", "V"}), QStringList({"17|n|", "18|3|u4"}));
}

TEST_F(PedigreeTest, FullSiblingsLeaveOutTheAnimalYoungAndUnknownKeys)
{
    for (const QString &id : QStringList{"10", "11", "12", "14", "1j1"})
        addStock(id, "weiblich");
    link("10", "3", "4");  // the animal asked about
    link("11", "3", "4");  // full sibling
    link("12", "3", "44"); // other father
    link("13", "3", "4");  // no stock row
    link("1j1", "3", "4"); // a young animal
    link("14", "3", "4");
    // Keys 10 (the animal itself), 12 (other father), 13 (no stock row) and 1j1 (young) drop out;
    // the ids come padded with blanks to seven characters.
    EXPECT_EQ(store().pedigree().getMutterKinderIds("3", "4", "10"), QStringList({"11     ", "14     "}));
    // A trailing blank in the mother key still finds the same two siblings.
    EXPECT_TRUE(store().pedigree().getMutterKinderIds("3 ", "4", "10").size() == 2);
}

TEST_F(PedigreeTest, HalfSiblingsComeFromOtherPartners)
{
    for (const QString &id : QStringList{"10", "11", "12", "1j1"})
        addStock(id, "weiblich");
    link("10", "3", "4");
    link("11", "3", "5");
    link("12", "6", "4");
    link("1j1", "3", "7");
    // With true, 3 is matched as mother and the result holds her children by fathers other than 4,
    // young ones included: 11 by 5 and 1j1 by 7.
    EXPECT_EQ(store().pedigree().getVaterKinderIds("3", true, "4"), QStringList({"11     ", "1j1    "}));
    // With false, 4 is matched as father and the result holds his children by mothers other than
    // 3, which is only 12.
    EXPECT_EQ(store().pedigree().getVaterKinderIds("4", false, "3"), QStringList({"12     "}));
    // 6's only child has father 4, so no half siblings remain.
    EXPECT_TRUE(store().pedigree().getVaterKinderIds("6", true, "4").isEmpty());
}

TEST_F(PedigreeTest, ForeignChildrenIncludeTheAnimalItself)
{
    foreign("u1", "u8", "u9");
    foreign("u2", "u8", "u9");
    foreign("u3", "u8", "u7");
    // u1 and u2 share both parents and are both listed, with no animal left out.
    EXPECT_EQ(store().pedigree().getFremdtierMutterKinderIds("u8", "u9"), QStringList({"u1", "u2"}));
    // true matches u8 as mother across all partners, giving all three children.
    EXPECT_EQ(store().pedigree().getFremdtierVaterKinderIds("u8", true), QStringList({"u1", "u2", "u3"}));
    EXPECT_EQ(store().pedigree().getFremdtierVaterKinderIds("u7", false), QStringList({"u3"}));
}

// Several rows name the old key in indexed columns, so that a walk along a
// tag would meet moved rows again or miss the ones behind them.
class RepointTest : public PedigreeTest, public ::testing::WithParamInterface<bool>
{
};

// Key u5 appears in several parent fields, including as its own parent, yet only M/V and MID/PID
// change to 12, and the ID column keeps u5. The parameter picks between the trimmed call, which
// takes the old key first, and the other call, which takes the new key first.
TEST_P(RepointTest, RewritesEveryParentFieldAndNoRowKey)
{
    link("u5", "u5", "u5");
    link("20", "u5", "u57");
    link("21", "u57", "u5");
    link("22", "u5", "u5");
    foreign("u5", "u5", "u5");
    foreign("u6", "u5", "u57");
    foreign("u7", "u57", "u5");
    if (GetParam())
        store().pedigree().replaceElternIdTrimmed("u5", "12");
    else
        store().pedigree().replaceElternId("12", "u5");
    EXPECT_EQ(storedRows("geneal1.dbf", {"ID", "M", "V"}), QStringList({"u5|12|12", "20|12|u57", "21|u57|12", "22|12|12"}));
    EXPECT_EQ(storedRows("genealani.dbf", {"ID", "MID", "PID"}), QStringList({"u5|12|12", "u6|12|u57", "u7|u57|12"}));
}

INSTANTIATE_TEST_SUITE_P(KeyOrders, RepointTest, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "OldKeyFirst" : "NewKeyFirst"; });
