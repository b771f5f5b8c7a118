/*
 * Checks how colour codes are shown under the roan, slate and Himalayan synonym settings.
 * chooseSynonyms writes the three settings before each AGenLineEdit is built. The edit sorts
 * tokens into locus order and keeps the default symbols. ObjectDataStore::convertGenCodeNotation
 * produces the display text that uses the synonyms. The menu test expects the genotype popup to
 * offer the default vocabulary from GenotypeTables whatever the settings say.
 */
#include "AGenLineEdit.h"
#include "FarbGenCheck.h"
#include "GenCodeMode.h"
#include "GenotypeTables.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Each flag is stored as 1 or 0 in the ProgramSettings singleton, so later code in the same
// process sees whatever was written last.
void chooseSynonyms(bool roan, bool slate, bool himi)
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeInt(SettingId::Roan, roan ? 1 : 0);
    settings.writeInt(SettingId::Slate, slate ? 1 : 0);
    settings.writeInt(SettingId::Himi, himi ? 1 : 0);
}

} // namespace

struct NotationCase
{
    const char *name;
    bool roan, slate, himi;
    const char *shown;
};

class DisplayedGenCode : public ::testing::TestWithParam<NotationCase> {};

// The edit keeps the default symbols; only the displayed text follows the
// user's synonyms, and that text is no valid code.
TEST_P(DisplayedGenCode, FollowsTheSynonymSettings)
{
    const NotationCase &c = GetParam();
    chooseSynonyms(c.roan, c.slate, c.himi);
    AGenLineEdit edit(nullptr, ColourCode);
    // The tokens are given in reverse locus order. The edit is expected to reorder them and append
    // a trailing blank.
    edit.setText("SS Rnrn p[r]p[r] EE c[d]c[a] BB AA");
    EXPECT_EQ(edit.text(), "AA BB c[d]c[a] EE p[r]p[r] Rnrn SS ");
    EXPECT_TRUE(isValidFarbCode(edit.text()));
    const QString shown = ObjectDataStore::convertGenCodeNotation(edit.text());
    EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    // Only with all synonyms off does the shown text stay a valid code, because the validator
    // rejects the synonym symbols Wh, p[g] and c[h].
    EXPECT_EQ(isValidFarbCode(shown), !c.roan && !c.slate && !c.himi);
}

INSTANTIATE_TEST_SUITE_P(Settings, DisplayedGenCode, ::testing::Values(
    NotationCase{"AllOff", false, false, false, "AA BB c[d]c[a] EE p[r]p[r] Rnrn SS "},
    NotationCase{"Roan", true, false, false, "AA BB c[d]c[a] EE p[r]p[r] Whwh SS "},
    NotationCase{"Slate", false, true, false, "AA BB c[d]c[a] EE p[g]p[g] Rnrn SS "},
    NotationCase{"Himalayan", false, false, true, "AA BB c[d]c[h] EE p[r]p[r] Rnrn SS "},
    NotationCase{"AllOn", true, true, true, "AA BB c[d]c[h] EE p[g]p[g] Whwh SS "}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GenotypeMenuNotation, OffersDefaultSymbolsWhateverTheSettings)
{
    chooseSynonyms(true, true, true);
    AGenLineEdit edit(nullptr, ColourCode);
    // doThePop opens the popup for the token, and the edit's child menu is expected to list
    // exactly that locus's genotypes. So "p[r]p" still offers P's default symbols, not p[g], even
    // with every synonym on.
    for (const auto &[token, locus] : {std::pair{"Rnrn", Locus::Rn}, {"p[r]p", Locus::P}, {"c[a]c[a]", Locus::C}}) {
        ASSERT_TRUE(edit.doThePop(token));
        QStringList offered;
        for (const QAction *action : edit.findChild<QMenu *>()->actions())
            offered.append(action->text());
        EXPECT_EQ(offered, GenotypeTables::instance().genotypes(locus)) << token;
    }
}
