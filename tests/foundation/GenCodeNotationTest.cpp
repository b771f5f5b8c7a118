/*
 * Checks how gene codes are shown. Settings 183, 184 and 185 each turn on one synonym: Rn shown as
 * Wh, p[r] as p[g], and c[a] as c[h]. convertGenCodeNotation rewrites a stored code for display,
 * and defaultGenCodeNotation takes every synonym back whatever the settings say. The settings live
 * in the shared ProgramSettings instance, so each case writes all three before converting.
 */
#include "GenCodeNotation.h"
#include "ProgramSettings.h"

#include <gtest/gtest.h>

struct NotationCase
{
    const char *name;
    bool roan, slate, himi;
    const char *code;
    const char *shown;
};

class GenCodeNotation : public ::testing::TestWithParam<NotationCase> {};

TEST_P(GenCodeNotation, RewritesOnlyTheChosenSynonyms)
{
    const NotationCase &c = GetParam();
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeInt(183, c.roan ? 1 : 0);
    settings.writeInt(184, c.slate ? 1 : 0);
    settings.writeInt(185, c.himi ? 1 : 0);
    EXPECT_EQ(convertGenCodeNotation(QString::fromLatin1(c.code)), QString::fromLatin1(c.shown));
}

// Only the first matching pair is rewritten, so in Rnrn Rnrn the second pair stays. The case of
// each letter is kept (rn becomes wh), and homozygous, heterozygous and open (-) pairs are all
// rewritten.
INSTANTIATE_TEST_SUITE_P(Cases, GenCodeNotation, ::testing::Values(
    NotationCase{"NoneSetLeavesTheCode", false, false, false, "AA BB Cc[a] EE p[r]p[r] Rnrn SS",
                 "AA BB Cc[a] EE p[r]p[r] Rnrn SS"},
    NotationCase{"Roan", true, false, false, "AA BB CC EE PP Rnrn SS", "AA BB CC EE PP Whwh SS"},
    NotationCase{"RoanOpen", true, false, false, "AA BB CC EE PP -rn SS", "AA BB CC EE PP -wh SS"},
    NotationCase{"RoanIsCaseSensitive", true, false, false, "rnrn", "whwh"},
    NotationCase{"SlateHomozygousBeforeHeterozygous", false, true, false, "AA p[r]p[r] SS", "AA p[g]p[g] SS"},
    NotationCase{"SlateHeterozygous", false, true, false, "p[r]p", "p[g]p"},
    NotationCase{"SlateDominant", false, true, false, "Pp[r]", "Pp[g]"},
    NotationCase{"Himi", false, false, true, "c[d]c[a] EE", "c[d]c[h] EE"},
    NotationCase{"HimiHomozygous", false, false, true, "c[a]c[a]", "c[h]c[h]"},
    NotationCase{"AllThree", true, true, true, "AA BB Cc[a] EE -p[r] RnRn SS", "AA BB Cc[h] EE -p[g] WhWh SS"},
    NotationCase{"OnlyTheFirstOccurrence", true, false, false, "Rnrn Rnrn", "Whwh Rnrn"},
    NotationCase{"OtherSettingsLeaveTheirSymbols", true, false, false, "Cc[a] p[r]p Rnrn", "Cc[a] p[r]p Whwh"},
    NotationCase{"Empty", true, true, true, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Whatever the settings show, a code typed with the synonyms reads as stored.
TEST(DefaultGenCodeNotation, TakesEverySynonymBackToTheStoredSymbols)
{
    ProgramSettings &settings = ProgramSettings::instance();
    // With all three settings on, the round trip passes through every synonym before it is taken
    // back.
    for (const int key : {183, 184, 185})
        settings.writeInt(key, 1);
    const QString stored = QStringLiteral("AA BB c[d]c[a] EE -p[r] Rnrn SS");
    EXPECT_EQ(defaultGenCodeNotation(convertGenCodeNotation(stored)), stored);
    EXPECT_EQ(defaultGenCodeNotation(QStringLiteral("Cc[h], bb, Rxrx")), QStringLiteral("Cc[a], bb, Rxrx"));
    EXPECT_EQ(defaultGenCodeNotation(QStringLiteral("-wh p[g]p[g] Whwh")), QStringLiteral("-rn p[r]p[r] Rnrn"));
    // Rxrx and ChCh contain no synonym, so only c[h] changes on the line above and this text stays
    // as it is.
    EXPECT_EQ(defaultGenCodeNotation(QStringLiteral("ChCh chch")), QStringLiteral("ChCh chch")) << "no synonym";
}
