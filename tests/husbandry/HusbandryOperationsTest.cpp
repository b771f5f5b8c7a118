// The husbandry's saves of several rows, without their windows.
#include "CageFixture.h"

#include "BodySizeSave.h"
#include "CageDeletion.h"
#include "EachWriteFailing.h"
#include "IllnessSave.h"
#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "StoreCages.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "BECKEN_.h"

namespace {

using HusbandryOperationsTest = CageTest;

// Field index passed to getStammField to read back the saved body size.
constexpr int BodySizeField = 13;

// Builds an illness with the fixed id animal + "K1", so a later update with the same animal hits
// the same row. It starts on 03.03.2008 with no vet and no medication.
KRANKHEIT_ illnessOf(const QString &animal, const QString &finding)
{
    KRANKHEIT_ illness;
    illness.id = animal + "K1";
    illness.tid = animal;
    illness.dateText = "03.03.2008";
    illness.bem = finding;
    illness.azid = illness.med = "";
    return illness;
}

// The end date is 3 March 2008 plus the number of days: 10 days gives 13.03.2008 and 3 days gives
// 06.03.2008, matching the idau.dbf rows checked below. The dosage joins frequency and amount with
// "§§".
MEDIKATION_ treatmentOf(int days)
{
    MEDIKATION_ treatment;
    treatment.dos = "2x täglich§§1 ml";
    treatment.dauer = days;
    treatment.ok = treatment.arzn = "";
    treatment.end = QDate(2008, 3, 3).addDays(days);
    return treatment;
}

} // namespace

TEST_F(HusbandryOperationsTest, ABodySizeIsSavedWithOrWithoutTheLitterStrength)
{
    // Saving without a litter strength leaves the property null; the second save, with a strength,
    // sets both values.
    ASSERT_TRUE(BodySizeSave(store()).save(m_bella, "250", std::nullopt));
    EXPECT_EQ(store().stock().getStammField(m_bella, BodySizeField), "250");
    EXPECT_TRUE(store().info().getProp(m_bella).isNull());
    ASSERT_TRUE(BodySizeSave(store()).save(m_bella, "260", QStringLiteral("4 (3,1)")));
    EXPECT_EQ(store().stock().getStammField(m_bella, BodySizeField), "260");
    EXPECT_EQ(store().info().getProp(m_bella), "4 (3,1)");
}

TEST_F(HusbandryOperationsTest, EachFailedWriteOfABodySizeKeepsSizeAndStrength)
{
    // The count returned must exceed one, so at least two writes are involved; once all runs are
    // done, both size and strength must be stored.
    const int failed = checkEachWriteFailing(
        [&] { return BodySizeSave(store()).save(m_bella, "250", QStringLiteral("4 (3,1)")); });
    EXPECT_GT(failed, 1);
    EXPECT_EQ(store().stock().getStammField(m_bella, BodySizeField), "250");
    EXPECT_EQ(store().info().getProp(m_bella), "4 (3,1)");
}

TEST_F(HusbandryOperationsTest, ADeletedCageLeavesNoAnimalInIt)
{
    // Max lives in the cage that is deleted and Bella in the other one; Bella's young is also put
    // into the deleted cage.
    const QString cage = addCage("Stall", "01.03.2009", 7);
    const QString other = addCage("Auslauf", "01.03.2009", 7);
    const QString max = addStock("Max", "männlich");
    const QString young = addYoungOfBella("Krümel");
    putInCage(max, cage);
    putInCage(m_bella, other);
    store().litters().setJungtierBecken(young, cage);

    const Result<CageDeletion::Removed> deleted = CageDeletion(store()).remove(cage);
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(deleted->found);
    EXPECT_TRUE(deleted->youngReturned);
    // Only the animal of the deleted cage loses its cage field; Bella keeps hers.
    EXPECT_EQ(store().stock().getStammField(max, StammBeckenField).trimmed(), "");
    EXPECT_EQ(store().stock().getStammField(m_bella, StammBeckenField).trimmed(), other);
    // The young's row in litanim.dbf ends with an empty ART field.
    EXPECT_TRUE(dbfRows("litanim.dbf", {"TID", "ART"}).contains(young + "|"));
    EXPECT_EQ(store().cages().getBeckenList().size(), 1);

    // Removing the same id a second time still succeeds, but it reports that nothing was found and
    // no young was returned.
    const Result<CageDeletion::Removed> again = CageDeletion(store()).remove(cage);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->found);
    EXPECT_FALSE(again->youngReturned);
}

