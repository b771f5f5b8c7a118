// The built-in colour terms written into a data folder, without a window.
#include "ColourTermSave.h"

#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "StoreColourTerms.h"
#include "TRANSLATION_.h"

#include <gtest/gtest.h>

namespace {

// Linear search on trimmed ids; an unknown id returns a default record, so field checks fail on
// empty text instead of crashing.
TRANSLATION_ termOf(const QString &id)
{
    for (const TRANSLATION_ &term : ObjectDataStore::instance().colourTerms().getTranslationRecords())
        if (term.id.trimmed() == id)
            return term;
    return {};
}

class ColourTermSaveTest : public ::testing::Test
{
protected:
    // Every test must leave the data folder in a state that closes successfully.
    void TearDown() override { EXPECT_TRUE(m_folder.close()); }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    DataFolderBuilder m_folder;
};

} // namespace

// Seeding again rewrites the built-in wording and keeps the user's own.
TEST_F(ColourTermSaveTest, TheBuiltInTermsComeOnceAndKeepTheUsersWording)
{
    // seedIfEmpty gives exactly 250 terms; a later seed() keeps the count at 250 and keeps the
    // user's text in "your" for 0AA.
    ASSERT_TRUE(ColourTermSave(store()).seedIfEmpty());
    EXPECT_EQ(store().colourTerms().countTranslations(), 250);
    EXPECT_EQ(termOf("0AA").kat.trimmed(), "AA");
    store().colourTerms().setTranslationText("0AA", "Mein Gold", 3);
    ASSERT_TRUE(ColourTermSave(store()).seed());
    EXPECT_EQ(store().colourTerms().countTranslations(), 250);
    EXPECT_EQ(termOf("0AA").your, "Mein Gold");
}

TEST_F(ColourTermSaveTest, EachFailedWriteLeavesTheTermTableAsItWas)
{
    // checkEachWriteFailing must report more than 200, and after all its runs the table still
    // holds all 250 terms.
    EXPECT_GT(checkEachWriteFailing([] { return ColourTermSave(store()).seedIfEmpty(); }), 200);
    EXPECT_EQ(store().colourTerms().countTranslations(), 250);
}
