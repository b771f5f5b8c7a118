/*
 * Checks how getErfolgreichePaare turns litter rows into parent pairs. Each pair appears as a
 * "mother und father" text and a "father und mother" text. Each pair also has a key made of the
 * two padded ids joined by '%', and maps lead from each text to its key. A parent without a name,
 * such as the unknown "n", is shown by its padded key.
 */
#include "FremdFixture.h"
#include "PAARE_.h"
#include "StorePedigree.h"

TEST_F(FremdTest, NoLittersNoPairs)
{
    // With no litter rows the result equals a default PAARE_.
    EXPECT_EQ(store().pedigree().getErfolgreichePaare(), PAARE_());
}

TEST_F(FremdTest, PairsOfLittersInBothNamings)
{
    addStock("1", "Mia", "w");
    addStock("2", "Max", "m");
    addForeign("Fremde", "w");
    addLitter("1", "1", "2");
    addLitter("2", "1", "2"); // the same pair again
    addLitter("3", "2", "1"); // roles swapped: a pair of its own
    addLitter("4", "u1", "n");

    const PAARE_ pairs = store().pedigree().getErfolgreichePaare();
    // "n" has no name, so the text shows the key itself padded to seven places.
    const QString unknown = QString("n").leftJustified(7);
    EXPECT_EQ(pairs.motherFirstTexts, (QStringList{"Mia und Max", "Max und Mia", "Fremde und " + unknown}));
    EXPECT_EQ(pairs.fatherFirstTexts, (QStringList{"Max und Mia", "Mia und Max", unknown + " und Fremde"}));
    // The key is the mother id padded to seven places, then '%', then the father id padded the
    // same way.
    EXPECT_EQ(pairs.motherFirst.value("Mia und Max"), "1      %2      ");
    EXPECT_EQ(pairs.motherFirst.value("Max und Mia"), "2      %1      ");
    EXPECT_EQ(pairs.fatherFirst.value(unknown + " und Fremde"), unknown + "%u1     ");
    // Four litters give three pairs, because the repeated pair 1/2 is kept only once.
    EXPECT_EQ(pairs.motherFirstKeys.size(), 3);
}

TEST_F(FremdTest, NamesakePairsStayTwoEntriesWithTheirOwnKeys)
{
    addStock("1", "Anna", "w");
    addStock("2", "Bert", "m");
    addStock("3", "Anna", "w");
    addStock("4", "Bert", "m");
    addLitter("1", "1", "2");
    addLitter("2", "3", "4");

    const PAARE_ pairs = store().pedigree().getErfolgreichePaare();
    // Same names in different pairs keep two text entries and two keys; the map from text to key
    // holds only the later key, 3/4.
    EXPECT_EQ(pairs.motherFirstTexts, (QStringList{"Anna und Bert", "Anna und Bert"}));
    EXPECT_EQ(pairs.motherFirstKeys, (QStringList{"1      %2      ", "3      %4      "}));
    EXPECT_EQ(pairs.fatherFirstKeys, (QStringList{"2      %1      ", "4      %3      "}));
    EXPECT_EQ(pairs.motherFirst.value("Anna und Bert"), "3      %4      ");
}

TEST_F(FremdTest, PairsFollowTheOrderOfTheLitterKind)
{
    addStock("1", "Mia", "w");
    addStock("2", "Max", "m");
    addStock("3", "Ida", "w");
    addLitter("1", "1", "2", "5");
    addLitter("2", "3", "2", "1");
    // The litter of kind 1 gives the first pair even though it was added after the litter of kind
    // 5.
    EXPECT_EQ(store().pedigree().getErfolgreichePaare().motherFirstTexts, (QStringList{"Ida und Max", "Mia und Max"}));
}
