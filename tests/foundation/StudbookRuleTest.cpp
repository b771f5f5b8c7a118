/*
 * Exercises the studbook number rules, where a rule is text with tokens in angle brackets.
 * expandZBRule turns a rule into the proposed number, and advanceZBRule returns the rule with its
 * counters stepped. A marker in the body before the colon picks the source: 123 for a decimal
 * counter, ABC or abc for a letter counter, geb for the birth date, d, m or y for today from
 * Clock, and sex for text kept as written. A counter's mode after '#' decides its step: 1 steps
 * only when the whole litter is counted, and anything else steps per animal.
 */
#include "Clock.h"
#include "StudbookRule.h"

#include <gtest/gtest.h>

namespace {

const QDate Today(2008, 3, 5);     // a Wednesday in March
const QDate Birth(2006, 4, 19);    // a Wednesday in April

struct ExpandCase
{
    const char *name;
    const char *rule;
    const char *number;
};

class StudbookRuleExpand : public ::testing::TestWithParam<ExpandCase>
{
protected:
    // Pins today to 2008-03-05 so the d, m and y tokens give fixed text, for example <y:yy> gives
    // 08.
    void SetUp() override { Clock::setToday(Today); }
};

TEST_P(StudbookRuleExpand, GivesTheProposedNumber)
{
    const ExpandCase &c = GetParam();
    EXPECT_EQ(expandZBRule(QString::fromUtf8(c.rule), 1, Birth), QString::fromUtf8(c.number));
}

// Counters show their value exactly as written, even 007 or x. A date token formats its date with
// the pattern after the colon, with quotes marking literal text and names in German. Any of d, m
// and y reads today, so <y:MM> gives 03, and a counter marker wins over a date marker in the same
// body. Unknown or empty tokens vanish, text outside tokens keeps its blanks, a token ends at the
// first '>', and a '<' with no later '>' leaves the rest as plain text.
INSTANTIATE_TEST_SUITE_P(StudbookRule, StudbookRuleExpand, ::testing::Values(
    ExpandCase{"DefaultRule", "<123:2#0> XYZ", "2 XYZ"},
    ExpandCase{"NumberAndYear", "ZB-<123:9#0>/<y:yy>", "ZB-9/08"},
    ExpandCase{"SteppedNumberAndYear", "ZB-<123:10#0>/<y:yy>", "ZB-10/08"},
    ExpandCase{"EveryLitterCounters", "<123:4#1>-<ABC:C#0>", "4-C"},
    ExpandCase{"ValueAsWritten", "<123:007#0>", "007"},
    ExpandCase{"NotANumberAsWritten", "<123:x#0>", "x"},
    ExpandCase{"LetterValueAsWritten", "<abc:ab#0>", "ab"},
    ExpandCase{"LetterOfOtherCase", "<ABC:b#0>", "b"},
    ExpandCase{"EmptyCounterValue", "[<123:#0>]", "[]"},
    ExpandCase{"CounterWithoutMode", "<123:5>", "5"},
    ExpandCase{"BirthDate", "<geb:dd.MM.yyyy>", "19.04.2006"},
    ExpandCase{"BirthMonthName", "<geb:MMMM yyyy>", "April 2006"},
    ExpandCase{"BirthShortForms", "<geb:d.M.yy>", "19.4.06"},
    ExpandCase{"GermanDayName", "<geb:dddd>", "Mittwoch"},
    ExpandCase{"GermanMonthName", "<m:MMMM>", "März"},
    ExpandCase{"QuotedTextInFormat", "<geb:'Wurf' yyyy>", "Wurf 2006"},
    ExpandCase{"MarkerPicksOnlyTheSource", "<y:MM>/<d:yyyy>/<m:dd>", "03/2008/05"},
    ExpandCase{"MarkerAnywhereInBody", "<xy:yyyy>", "2008"},
    ExpandCase{"CounterMarkerBeforeDateMarker", "<d:123:7#0>", "7"},
    ExpandCase{"SexForms", "<sex:0,1>|<sex:w>", "0,1|w"},
    ExpandCase{"UnknownTokenVanishes", "A<foo>B", "AB"},
    ExpandCase{"EmptyToken", "A<>B", "AB"},
    ExpandCase{"OpenWithoutClose", "AB<123", "AB<123"},
    ExpandCase{"OpenWithoutCloseAfterToken", "<123:3#0>-<abc:", "3-<abc:"},
    ExpandCase{"CloseBeforeToken", "A>B<123:1#0>", "A>B1"},
    ExpandCase{"TokenEndsAtFirstClose", "<123:1#0>>", "1>"},
    ExpandCase{"OpenInsideToken", "<<123:1#0>", "1"},
    ExpandCase{"BlanksKept", "  <123:1#0>  ", "  1  "},
    ExpandCase{"NoTokens", "QHT 12", "QHT 12"},
    ExpandCase{"EmptyRule", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StudbookRule, BirthDateTokenWithoutValidBirthDateIsEmpty)
{
    // Without a valid birth date the geb token expands to nothing while the text around it stays.
    EXPECT_EQ(expandZBRule(QStringLiteral("A<geb:dd.MM.yyyy>B"), 1, QDate()), QStringLiteral("AB"));
}

TEST(StudbookRule, CurrentDateFollowsTheClock)
{
    const QString rule = QStringLiteral("<d:dd>.<m:MM>.<y:yyyy>");
    // Crossing the year boundary shows the d, m and y tokens follow each change of Clock's date.
    Clock::setToday(QDate(2010, 12, 31));
    EXPECT_EQ(expandZBRule(rule, 1, Birth), QStringLiteral("31.12.2010"));
    Clock::setToday(QDate(2011, 1, 1));
    EXPECT_EQ(expandZBRule(rule, 1, Birth), QStringLiteral("01.01.2011"));
}

struct AdvanceCase
{
    const char *name;
    const char *rule;
    bool allCounters;
    const char *stepped;
};

class StudbookRuleAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(StudbookRuleAdvance, StepsTheCounters)
{
    const AdvanceCase &c = GetParam();
    EXPECT_EQ(advanceZBRule(QString::fromUtf8(c.rule), c.allCounters), QString::fromUtf8(c.stepped));
}

// Numbers step with no integer limit, so 9223372036854775807 becomes ...808 and a run of nines
// grows a digit. Leading zeros, blanks and a plus sign are dropped, and negatives step toward
// zero, so -1 becomes 0. An empty value, 12a, a lone sign or non-Latin digits restart at 1. A
// letter counter steps only a single letter of its marker's case, wrapping z to a. Only the first
// mode character counts, so #10 is per litter.
INSTANTIATE_TEST_SUITE_P(StudbookRule, StudbookRuleAdvance, ::testing::Values(
    AdvanceCase{"DefaultRuleAnimal", "<123:2#0> XYZ", false, "<123:3#0> XYZ"},
    AdvanceCase{"DefaultRuleAll", "<123:2#0> XYZ", true, "<123:3#0> XYZ"},
    AdvanceCase{"DateTokenKept", "ZB-<123:9#0>/<y:yy>", false, "ZB-<123:10#0>/<y:yy>"},
    AdvanceCase{"EveryLitterKeptPerAnimal", "<123:4#1>-<ABC:C#0>", false, "<123:4#1>-<ABC:D#0>"},
    AdvanceCase{"EveryLitterStepsWithAll", "<123:4#1>-<ABC:C#0>", true, "<123:5#1>-<ABC:D#0>"},
    AdvanceCase{"OtherModeCountsAsAnimal", "<123:4#2>", false, "<123:5#2>"},
    AdvanceCase{"EmptyModeCountsAsAnimal", "<123:4#>", false, "<123:5#>"},
    AdvanceCase{"MissingModeCountsAsAnimal", "<123:5>", false, "<123:6>"},
    AdvanceCase{"OnlyFirstModeCharacter", "<123:4#10>", false, "<123:4#10>"},
    AdvanceCase{"LeadingZerosDropped", "<123:007#0>", false, "<123:8#0>"},
    AdvanceCase{"NotANumberStepsToOne", "<123:x#0>", false, "<123:1#0>"},
    AdvanceCase{"EmptyNumberStepsToOne", "<123:#0>", true, "<123:1#0>"},
    AdvanceCase{"ElevenDigits", "<123:12345678999#0>", false, "<123:12345679000#0>"},
    AdvanceCase{"PastTheLargestInteger", "<123:9223372036854775807#0>", true, "<123:9223372036854775808#0>"},
    AdvanceCase{"AllNinesGrowsADigit", "<123:9999999999999999999999999#0>", true,
                "<123:10000000000000000000000000#0>"},
    AdvanceCase{"LongNumberLeadingZeros", "<123:000099999999999#0>", true, "<123:100000000000#0>"},
    AdvanceCase{"ZeroSteps", "<123:0#0>", true, "<123:1#0>"},
    AdvanceCase{"BlanksAroundNumber", "<123: 5 #0>", true, "<123:6#0>"},
    AdvanceCase{"PlusSign", "<123:+5#0>", true, "<123:6#0>"},
    AdvanceCase{"NegativeNumber", "<123:-5#0>", true, "<123:-4#0>"},
    AdvanceCase{"NegativeOne", "<123:-1#0>", true, "<123:0#0>"},
    AdvanceCase{"NegativeLongNumber", "<123:-100000000000#0>", true, "<123:-99999999999#0>"},
    AdvanceCase{"SignAlone", "<123:-#0>", true, "<123:1#0>"},
    AdvanceCase{"DigitsThenText", "<123:12a#0>", true, "<123:1#0>"},
    AdvanceCase{"NonLatinDigits", "<123:\u0661\u0662#0>", true, "<123:1#0>"},
    AdvanceCase{"UpperLetter", "<ABC:A#0>", false, "<ABC:B#0>"},
    AdvanceCase{"LowerLetter", "<abc:y#0>", false, "<abc:z#0>"},
    AdvanceCase{"UpperLetterWraps", "<ABC:Z#0>", false, "<ABC:A#0>"},
    AdvanceCase{"LowerLetterWraps", "<abc:z#0>", false, "<abc:a#0>"},
    AdvanceCase{"LetterEveryLitter", "<abc:c#1>", false, "<abc:c#1>"},
    AdvanceCase{"TwoLettersNeverStep", "<abc:ab#0>", true, "<abc:ab#0>"},
    AdvanceCase{"LetterOfOtherCaseNeverSteps", "<ABC:b#0>", true, "<ABC:b#0>"},
    AdvanceCase{"DigitInLetterCounter", "<abc:1#0>", true, "<abc:1#0>"},
    AdvanceCase{"NonAsciiLetter", "<ABC:Ä#0>", true, "<ABC:Ä#0>"},
    AdvanceCase{"EmptyLetter", "<ABC:#0>", true, "<ABC:#0>"},
    AdvanceCase{"TextAroundMarkerKept", "<n123:5#0>", true, "<n123:6#0>"},
    AdvanceCase{"DateAndSexTokensKept", "<geb:dd.MM.yyyy><d:dd><sex:w>", true, "<geb:dd.MM.yyyy><d:dd><sex:w>"},
    AdvanceCase{"UnknownTokenKept", "A<foo>B", true, "A<foo>B"},
    AdvanceCase{"OpenWithoutClose", "AB<123", true, "AB<123"},
    AdvanceCase{"OpenWithoutCloseAfterToken", "<123:3#0>-<123:", true, "<123:4#0>-<123:"},
    AdvanceCase{"NoTokens", "QHT 12", true, "QHT 12"},
    AdvanceCase{"EmptyRule", "", true, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A litter of two young proposed from a working copy, then the litter saved.
TEST(StudbookRule, LitterNumbersFromAWorkingCopy)
{
    // Traced through the loop, the first young gets A1 and the per-animal step makes the rule
    // <ABC:A#1><123:2#0>. The second young gets A2, which leaves <ABC:A#1><123:3#0>. The litter
    // step then moves both counters to <ABC:B#1><123:4#0>, giving B4.
    QString rule = QStringLiteral("<ABC:A#1><123:1#0>");
    QStringList numbers;
    for (int young = 0; young < 2; ++young) {
        numbers << expandZBRule(rule, 1, Birth);
        rule = advanceZBRule(rule, false);
    }
    rule = advanceZBRule(rule, true);
    numbers << expandZBRule(rule, 1, Birth);
    EXPECT_EQ(numbers, QStringList({"A1", "A2", "B4"}));
}

TEST(StudbookRule, WalkHandsOverEachBodyInOrder)
{
    QStringList bodies;
    // walkZBRule hands each closed token's body to the callback in order and puts the callback's
    // return in place of the whole token, brackets included; the unclosed <y is never handed over
    // and stays as text.
    const QString result = walkZBRule(QStringLiteral("a<x>b<>c<y"), [&bodies](const QString &body) {
        bodies << body;
        return QStringLiteral("#");
    });
    EXPECT_EQ(result, QStringLiteral("a#b#c<y"));
    EXPECT_EQ(bodies, QStringList({"x", ""}));
}

// A rule's whole turn: the number it gives today, the rule after one animal and
// after a litter, and the number the animal-stepped rule gives next.
struct TurnCase
{
    const char *name;
    const char *rule;
    const char *number;
    const char *afterAnimal;
    const char *afterLitter;
    const char *nextNumber;
};

class StudbookRuleTurn : public ::testing::TestWithParam<TurnCase>
{
protected:
    void SetUp() override { Clock::setToday(Today); }
};

TEST_P(StudbookRuleTurn, ProposesStepsAndProposesAgain)
{
    const TurnCase &c = GetParam();
    const QString rule = QString::fromUtf8(c.rule);
    EXPECT_EQ(expandZBRule(rule, 0, Birth), QString::fromUtf8(c.number));
    EXPECT_EQ(advanceZBRule(rule, false), QString::fromUtf8(c.afterAnimal));
    EXPECT_EQ(advanceZBRule(rule, true), QString::fromUtf8(c.afterLitter));
    // The last check expands the animal-stepped rule, so a per-litter counter still shows its old
    // value: PerAnimalAndPerLitter gives 4-D, not 5-D.
    EXPECT_EQ(expandZBRule(advanceZBRule(rule, false), 0, Birth), QString::fromUtf8(c.nextNumber));
}

// GermanShortNames shows abbreviated day and month names keep their trailing dot, Mi. and Apr.;
// Unclosed stays untouched through every step.
INSTANTIATE_TEST_SUITE_P(StudbookRule, StudbookRuleTurn, ::testing::Values(
    TurnCase{"DefaultRule", "<123:2#0> XYZ", "2 XYZ", "<123:3#0> XYZ", "<123:3#0> XYZ", "3 XYZ"},
    TurnCase{"NumberAndYear", "ZB-<123:9#0>/<y:yy>", "ZB-9/08", "ZB-<123:10#0>/<y:yy>", "ZB-<123:10#0>/<y:yy>",
             "ZB-10/08"},
    TurnCase{"PerAnimalAndPerLitter", "<123:4#1>-<ABC:C#0>", "4-C", "<123:4#1>-<ABC:D#0>", "<123:5#1>-<ABC:D#0>",
             "4-D"},
    TurnCase{"LeadingZeros", "<123:007#0>", "007", "<123:8#0>", "<123:8#0>", "8"},
    TurnCase{"TwoLettersNeverStep", "<abc:ab#0>", "ab", "<abc:ab#0>", "<abc:ab#0>", "ab"},
    TurnCase{"BirthDate", "<geb:dd.MM.yyyy>", "19.04.2006", "<geb:dd.MM.yyyy>", "<geb:dd.MM.yyyy>", "19.04.2006"},
    TurnCase{"GermanMonthName", "<geb:MMMM yyyy>", "April 2006", "<geb:MMMM yyyy>", "<geb:MMMM yyyy>",
             "April 2006"},
    TurnCase{"GermanShortNames", "<geb:ddd, d. MMM>", "Mi., 19. Apr.", "<geb:ddd, d. MMM>", "<geb:ddd, d. MMM>",
             "Mi., 19. Apr."},
    TurnCase{"UnknownToken", "A<foo>B", "AB", "A<foo>B", "A<foo>B", "AB"},
    TurnCase{"Unclosed", "AB<123", "AB<123", "AB<123", "AB<123", "AB<123"},
    TurnCase{"ElevenDigitCounter", "Q<123:99999999999#0>", "Q99999999999", "Q<123:100000000000#0>",
             "Q<123:100000000000#0>", "Q100000000000"},
    TurnCase{"LastLetterWraps", "<ABC:Z#0><abc:z#0>", "Zz", "<ABC:A#0><abc:a#0>", "<ABC:A#0><abc:a#0>", "Aa"},
    TurnCase{"CounterWithoutModePerAnimal", "<123:5>", "5", "<123:6>", "<123:6>", "6"},
    TurnCase{"SexFormStays", "<sex:0,1>-<123:1#0>", "0,1-1", "<sex:0,1>-<123:2#0>", "<sex:0,1>-<123:2#0>",
             "0,1-2"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StudbookRule, SplitsIntoFixedTextsAndTokens)
{
    using P = ZBRulePiece;
    // Each piece holds its raw text, the body inside the brackets (empty for fixed text) and
    // whether it is a token. The unclosed <foo joins the fixed text before it, and joining every
    // piece's raw text gives the rule back in these cases.
    EXPECT_EQ(splitZBRule(QStringLiteral("ZB-<123:12#0>/<y:yy>!<foo")),
              QList<P>({P{"ZB-", "", false}, P{"<123:12#0>", "123:12#0", true}, P{"/", "", false},
                        P{"<y:yy>", "y:yy", true}, P{"!<foo", "", false}}));
    EXPECT_EQ(splitZBRule(QStringLiteral("<a><>")), QList<P>({P{"<a>", "a", true}, P{"<>", "", true}}));
    // A null rule gives no pieces at all, not one empty fixed piece.
    EXPECT_TRUE(splitZBRule(QString()).isEmpty());
}

struct SteppedCase
{
    const char *name;
    const char *body;
    const char *shown;
};

class StudbookRuleSteppedToken : public ::testing::TestWithParam<SteppedCase>
{
protected:
    void SetUp() override { Clock::setToday(Today); }
};

// What the following number shows: every counter stepped whatever its mode.
TEST_P(StudbookRuleSteppedToken, ShowsTheCounterStepped)
{
    EXPECT_EQ(expandSteppedZBToken(QString::fromUtf8(GetParam().body), Birth), QString::fromUtf8(GetParam().shown));
}

// A letter counter that cannot step, such as xy or a letter of the other case, shows nothing, as
// does an unknown body. A date token shows as it does unstepped, and the long number passes eleven
// digits without a limit.
INSTANTIATE_TEST_SUITE_P(StudbookRule, StudbookRuleSteppedToken, ::testing::Values(
    SteppedCase{"EveryAnimal", "123:2#0", "3"},
    SteppedCase{"EveryLitter", "123:2#1", "3"},
    SteppedCase{"LongNumber", "123:99999999999#1", "100000000000"},
    SteppedCase{"Letter", "ABC:C#1", "D"},
    SteppedCase{"LastLetter", "abc:z#0", "a"},
    SteppedCase{"TwoLettersLeftOut", "abc:xy#0", ""},
    SteppedCase{"OtherCaseLeftOut", "ABC:b#0", ""},
    SteppedCase{"DateAsIs", "y:yyyy", "2008"},
    SteppedCase{"Unknown", "foo", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StudbookRule, CounterValueIsReadAndReplaced)
{
    // zbCounterValue gives the counter's value between the colon and '#' or the end, and a null
    // string for a body that is not a counter. withZBCounterValue swaps just that value, keeping
    // marker and mode, and leaves a non-counter body as it was.
    EXPECT_EQ(zbCounterValue(QStringLiteral("123:12#0")), QStringLiteral("12"));
    EXPECT_EQ(zbCounterValue(QStringLiteral("abc:xy#1")), QStringLiteral("xy"));
    EXPECT_EQ(zbCounterValue(QStringLiteral("123:5")), QStringLiteral("5"));
    EXPECT_EQ(zbCounterValue(QStringLiteral("y:yy")), QString());
    EXPECT_EQ(withZBCounterValue(QStringLiteral("123:12#0"), QStringLiteral("20")), QStringLiteral("123:20#0"));
    EXPECT_EQ(withZBCounterValue(QStringLiteral("abc:xy#1"), QStringLiteral("b")), QStringLiteral("abc:b#1"));
    EXPECT_EQ(withZBCounterValue(QStringLiteral("123:5"), QStringLiteral("9")), QStringLiteral("123:9"));
    EXPECT_EQ(withZBCounterValue(QStringLiteral("foo"), QStringLiteral("9")), QStringLiteral("foo"));
    // zbTokenKind ranks a counter marker above a date marker, so d:123:7#0 counts as a Number.
    EXPECT_EQ(zbTokenKind(QStringLiteral("d:123:7#0")), ZBTokenKind::Number);
    EXPECT_EQ(zbTokenKind(QStringLiteral("geb:dd")), ZBTokenKind::Birth);
    EXPECT_EQ(zbTokenKind(QStringLiteral("foo")), ZBTokenKind::Unknown);
}

} // namespace
