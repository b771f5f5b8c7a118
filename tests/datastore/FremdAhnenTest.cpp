#include "FremdFixture.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreInfo.h"
#include "StorePedigree.h"

#include "COLOR_.h"
#include "AHNENBOX_.h"

TEST_F(FremdTest, BoxesAndParentPairsOfBothKinds)
{
    addStock("1", "Mia", "w");
    addRow(Id::Colbas, {{"ID", "1"}, {"RASSE", "Rex"}, {"FARBE", "rot"}});
    addLinks("1", "u1", "n");
    addForeign("Fremde", "w", QString(), "u7", "1");
    COLOR_ colour;
    colour.farbe = "schwarz";
    colour.rasse = "Glatthaar";
    store().foreign().addFremdtierColor("u1", colour);

    const AHNENBOX_ stock = store().pedigree().getAhnenBox("1");
    EXPECT_EQ(stock.first, "Mia");
    EXPECT_EQ(stock.second, "Rex, rot ");
    EXPECT_EQ(stock.third, "w");
    const AHNENBOX_ foreign = store().pedigree().getAhnenBox("u1");
    EXPECT_EQ(foreign.first, "Fremde");
    EXPECT_EQ(foreign.second, "Glatthaar, schwarz ");
    EXPECT_EQ(foreign.third, "w");

    EXPECT_EQ(store().pedigree().getAhnenElternPair("1"), AHNENBOX_("u1", "n"));
    EXPECT_EQ(store().pedigree().getAhnenElternPair("u1").first, "u7");
    EXPECT_EQ(store().pedigree().getAhnenElternPair("u1").second, "1");
}

TEST_F(FremdTest, NoAnimalGivesEmptyBoxes)
{
    for (const QString key : {"", "n", "9", "u9"}) {
        const AHNENBOX_ box = store().pedigree().getAhnenBox(key);
        EXPECT_TRUE(box.first.isEmpty() && box.second.isEmpty() && box.third.isEmpty()) << key.toStdString();
        const AHNENBOX_ pair = store().pedigree().getAhnenElternPair(key);
        EXPECT_TRUE(pair.first.isEmpty() && pair.second.isEmpty()) << key.toStdString();
    }
}

TEST_F(FremdTest, ForeignParentsNamedByNoOtherPedigreeAreCandidates)
{
    addForeign("Nur hier", "w");             // u1: mother of 10 only
    addForeign("Auch Wurf", "m");            // u2: father of 10 and of a litter
    addForeign("Auch Fremd", "w");           // u3: mother of 11 and of u5
    addForeign("Auch Stamm", "m");           // u4: father of 11 and of stock 12
    addForeign("Kind", "w", QString(), "u3");
    addLinks("10", "u1", "u2");
    addLinks("11", "u3", "u4");
    addLinks("12", "5", "u4");
    addLitter("1", "3", "u2");

    EXPECT_EQ(store().pedigree().getFremdeVorfahren("10"), QStringList{"u1"});
    EXPECT_TRUE(store().pedigree().getFremdeVorfahren("11").isEmpty());
    EXPECT_TRUE(store().pedigree().getFremdeVorfahren("12").isEmpty()); // stock mother, u4 also fathers 11
    EXPECT_TRUE(store().pedigree().getFremdeVorfahren("99").isEmpty());
}

TEST_F(FremdTest, KeysSharingABeginningAreToldApart)
{
    store().info().setInfo("STO_ID", "5");
    addForeign("Fünf", "w");
    store().info().setInfo("STO_ID", "57");
    addForeign("Siebenundfünfzig", "w");
    addLinks("10", "u5", "n");
    addLinks("11", "u57", "n");
    EXPECT_FALSE(store().pedigree().isFremdtierReferenced("u5", ObjectDataStore::ParentRole::Mother, "10"));
    EXPECT_TRUE(store().pedigree().isFremdtierReferenced("u5", ObjectDataStore::ParentRole::Mother, "11"));
    EXPECT_FALSE(store().pedigree().isFremdtierReferenced("u5", ObjectDataStore::ParentRole::Father, "11"));
    EXPECT_EQ(store().pedigree().getFremdeVorfahren("10"), QStringList{"u5"});
}

TEST_F(FremdTest, ForeignGrandmotherStaysWhileHerDaughtersRowNamesHer)
{
    addForeign("Oma", "w");                   // u1
    addForeign("Mutter", "w", QString(), "u1"); // u2
    addLinks("10", "u2", "n");
    EXPECT_EQ(store().pedigree().getFremdeVorfahren("10"), QStringList{"u2"});
}

TEST_F(FremdTest, AnimalThatIsItsOwnGrandparentEndsEveryWalk)
{
    // u1 is the mother of u2 and u2 the mother of u1; u1 and u2 are the parents of 10.
    addForeign("Eins", "w", QString(), "u2");
    addForeign("Zwei", "w", QString(), "u1", "u1");
    addLinks("10", "u1", "u2");

    // u2 is named as a father only by 10; u1 is named by u2's row.
    EXPECT_EQ(store().pedigree().getFremdeVorfahren("10"), QStringList{"u2"});
    store().pedigree().collectFremdeVorfahren("u2", "10");
    EXPECT_EQ(store().pedigree().getFremdeVorfahren("10"), QStringList{"u2"});
    EXPECT_EQ(store().animals().getTierElternText("u1"), QStringLiteral("u2\u00a7\u00a7"));
    EXPECT_TRUE(store().animals().countTierEltern("u2"));
}

// An imported folder whose parent keys carry a leading blank names each
// ancestor under a key that no seek finds, so every step of the walk goes on:
// u1 -> u2 -> u3 -> u1 is walked once round and ends.
TEST_F(FremdTest, CycleOfThreeForeignAncestorsIsWalkedOnce)
{
    addForeign("Eins", "w", QString(), " u2"); // u1
    addForeign("Zwei", "w", QString(), " u3"); // u2
    addForeign("Drei", "w", QString(), " u1"); // u3
    addLinks("10", "u1", "n");
    EXPECT_EQ(store().pedigree().getFremdeVorfahren("10"), (QStringList{"u1", "u2", "u3"}));
}
