// The text of a settings change checks itself: only the whole text, as it was
// written, gives the change back; a text cut anywhere or changed gives nothing.
#include "SettingsChange.h"

#include <gtest/gtest.h>

namespace {

// Each call builds the same change, so two calls compare equal. The texts include a non-ASCII "ü"
// and "<", ":" and "#" characters.
SettingsChange ownerLines()
{
    return SettingsChange()
        .set(SettingId::OwnerName, QStringLiteral("Eva Berg"))
        .set(SettingId::OwnerStreet, QStringLiteral("Weg 2"))
        .set(SettingId::OwnerPostcode, QStringLiteral("97070 Würzburg"))
        .set(SettingId::OwnerTown, QStringLiteral("Neudorf"))
        .set(SettingId::GeneaOver, QStringLiteral("ZB<1:2#0>"));
}

} // namespace

TEST(SettingsChange, TheWholeTextGivesTheChangeBack)
{
    const auto read = SettingsChange::fromText(ownerLines().toText());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, ownerLines());
    // An empty change also gives its change back from its text.
    const auto nothing = SettingsChange::fromText(SettingsChange().toText());
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing->isEmpty());
}

TEST(SettingsChange, ATextCutAnywhereOrChangedGivesNothing)
{
    const QByteArray text = ownerLines().toText();
    // Every proper prefix, the empty text included, must be refused, so fromText needs the text's
    // end.
    for (qsizetype size = 0; size < text.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(SettingsChange::fromText(text.first(size)));
    }
    for (qsizetype at = 0; at < text.size(); ++at) {
        SCOPED_TRACE(at);
        QByteArray changed = text;
        // XOR with 0x04 flips one bit, so each position holds a byte that differs from the
        // original.
        changed[at] = char(changed[at] ^ 0x04);
        EXPECT_FALSE(SettingsChange::fromText(changed));
    }
    EXPECT_FALSE(SettingsChange::fromText(text + "User\\GENEA_OVER=ZB<9>\n")) << "nothing after the end mark";
    // Cutting just before the last ";end " leaves a text without its end mark.
    const qsizetype mark = text.lastIndexOf(";end ");
    EXPECT_FALSE(SettingsChange::fromText(text.first(mark))) << "the previous format: no mark";
}
