/*
 * Checks the colour and breed gene-code validators against tables of cases. Each CheckCase gives a
 * code string, the token count the check should complain about (-1 when the count is right), and
 * the per-locus messages expected in order. expectReport compares both reports of a FarbGenCheck
 * or RasseGenCheck with that case. The colour suite also expects isValidFarbCode to be true only
 * when neither report is set. The CheckRasseCode fixture installs a message-box hook that records
 * each request and answers 0, so checkRasseCode runs without a real dialog.
 */
#include "FarbGenCheck.h"
#include "MessageBoxes.h"
#include "RasseGenCheck.h"

#include <gtest/gtest.h>

namespace {

const char *const ColourCount =
    "Die Zahl der Farb-Loci liegt bei %1 statt bei 7!\n\nÜberprüfen Sie bitte, ob alle Loci angegeben und \n"
    "korrekt durch ein Leerzeichen getrennt vorliegen.";
const char *const BreedCount =
    "Die Zahl der für die Rasse verantwortlichen Loci liegt bei %1 statt bei 9!\n\nÜberprüfen Sie bitte, ob alle "
    "Loci angegeben und \nkorrekt durch ein Leerzeichen getrennt vorliegen.";

// Builds the expected count message by plain text replacement of %1. For example, BreedCount with
// 8 reads "...liegt bei 8 statt bei 9!".
QString countText(const char *pattern, int count)
{
    return QString::fromUtf8(pattern).replace("%1", QString::number(count));
}

} // namespace

// One row of a parameterised check. The name becomes the gtest case name, so it must be a valid
// identifier and unique within its suite.
struct CheckCase
{
    const char *name;
    const char *code;
    int count; // the token count reported, -1 when the count is right
    // Locus messages in the order the check is expected to report them; empty when every token is
    // accepted.
    QStringList errors;
};

namespace {

void expectReport(const GenCodeCheck &check, const char *countPattern, const CheckCase &c)
{
    // A right count is expected to leave countError empty, so -1 maps to an empty QString rather
    // than to a message.
    EXPECT_EQ(check.countError(), c.count >= 0 ? countText(countPattern, c.count) : QString());
    EXPECT_EQ(check.errors(), c.errors);
}

} // namespace

class ColourCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ColourCheck, ReportsAsTheNotationSays)
{
    const CheckCase &c = GetParam();
    const QString code = QString::fromUtf8(c.code);
    expectReport(FarbGenCheck(code), ColourCount, c);
    // Validity needs both a right count and no locus errors. "Empty" (count 0) and
    // "ReversedAlleles" (count right, one error) are both invalid.
    EXPECT_EQ(isValidFarbCode(code), c.count < 0 && c.errors.isEmpty());
}

// Tokens are checked by position. In "SlateAndHimalayanSynonyms", SS in the sixth place is
// reported against Rn. In "SwappedPositions", rnrn passes while A and B fail. The colour check
// does not count +GV, so seven loci plus the marker pass. A tab is no separator, so "RnRn\tSS" is
// one token and six are counted. "TokenWithPercentSign" checks that a %2 in a token is reported
// verbatim rather than treated as a placeholder.
INSTANTIATE_TEST_SUITE_P(Cases, ColourCheck, ::testing::Values(
    CheckCase{"Valid", "AA BB CC EE PP RnRn SS", -1, {}},
    CheckCase{"MarkerAtEnd", "AA BB CC EE PP RnRn SS +GV", -1, {}},
    CheckCase{"MarkerBetweenTokens", "AA BB CC +GV EE PP RnRn SS", -1, {}},
    CheckCase{"CanonicalTrailingBlank", "AA BB CC EE PP RnRn SS ", -1, {}},
    CheckCase{"OpenAlleles", "-a -- C- E- -p[r] Rn- -s", -1, {}},
    CheckCase{"SixTokens", "AA BB CC EE PP RnRn", 6, {}},
    CheckCase{"EightTokens", "AA BB CC EE PP RnRn SS SS", 8, {}},
    CheckCase{"Empty", "", 0, {}},
    CheckCase{"OtherWhiteSpaceIsNoSeparator", "AA BB CC EE PP RnRn\tSS", 6, {}},
    CheckCase{"ReversedAlleles", "aA BB CC EE PP RnRn SS", -1, {"Der A-Locus: \"aA\" ist inkorrekt."}},
    CheckCase{"HeterozygousWhiteSpotting", "AA BB CC EE PP RnRn Ss", -1, {}},
    CheckCase{"ReversedWhiteSpotting", "AA BB CC EE PP RnRn sS", -1, {"Der S-Locus: \"sS\" ist inkorrekt."}},
    CheckCase{"RoanSynonym", "AA BB CC EE PP Whwh SS", -1, {"Der Rn-Locus: \"Whwh\" ist inkorrekt."}},
    CheckCase{"SlateAndHimalayanSynonyms", "AA BB c[h]c[h] EE p[g]p SS SS", -1,
              {"Der C-Locus: \"c[h]c[h]\" ist inkorrekt.", "Der P-Locus: \"p[g]p\" ist inkorrekt.",
               "Der Rn-Locus: \"SS\" ist inkorrekt."}},
    CheckCase{"SwappedPositions", "BB AA CC EE PP rnrn SS", -1,
              {"Der A-Locus: \"BB\" ist inkorrekt.", "Der B-Locus: \"AA\" ist inkorrekt."}},
    CheckCase{"EveryLocus", "x1 x2 x3 x4 x5 x6 x7", -1,
              {"Der A-Locus: \"x1\" ist inkorrekt.", "Der B-Locus: \"x2\" ist inkorrekt.",
               "Der C-Locus: \"x3\" ist inkorrekt.", "Der E-Locus: \"x4\" ist inkorrekt.",
               "Der P-Locus: \"x5\" ist inkorrekt.", "Der Rn-Locus: \"x6\" ist inkorrekt.",
               "Der S-Locus: \"x7\" ist inkorrekt."}},
    CheckCase{"TokenWithPercentSign", "%2 BB CC EE PP RnRn SS", -1, {"Der A-Locus: \"%2\" ist inkorrekt."}}),
    [](const auto &info) { return std::string(info.param.name); });

class BreedCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(BreedCheck, ReportsAsTheNotationSays)
{
    const CheckCase &c = GetParam();
    expectReport(RasseGenCheck(QString::fromUtf8(c.code)), BreedCount, c);
}

// Unlike the colour check, the breed check counts +GV, so nine loci plus the marker report 10.
// "Heterozygous" also shows that a trailing blank is not counted.
INSTANTIATE_TEST_SUITE_P(Cases, BreedCheck, ::testing::Values(
    CheckCase{"Valid", "ChCh FzFz LL LuLu MM RhRh RxRx SnSn StSt", -1, {}},
    CheckCase{"Heterozygous", "Chch Fzfz Ll Lulu Mm Rhrh Rxrx Snsn Stst ", -1, {}},
    CheckCase{"EightTokens", "ChCh FzFz LL LuLu MM RhRh RxRx StSt", 8, {}},
    CheckCase{"MarkerCounts", "ChCh FzFz LL LuLu MM RhRh RxRx SnSn StSt +GV", 10, {}},
    CheckCase{"Modifier", "ChCh FzFz LL LuLu Mmm RhRh RxRx SnSn StSt", -1,
              {"Der Modifikator-M: \"Mmm\" ist inkorrekt."}},
    CheckCase{"EveryLocus", "y1 y2 y3 y4 y5 y6 y7 y8 y9", -1,
              {"Der Ch-Locus: \"y1\" ist inkorrekt.", "Der Fz-Locus: \"y2\" ist inkorrekt.",
               "Der L-Locus: \"y3\" ist inkorrekt.", "Der Lu-Locus: \"y4\" ist inkorrekt.",
               "Der Modifikator-M: \"y5\" ist inkorrekt.", "Der Rh-Locus: \"y6\" ist inkorrekt.",
               "Der Rx-Locus: \"y7\" ist inkorrekt.", "Der Sn-Locus: \"y8\" ist inkorrekt.",
               "Der St-Locus: \"y9\" ist inkorrekt."}}),
    [](const auto &info) { return std::string(info.param.name); });

class CheckRasseCode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each box request is kept for inspection and answered with 0, as if the first button were
        // pressed.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_requests.append(request);
            return 0;
        });
    }
    QList<MessageRequest> m_requests;
};

TEST_F(CheckRasseCode, PassesSilently)
{
    EXPECT_TRUE(checkRasseCode("ChCh FzFz LL LuLu MM RhRh RxRx SnSn StSt"));
    EXPECT_TRUE(m_requests.isEmpty());
}

// A wrong count is expected to produce exactly one information box titled "Fehler...". It carries
// the RasseGenCheck count message and no custom buttons.
TEST_F(CheckRasseCode, ReportsTheCountInAnInformationBox)
{
    EXPECT_FALSE(checkRasseCode("ChCh FzFz LL LuLu MM RhRh RxRx StSt"));
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0].icon, QMessageBox::Information);
    EXPECT_EQ(m_requests[0].title, "Fehler...");
    EXPECT_EQ(m_requests[0].text, countText(BreedCount, 8));
    EXPECT_TRUE(m_requests[0].buttons.isEmpty());
}

// With two bad loci, the box text joins the locus messages with "\n" in locus order, without a
// trailing newline.
TEST_F(CheckRasseCode, JoinsTheLocusMessagesWithLineBreaks)
{
    EXPECT_FALSE(checkRasseCode("chCh FzFz LL LuLu MM RhRh RxRx SnSn sTsT"));
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests[0].text, "Der Ch-Locus: \"chCh\" ist inkorrekt.\nDer St-Locus: \"sTsT\" ist inkorrekt.");
}
