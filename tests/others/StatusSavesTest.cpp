/*
 * Tests three save steps on the store's current stock animal: GoneStateSave (hand-over, death,
 * returning to standard, take-back), ArrivalSave (purchase or own breeding with a first weighing)
 * and StockCageMove. addCurrentAnimal stores an animal with an origin link and a cage, optionally
 * taken over from a young, and makes it the store's current animal. Most tests pass the step to
 * checkEachWriteFailing and require its returned count to exceed a floor. The lambda keeps the
 * last result in an outer variable; that result must succeed, and the rows it wrote must exist
 * once.
 */
#include "ABGABE_.h"
#include "ArrivalSave.h"
#include "BECKEN_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "GoneStateSave.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StockCageMove.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "WAAGE_.h"

#include <gtest/gtest.h>

namespace status_saves {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// A stock animal born on 01.02.2020, bought from "Sonnenhof" and sitting in
// "Käfig A"; the store's current animal. young: the young it was taken over
// from, when one is asked for.
QString addCurrentAnimal(QString *young = nullptr)
{
    DataFolderBuilder folder;
    HERKUNFT_ origin;
    origin.bez = QStringLiteral("Sonnenhof");
    BECKEN_ cage;
    cage.bez = QStringLiteral("Käfig A");
    STAMMTIER_ animal;
    animal.name = QStringLiteral("Mara");
    animal.sex = QStringLiteral("weiblich");
    animal.birthText = QStringLiteral("01.02.2020");
    animal.status = QStringLiteral("0");
    // Keys are trimmed before the animal stores them as links.
    animal.herkunft = store().addresses().addHerkunft(origin, false).trimmed();
    animal.becken = store().cages().addBecken(cage).trimmed();
    // Only when a young is asked for is a mother, litter and young built, with the animal's wid
    // set to the young. This lets the saves mirror data into the young's row.
    if (young) {
        const QString mother = folder.addStammtier(QStringLiteral("Lotte"), QStringLiteral("weiblich"));
        *young = folder.addJungtier(folder.addWurf(mother, QStringLiteral("n"), QStringLiteral("01.02.2020")),
                                    QStringLiteral("1"), QStringLiteral("Mara"), QStringLiteral("weiblich"),
                                    QStringLiteral("01.02.2020"));
        animal.wid = *young;
    }
    const QString key = store().stock().addStammtier(animal, COLOR_{}, false).trimmed();
    // The origin link has no day or price yet; ArrivalSave fills it later.
    HERKUNFTTIER_ bought;
    bought.id = animal.herkunft;
    bought.tid = key;
    store().addresses().addHerkunftTier(bought);
    // StockCageMove::move takes only a designation and acts on the current animal, so the new
    // animal is made current here.
    store().stock().loadCurrentStammtier(key);
    return key;
}

QString cageOf(const QString &key)
{
    return store().stock().getStammField(key, StammField::Becken).trimmed();
}

// The same key is used as the saved and the current animal. The buyer is a name not yet stored, so
// the save must add it.
GoneStateSave::Input soldAndDead(const QString &key)
{
    GoneStateSave::Input input;
    input.key = key;
    input.currentKey = key;
    input.state = GoneStateSave::State::HandedOverAndDeceased;
    input.buyerName = QStringLiteral("Meier");
    input.handOverDate = QStringLiteral("01.03.2022");
    input.price = QStringLiteral("40.00");
    input.deathDate = QStringLiteral("05.03.2022");
    input.cause = QStringLiteral("Alter");
    return input;
}

// Handed over to a buyer typed anew and deceased, each failed write leaves
// every file as it was; the run after adds the buyer, the hand-over and the
// death once, mirrors them into the young's row and empties the cage.
TEST(GoneStateSaveTest, EachFailedWriteKeepsTheFilesAndTheRunAfterWritesTheStateOnce)
{
    QString young;
    const QString key = addCurrentAnimal(&young);
    // Starts as an error, so the assertion below fails unless a run stored a success.
    Result<GoneStateSave::Saved> saved = Error{};
    const int failed = checkEachWriteFailing([&] { return saved = GoneStateSave(store()).save(soldAndDead(key)); });
    EXPECT_GT(failed, 5);
    ASSERT_TRUE(saved);
    // Handed over and deceased gives status 4; standard stays false.
    EXPECT_EQ(saved.value().status, 4u);
    EXPECT_FALSE(saved.value().standard);
    const QString buyer = store().addresses().getAbnehmerIdByName(QStringLiteral("Meier")).trimmed();
    EXPECT_EQ(saved.value().addedBuyer, buyer);
    // The buyer is added once, however many runs failed before.
    EXPECT_EQ(store().addresses().getAbnehmerNames(), QStringList{"Meier"});
    EXPECT_EQ(store().sales().getAbgabe(key, true).buyer.trimmed(), buyer);
    EXPECT_EQ(store().sales().getTod(key).cause, "Alter");
    const STAMMTIER_ animal = store().stock().getStammtier(key);
    EXPECT_EQ(animal.status, "4");
    // A gone animal no longer occupies a cage.
    EXPECT_EQ(cageOf(key), "");
    const JUNGTIER_ mirrored = store().litters().getJungtier(young);
    EXPECT_EQ(mirrored.abnehmer, "Meier");
    EXPECT_EQ(mirrored.cause, "Alter");
}

// Back to the standard state, the hand-over and death rows go and the status is 0.
TEST(GoneStateSaveTest, ReturningToStandardRemovesTheRowsOfTheFormerState)
{
    const QString key = addCurrentAnimal();
    ASSERT_TRUE(GoneStateSave(store()).save(soldAndDead(key)));
    // Reloads the current animal from the store after the first save, before the next step runs on
    // it.
    store().stock().loadCurrentStammtier(key);
    GoneStateSave::Input input;
    input.key = key;
    input.currentKey = key;
    // lastStatus and the two flags describe the former state, so the save knows which hand-over
    // and death rows to remove. subStatus 2 must be stored as given.
    input.lastStatus = 4;
    input.hasHandOver = input.hasDeath = true;
    input.state = GoneStateSave::State::Standard;
    input.subStatus = 2;
    const Result<GoneStateSave::Saved> result = GoneStateSave(store()).save(input);
    ASSERT_TRUE(result);
    const GoneStateSave::Saved &saved = result.value();
    EXPECT_TRUE(saved.standard);
    EXPECT_EQ(saved.status, 0u);
    // With no death kept, the death row is removed along with the hand-over.
    EXPECT_FALSE(saved.deathKept);
    EXPECT_TRUE(store().sales().getAbgabe(key, true).id.trimmed().isEmpty());
    EXPECT_TRUE(store().sales().getTod(key).id.trimmed().isEmpty());
    EXPECT_EQ(store().stock().getStammtier(key).status, "0");
    EXPECT_EQ(store().stock().getStammtier(key).subStatus, 2);
}

TEST(GoneStateSaveTest, EachFailedWriteOfATakeBackKeepsTheHandOver)
{
    const QString key = addCurrentAnimal();
    GoneStateSave::Input input = soldAndDead(key);
    // Only handed over this time, so the take-back has a hand-over to undo.
    input.state = GoneStateSave::State::HandedOver;
    ASSERT_TRUE(GoneStateSave(store()).save(input));
    store().stock().loadCurrentStammtier(key);
    RUECKNAHME_ back;
    back.animal = key;
    back.backText = QStringLiteral("10.03.2022");
    back.backPrice = QStringLiteral("30");
    const int failed = checkEachWriteFailing([&] { return GoneStateSave(store()).takeBack(key, back); });
    EXPECT_GT(failed, 1);
    // After the take-back one take-back row exists, the hand-over row is gone and the status is 0.
    EXPECT_EQ(store().sales().getRuecknahmenOfTier(key).size(), 1);
    EXPECT_TRUE(store().sales().getAbgabe(key, true).id.trimmed().isEmpty());
    EXPECT_EQ(store().stock().getStammtier(key).status, "0");
}

TEST(ArrivalSaveTest, EachFailedWriteOfAPurchaseKeepsTheFilesAndTheRunAfterWritesOneWeighing)
{
    const QString key = addCurrentAnimal();
    const STAMMTIER_ animal = store().stock().getCurrentStammtier();
    ArrivalSave::Purchase purchase;
    purchase.animal = key;
    purchase.origin = animal.herkunft;
    purchase.birthText = animal.birthText;
    purchase.gotText = QStringLiteral("10.03.2020");
    purchase.price = QStringLiteral("80");
    purchase.remark = QStringLiteral("vom Markt");
    purchase.weight = QStringLiteral("95");
    Result<WAAGE_> saved = Error{};
    // The purchase writes the price and remark into the origin link and one weighing of the given
    // weight.
    const int failed = checkEachWriteFailing([&] { return saved = ArrivalSave(store()).savePurchase(purchase); });
    EXPECT_GT(failed, 1);
    ASSERT_TRUE(saved);
    const WAAGE_ &weighing = saved.value();
    const HERKUNFTTIER_ bought = store().addresses().getHerkunftTier(key);
    EXPECT_EQ(bought.euro, "80");
    EXPECT_EQ(bought.bem, "vom Markt");
    const QList<WAAGE_> weighings = store().husbandry().getWaagenOfTier(key);
    ASSERT_EQ(weighings.size(), 1);
    EXPECT_EQ(weighings.first().gramm, "95");
    // The purchase weighing is stored with the reason "Geburtsgewicht". The returned weighing has
    // the same date as the stored one.
    EXPECT_EQ(weighings.first().grund, "Geburtsgewicht");
    EXPECT_EQ(weighing.dateText, weighings.first().dateText);

    // Saved again, the weighing of that day is overwritten, not appended.
    purchase.weight = QStringLiteral("97");
    ASSERT_TRUE(ArrivalSave(store()).savePurchase(purchase));
    ASSERT_EQ(store().husbandry().getWaagenOfTier(key).size(), 1);
    EXPECT_EQ(store().husbandry().getWaagenOfTier(key).first().gramm, "97");
}

TEST(ArrivalSaveTest, EachFailedWriteOfAnOwnBredAnimalKeepsTheFilesAndTheRunAfterWritesOneLitterWeighing)
{
    QString young;
    const QString key = addCurrentAnimal(&young);
    ArrivalSave::OwnBreeding own;
    own.animal = key;
    own.young = young;
    own.birthText = QStringLiteral("01.02.2020");
    own.remark = QStringLiteral("eigene");
    own.weight = QStringLiteral("88");
    // Own breeding stores the remark on the origin link and the weight among the young's
    // weighings, not the stock animal's.
    const int failed = checkEachWriteFailing([&] { return ArrivalSave(store()).saveOwnBreeding(own); });
    EXPECT_GT(failed, 2);
    EXPECT_EQ(store().addresses().getHerkunftTier(key).bem, "eigene");
    const QList<JUNGWAAGE_> weights = store().husbandry().getJungWaagenOfTier(young);
    ASSERT_EQ(weights.size(), 1);
    EXPECT_EQ(weights.first().gramm, "88");
}

TEST(StockCageMoveTest, EachFailedWriteKeepsTheFilesAndTheRunAfterAddsTheCageOnce)
{
    const QString key = addCurrentAnimal();
    Result<StockCageMove::Moved> moved = Error{};
    // An unknown designation adds the cage and puts the animal in it; added is true and cageId
    // equals the key found by designation.
    const int failed = checkEachWriteFailing([&] { return moved = StockCageMove(store()).move(QStringLiteral("Käfig neu")); });
    EXPECT_GT(failed, 1);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved.value().added);
    EXPECT_EQ(moved.value().cageId, store().cages().getBeckenIdByName(QStringLiteral("Käfig neu")).trimmed());
    EXPECT_EQ(cageOf(key), moved.value().cageId);

    // A known cage is chosen, not added; no designation takes the animal out of its cage.
    const Result<StockCageMove::Moved> back = StockCageMove(store()).move(QStringLiteral("Käfig A"));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back.value().added);
    EXPECT_EQ(cageOf(key), store().cages().getBeckenIdByName(QStringLiteral("Käfig A")).trimmed());
    // Reloads the current animal before the empty designation, which must leave the animal without
    // a cage.
    store().stock().loadCurrentStammtier(key);
    EXPECT_TRUE(StockCageMove(store()).move(QString()));
    EXPECT_EQ(cageOf(key), "");
}

} // namespace status_saves