TEST_F(HusbandryOperationsTest, EachFailedWriteOfACageDeletionKeepsTheCageAndItsAnimals)
{
    const QString cage = addCage("Stall", "01.03.2009", 7);
    const QString young = addYoungOfBella("Krümel");
    putInCage(m_bella, cage);
    store().litters().setJungtierBecken(young, cage);
    const int failed = checkEachWriteFailing([&] { return CageDeletion(store()).remove(cage); });
    // More than two writes must be counted for a deletion of one cage that holds one animal and
    // one young.
    EXPECT_GT(failed, 2);
    // After the runs, no cage is left, Bella has no cage and the young's ART field is empty.
    EXPECT_TRUE(store().cages().getBeckenList().isEmpty());
    EXPECT_EQ(store().stock().getStammField(m_bella, StammBeckenField).trimmed(), "");
    EXPECT_TRUE(dbfRows("litanim.dbf", {"TID", "ART"}).contains(young + "|"));
}

TEST_F(HusbandryOperationsTest, AnIllnessIsStoredAndChangedWithItsTreatment)
{
    const KRANKHEIT_ illness = illnessOf(m_bella, "Husten");
    ASSERT_TRUE(IllnessSave(store()).create(illness, treatmentOf(10)));
    // Each table holds exactly one row; 3 March plus 10 days gives an END of 2008-03-13.
    EXPECT_EQ(dbfRows("ill.dbf", {"ID", "TID", "BEM"}), QStringList{illness.id + "|" + m_bella + "|Husten"});
    EXPECT_EQ(dbfRows("idau.dbf", {"KID", "TID", "DAUER", "END"}),
              QStringList{illness.id + "|" + m_bella + "|10|2008-03-13"});

    // Same id, new finding and a 3-day treatment: each table still holds one row, and END becomes
    // 2008-03-06.
    ASSERT_TRUE(IllnessSave(store()).update(illnessOf(m_bella, "Schnupfen"), treatmentOf(3)));
    EXPECT_EQ(dbfRows("ill.dbf", {"ID", "BEM"}), QStringList{illness.id + "|Schnupfen"});
    EXPECT_EQ(dbfRows("idau.dbf", {"KID", "DAUER", "END"}), QStringList{illness.id + "|3|2008-03-06"});
}

TEST_F(HusbandryOperationsTest, EachFailedWriteOfAnIllnessLeavesIllnessAndTreatmentAsTheyWere)
{
    const KRANKHEIT_ illness = illnessOf(m_bella, "Husten");
    // After the failing runs of the create, each table must hold exactly one row with the illness
    // id.
    EXPECT_GT(checkEachWriteFailing([&] { return IllnessSave(store()).create(illness, treatmentOf(10)); }), 1);
    EXPECT_EQ(dbfRows("ill.dbf", {"ID"}), QStringList{illness.id});
    EXPECT_EQ(dbfRows("idau.dbf", {"KID"}), QStringList{illness.id});

    // The update is run the same way, and afterwards the new finding and the new duration must be
    // stored.
    EXPECT_GT(checkEachWriteFailing(
                  [&] { return IllnessSave(store()).update(illnessOf(m_bella, "Schnupfen"), treatmentOf(3)); }),
              1);
    EXPECT_EQ(dbfRows("ill.dbf", {"ID", "BEM"}), QStringList{illness.id + "|Schnupfen"});
    EXPECT_EQ(dbfRows("idau.dbf", {"KID", "DAUER"}), QStringList{illness.id + "|3"});
}
