/*
 * Tests LocusTable, the per-locus table of written genotype rows. split turns a token into its two
 * alleles or refuses it; compose puts two alleles back into the table's written order; rowOf,
 * classOf and classOfRow map rows to class numbers, with -1 outside the table. The class numbers
 * are checked against GenotypeTables' values for every oracle locus but M. The last test checks
 * pairCode and pairClassShares, whose summed pair codes select the shares of a cross.
 */
#include "AlleleOracle.h"
#include "GenotypeTables.h"
#include "LocusTable.h"
#include "PairShares.h"

#include <gtest/gtest.h>

struct SplitCase
{
    const char *name;
    Locus locus;
    const char *token;
    const char *first; // nullptr: the token is refused
    const char *second;
};

class LocusTableSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LocusTableSplit, GivesBothAllelesOrNone)
{
    const SplitCase &c = GetParam();
    // split yields an optional pair of allele strings, absent when the token is refused.
    const auto alleles = LocusTable::of(c.locus).split(QString::fromUtf8(c.token));
    // For a refused token only the absence is checked.
    if (!c.first) {
        EXPECT_FALSE(alleles.has_value());
        return;
    }
    ASSERT_TRUE(alleles.has_value());
    EXPECT_EQ(alleles->first, QString::fromUtf8(c.first));
    EXPECT_EQ(alleles->second, QString::fromUtf8(c.second));
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, LocusTableSplit,
    ::testing::Values(SplitCase{"DominantBeforeSuperscript", Locus::A, "Aa[t]", "A", "a[t]"},
                      SplitCase{"TwoSuperscripts", Locus::A, "a[r]a[t]", "a[r]", "a[t]"},
                      SplitCase{"OpenBeforeSuperscript", Locus::A, "-a[t]", "-", "a[t]"},
                      SplitCase{"SuperscriptBeforePlain", Locus::C, "c[k]c[a]", "c[k]", "c[a]"},
                      SplitCase{"RoanOpen", Locus::Rn, "Rn-", "Rn", "-"},
                      SplitCase{"OpenRecessiveRoan", Locus::Rn, "-rn", "-", "rn"},
                      SplitCase{"TwoLetterBreedSymbol", Locus::Ch, "Chch", "Ch", "ch"},
                      SplitCase{"OpenTwoLetter", Locus::Ch, "-ch", "-", "ch"},
                      SplitCase{"OneLetterBreedSymbol", Locus::L, "Ll", "L", "l"},
                      SplitCase{"BothOpenA", Locus::A, "--", "-", "-"},
                      SplitCase{"BothOpenRn", Locus::Rn, "--", "-", "-"},
                      SplitCase{"BothOpenSt", Locus::St, "--", "-", "-"},
                      SplitCase{"UnwrittenOrderStillSplits", Locus::A, "aA", "a", "A"},
                      SplitCase{"Empty", Locus::A, "", nullptr, nullptr},
                      SplitCase{"OneAllele", Locus::A, "A", nullptr, nullptr},
                      SplitCase{"UnknownLetter", Locus::B, "Q", nullptr, nullptr},
                      SplitCase{"OpenBracket", Locus::A, "Aaa[", nullptr, nullptr},
                      SplitCase{"ThreeAlleles", Locus::S, "SSs", nullptr, nullptr},
                      SplitCase{"AlleleOfAnotherLocus", Locus::Ch, "Chfz", nullptr, nullptr},
                      SplitCase{"WrongCase", Locus::Rn, "RNrn", nullptr, nullptr},
                      SplitCase{"WholeCode", Locus::A, "Aa Bb CC EE PP rnrn SS", nullptr, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// compose orders its arguments by the table's row, not by their order: "a[r]" with "-" gives
// "-a[r]", and "-" with "A" gives "A-". A split token such as "aA" is not reordered, as the split
// cases show. An unknown allele like "Q" gives an empty string.
TEST(LocusTable, ComposesTwoAllelesToTheirRow)
{
    const LocusTable &a = LocusTable::of(Locus::A);
    EXPECT_EQ(a.compose("a[r]", "-"), "-a[r]");
    EXPECT_EQ(a.compose("-", "A"), "A-");
    EXPECT_EQ(a.compose("a", "a[t]"), "a[t]a");
    EXPECT_EQ(a.compose("-", "-"), "--");
    EXPECT_EQ(LocusTable::of(Locus::Ch).compose("ch", "-"), "-ch");
    EXPECT_EQ(LocusTable::of(Locus::Rn).compose("rn", "Rn"), "Rnrn");
    EXPECT_EQ(a.compose("A", "Q"), QString());
}

// The class numbers the engines give the rows are the numeric values the colour
// base reads from the same rows, wherever the vocabulary holds one; M alone is
// numbered by the colour base in its own way (its "Mm" 1), which the class codes
// do not use: there M is a two-allele locus like the others.
TEST(LocusTable, ClassesAgreeWithTheVocabularysValues)
{
    // Runs over every locus of the oracle's models; M is skipped for the reason in the comment
    // above.
    for (const oracle::LocusModel &model : oracle::loci()) {
        if (model.locus == Locus::M)
            continue;
        const LocusTable &table = LocusTable::of(model.locus);
        for (const QString &row : table.rows()) {
            // Rows the vocabulary holds no value for are not compared.
            const std::optional<int> value = GenotypeTables::instance().value(model.locus, row);
            if (value) {
                EXPECT_EQ(table.classOf(row), *value) << row.toStdString();
            }
        }
    }
}

TEST(LocusTable, RowsOutsideTheTableHaveNoClass)
{
    const LocusTable &a = LocusTable::of(Locus::A);
    // "a[r]-" is not a row of the A table, so it has neither row nor class. Row indices 15 and -1
    // are outside the table. Sk gives -1 for "SkSk".
    EXPECT_EQ(a.rowOf("a[r]-"), -1);
    EXPECT_EQ(a.classOf("a[r]-"), -1);
    EXPECT_EQ(a.classOfRow(15), -1);
    EXPECT_EQ(a.classOfRow(-1), -1);
    EXPECT_EQ(LocusTable::of(Locus::Sk).classOf("SkSk"), -1);
}

TEST(PairShares, SumsOfPairCodesGiveTheShares)
{
    // By the inline comments, pair index 1 is "Bb", 4 "-b", 5 "--" and 0 "BB". From Bb comes B or
    // b and from -b comes - or b, each half the time: B present 1/2, b with b 1/4, b with - 1/4
    // open.
    EXPECT_EQ(pairCode(1) + pairCode(4), 22); // "Bb" with "-b"
    const PairShares bOpen = pairClassShares(1, 4);
    EXPECT_DOUBLE_EQ(bOpen.dominant, 0.5);
    EXPECT_DOUBLE_EQ(bOpen.recessive, 0.25);
    EXPECT_DOUBLE_EQ(bOpen.open, 0.25);
    // "--" with "BB": every young gets a B, so the whole share is dominant.
    EXPECT_EQ(pairCode(5) + pairCode(0), 50); // "--" with "BB"
    const PairShares dominant = pairClassShares(5, 0);
    EXPECT_DOUBLE_EQ(dominant.dominant, 1);
    EXPECT_DOUBLE_EQ(dominant.recessive + dominant.open, 0);
    // Index 6 gives all three shares as zero.
    const PairShares outside = pairClassShares(6, 0);
    EXPECT_DOUBLE_EQ(outside.dominant + outside.recessive + outside.open, 0);
    // A negative index has no pair code and gives -1.
    EXPECT_EQ(pairCode(-1), -1);
}
