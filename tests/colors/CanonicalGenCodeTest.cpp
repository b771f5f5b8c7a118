/*
 * A parameter table of canonicalGenCode inputs and expected results for each gene code mode,
 * compared as exact strings.
 */
#include "CanonicalGenCode.h"
#include "GenCodeMode.h"

#include <gtest/gtest.h>

struct CanonicalCase
{
    const char *name;
    int mode;
    const char *text;
    const char *canonical;
};

class CanonicalForm : public ::testing::TestWithParam<CanonicalCase> {};

TEST_P(CanonicalForm, OrdersTokensByLocus)
{
    const CanonicalCase &c = GetParam();
    EXPECT_EQ(canonicalGenCode(QString::fromLatin1(c.text), c.mode), QString::fromLatin1(c.canonical));
}

// Same-locus tokens both take the later form: "Aa BB aA" gives "aA aA BB ". An open allele such as
// "-a" keeps the input order and only collapses blanks. "+GV" goes first in breed mode but last in
// colour mode. Hairless mode and mode 0 return the text untouched, blanks included.
INSTANTIATE_TEST_SUITE_P(Cases, CanonicalForm, ::testing::Values(
    CanonicalCase{"ColourTwoTokens", ColourCode, "SS aa", "aa SS "},
    CanonicalCase{"MarkerLastInColour", ColourCode, "ss +GV aa", "aa ss +GV "},
    CanonicalCase{"FullColourCode", ColourCode, "SS rnrn PP EE CC BB AA", "AA BB CC EE PP rnrn SS "},
    CanonicalCase{"BracketsAndCase", ColourCode, "c[d]c[a] p[r]p Aa[t] bb e[p]e Rnrn Ss",
                  "Aa[t] bb c[d]c[a] e[p]e p[r]p Rnrn Ss "},
    CanonicalCase{"BlanksCollapse", ColourCode, "   BB    AA  ", "AA BB "},
    CanonicalCase{"OpenAlleleKeepsOrder", ColourCode, "-a  CC BB", "-a CC BB "},
    CanonicalCase{"OpenAlleleAnywhereKeepsOrder", ColourCode, "SS BB -c[a] AA", "SS BB -c[a] AA "},
    CanonicalCase{"SameKeyShowsLaterForm", ColourCode, "Aa BB aA", "aA aA BB "},
    CanonicalCase{"BreedCode", BreedCode, "stst ChCh Lulu ll", "ChCh ll Lulu stst "},
    CanonicalCase{"FullBreedCode", BreedCode, "StSt SnSn RxRx RhRh MM LuLu LL FzFz ChCh",
                  "ChCh FzFz LL LuLu MM RhRh RxRx SnSn StSt "},
    CanonicalCase{"MarkerFirstInBreed", BreedCode, "ll +GV ChCh", "+GV ChCh ll "},
    CanonicalCase{"EmptyStaysEmpty", ColourCode, "", ""},
    CanonicalCase{"BlanksOnly", BreedCode, "   ", ""},
    CanonicalCase{"HairlessUnchanged", HairlessCode, "SkSk BdBd", "SkSk BdBd"},
    CanonicalCase{"HairlessNotReordered", HairlessCode, "BdBd  SkSk", "BdBd  SkSk"},
    CanonicalCase{"PlainModeUnchanged", 0, "SS aa", "SS aa"}),
    [](const auto &info) { return std::string(info.param.name); });
