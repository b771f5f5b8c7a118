/*
 * Tests the token helpers for blank-separated gene codes. replaceGenToken and removeGenToken act
 * on the first token holding the symbol under the given case sensitivity; they swap that token or
 * drop it with its separating blank. A code without a matching token comes back unchanged.
 * genTokens splits at spaces only, and genTokenWith returns the matching token or an empty string.
 */
#include "GenTokens.h"

#include <gtest/gtest.h>

struct ReplaceCase
{
    const char *name;
    const char *code;
    const char *symbol;
    Qt::CaseSensitivity cs;
    const char *replacement;
    const char *replaced;
    const char *removed;
};

class GenTokenChange : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(GenTokenChange, WorksOnTheWholeToken)
{
    const ReplaceCase &c = GetParam();
    const QString code = QString::fromLatin1(c.code);
    const QString symbol = QString::fromLatin1(c.symbol);
    EXPECT_EQ(replaceGenToken(code, symbol, QString::fromLatin1(c.replacement), c.cs), QString::fromLatin1(c.replaced));
    EXPECT_EQ(removeGenToken(code, symbol, c.cs), QString::fromLatin1(c.removed));
}

// The cases cover tokens of four and three characters and an open dominant partner ("-fz"). In
// "TokenStartsTheCode", removal drops the blank after the token. In "LastTokenWithTrailingBlank",
// the trailing blank survives both replacement and removal. With "+GV" removed, the code is left
// without a trailing blank.
INSTANTIATE_TEST_SUITE_P(Cases, GenTokenChange, ::testing::Values(
    ReplaceCase{"FourCharacterToken", "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst", "Fz", Qt::CaseSensitive, "Fzfz",
                "ChCh Fzfz LL lulu MM rhrh RxRx SnSn stst", "ChCh LL lulu MM rhrh RxRx SnSn stst"},
    ReplaceCase{"ThreeCharacterToken", "ChCh Fz- LL lulu", "Fz", Qt::CaseSensitive, "Fzfz",
                "ChCh Fzfz LL lulu", "ChCh LL lulu"},
    ReplaceCase{"OpenDominantPartner", "ChCh -fz LL", "fz", Qt::CaseSensitive, "Fzfz", "ChCh Fzfz LL", "ChCh LL"},
    ReplaceCase{"TokenStartsTheCode", "Sn- ChCh FzFz", "Sn", Qt::CaseSensitive, "snsn", "snsn ChCh FzFz", "ChCh FzFz"},
    ReplaceCase{"LastTokenWithTrailingBlank", "ChCh SnSn StSt ", "St", Qt::CaseSensitive, "stst",
                "ChCh SnSn stst ", "ChCh SnSn "},
    ReplaceCase{"FirstHitWins", "AA BB CC EE PP Rnrn SS", "rn", Qt::CaseInsensitive, "RnRn",
                "AA BB CC EE PP RnRn SS", "AA BB CC EE PP SS"},
    ReplaceCase{"CaseSensitiveMissesOtherCase", "AA BB CC EE PP rnrn SS", "Rn", Qt::CaseSensitive, "RnRn",
                "AA BB CC EE PP rnrn SS", "AA BB CC EE PP rnrn SS"},
    ReplaceCase{"SymbolAbsent", "AA BB", "Ch", Qt::CaseSensitive, "ChCh", "AA BB", "AA BB"},
    ReplaceCase{"Marker", "AA BB CC EE PP rnrn SS +GV", "+GV", Qt::CaseSensitive, "+GV",
                "AA BB CC EE PP rnrn SS +GV", "AA BB CC EE PP rnrn SS"},
    ReplaceCase{"EmptyCode", "", "Sn", Qt::CaseSensitive, "SnSn", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GenTokens, SplitAtBlanksOnly)
{
    // Leading, repeated and trailing blanks yield no empty tokens, while a tab stays inside its
    // token.
    EXPECT_EQ(genTokens("  AA   BB\tCC "), (QStringList{"AA", "BB\tCC"}));
    EXPECT_TRUE(genTokens("").isEmpty());
    // A case-insensitive "fz" finds "Fz-"; a symbol with no token gives a null QString.
    EXPECT_EQ(genTokenWith("ChCh Fz- LL", "fz", Qt::CaseInsensitive), "Fz-");
    EXPECT_EQ(genTokenWith("ChCh LL", "Fz"), QString());
}
