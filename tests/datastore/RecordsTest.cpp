/*
 * Tests the plain value records and ParentsRecord. The record checks cover the defaults of fresh
 * records, colour conversion in both directions, unknown colours and clearing. The ParentsRecord
 * tests show that parents are read from geneal1.dbf for stock ids and from genealani.dbf for ids
 * such as "u5". Reading never writes a row; only save does, and each test checks this by closing
 * the store and listing geneal1.dbf.
 */
#include "StoreFixture.h"

#include "COLORDATA_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "ParentsRecord.h"
#include "StorePedigree.h"
#include "STAMMTIER_.h"
#include "WURF_.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"

using Id = ObjectDataStore::TableId;

TEST(ValueRecords, FreshRecordsHoldNullTextsAndTheirDefaults)
{
    const STAMMTIER_ animal;
    EXPECT_TRUE(animal.id.isNull());
    // subStatus defaults to -1 rather than 0, and FREMDTIER_ art defaults to 2.
    EXPECT_EQ(animal.subStatus, -1);
    EXPECT_FALSE(animal.birth.isValid());
    EXPECT_EQ(FREMDTIER_().art, 2);
    EXPECT_EQ(WURF_().julianDay, 0);
    EXPECT_TRUE(ELTERN_().mother.isNull());
}

TEST(ValueRecords, ColourConversionLosesOnlyTheDisplayText)
{
    // The eleven values in field order; display ("schwarz z") is the only one without a place in
    // COLORDATA_.
    const COLOR_ colour{"7", "schwarz", "Glatthaar", "Holländer", "aa", "Ch", "z", "schwarz z", "names", "codes", "Sk"};
    const COLORDATA_ data = colour.toColorData();
    EXPECT_EQ(data.farbe, "schwarz");
    EXPECT_EQ(data.id, "7");
    EXPECT_EQ(data.skin, "Sk");
    // The conversion leaves zub null.
    EXPECT_TRUE(data.zub.isNull());
    COLOR_ back = data.toColor();
    // The round trip comes back without the display text, so it is restored before the records are
    // compared.
    EXPECT_TRUE(back.display.isNull());
    back.display = colour.display;
    EXPECT_EQ(back, colour);
}

TEST(ValueRecords, UnknownColourKeepsOnlyItsName)
{
    COLORDATA_ data = COLOR_{"7", "rot", "Rex", "", "", "", "", "", "", "", ""}.toColorData();
    // Keeps only the name "unbekannt" and blanks id to an empty string that is not null.
    data.setUnbekannt();
    EXPECT_EQ(data.farbe, "unbekannt");
    EXPECT_EQ(data.id, "");
    EXPECT_FALSE(data.id.isNull());
    EXPECT_EQ(data.spare15, "");
}

TEST(ValueRecords, ClearedYoungHasEmptyTextsAndNullDates)
{
    JUNGTIER_ young;
    young.name = "Flocke";
    young.birth = QDate(2024, 3, 1);
    // clear leaves texts empty but not null, unlike a fresh record, and makes dates invalid.
    young.clear();
    EXPECT_EQ(young.name, "");
    EXPECT_FALSE(young.name.isNull());
    EXPECT_FALSE(young.sid.isNull());
    EXPECT_FALSE(young.birth.isValid());
}

namespace {
class ParentsTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        store().openDatabase();
        // Seeds foreign animal u5, with mother u7 and unknown father "n", straight into
        // genealani.dbf without going through the store's own calls.
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(Id::Genealani, [](rows::FieldWriter &w) {
            w.text("ID", "u5").text("NAME", "Fremde").text("MID", "u7").text("PID", "n");
        }));
    }
};
} // namespace

TEST_F(ParentsTest, StockAnimalWithoutRowReadsAsOfUnknownParentsWithoutWriting)
{
    // Stock id 17 has no row, so both parents read as "n".
    const ParentsRecord parents(store(), "17");
    EXPECT_EQ(parents.eltern.mother, "n");
    EXPECT_EQ(parents.eltern.father, "n");
    EXPECT_EQ(parents.animalId, "17");
    // Closing writes everything out, so an empty file proves that reading added no row.
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_TRUE(dbfRows("geneal1.dbf", {"ID"}).isEmpty());
}

TEST_F(ParentsTest, ForeignAnimalIsReadFromItsOwnRowWithoutWriting)
{
    const ParentsRecord parents(store(), "u5");
    EXPECT_EQ(parents.eltern.id, "u5");
    EXPECT_EQ(parents.eltern.mother, "u7");
    EXPECT_EQ(parents.eltern.father, "n");
    EXPECT_EQ(parents.fremdtier.name, "Fremde");

    // u9 has no row, so the parents default to "n" and the id stays null.
    const ParentsRecord missing(store(), "u9");
    EXPECT_EQ(missing.eltern.mother, "n");
    EXPECT_TRUE(missing.eltern.id.isNull());
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_TRUE(dbfRows("geneal1.dbf", {"ID"}).isEmpty());
}

TEST_F(ParentsTest, PairWithoutAnimalFillsUnknownParentsAndIsNeverStored)
{
    // The pair constructor has an empty animal id: the mother is unknown, and save refuses with
    // false.
    ParentsRecord pair(store(), "", "23");
    EXPECT_EQ(pair.eltern.mother, "n");
    EXPECT_EQ(pair.eltern.father, "23");
    EXPECT_FALSE(pair.save());
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_TRUE(dbfRows("geneal1.dbf", {"ID"}).isEmpty());
}

TEST_F(ParentsTest, SavingAfterSetElternWritesTheAnimalsRow)
{
    ParentsRecord stock(store(), "17"); // no row yet: saving adds it
    // An empty father is stored as "n" (row "17|3|n"), and the id remains "" until save.
    stock.setEltern("3", "");
    EXPECT_EQ(stock.eltern.id, "");
    EXPECT_TRUE(stock.save());

    ParentsRecord foreign(store(), "u5");
    foreign.setEltern("u8", "12");
    EXPECT_TRUE(foreign.save());

    // The pedigree call writes a row directly, without going through ParentsRecord.
    EXPECT_TRUE(store().pedigree().modEltern(parentsRow("30", "4", "")));
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("geneal1.dbf", {"ID", "M", "V"}), (QStringList{"17|3|n", "30|4|n"}));
    EXPECT_EQ(dbfRows("genealani.dbf", {"ID", "MID", "PID"}), QStringList{"u5|u8|12"});
}

TEST_F(ParentsTest, SavingAMissingForeignAnimalReportsItAndFails)
{
    ParentsRecord missing(store(), "u9");
    missing.setEltern("1", "2");
    // Without a genealani.dbf row for u9, save fails and reports the info shown.
    EXPECT_FALSE(missing.save());
    EXPECT_EQ(m_reporter.infos, QStringList{"Huch...: Datensatz nicht gefunden!"});
}
