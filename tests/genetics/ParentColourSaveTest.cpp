// The parents' corrected colours, without the correction window.
#include "EachWriteFailing.h"
#include "GeneticsFixture.h"
#include "ParentColourSave.h"

namespace parent_colours {

using ParentColourSaveTest = GeneticsTest;

// The three codes differ only at the first locus (Aa, aa, AA), so each saved colour can be told
// apart from the others by its fcode alone.
const QString Carrier = QStringLiteral("Aa BB CC EE PP rnrn SS");
const QString Recessive = QStringLiteral("aa BB CC EE PP rnrn SS");
const QString Homozygous = QStringLiteral("AA BB CC EE PP rnrn SS");

// Starts from the parent's stored plain colour and replaces only fcode, so the record handed to
// save() differs from the stored one in that one field.
COLOR_ withCode(const QString &id, const QString &fcode)
{
    COLOR_ colour = ObjectDataStore::instance().stock().getStammColorPlain(id);
    colour.fcode = fcode;
    return colour;
}

TEST_F(ParentColourSaveTest, BothParentsGetTheirColourAndTheCurrentOneIsMarked)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    // Bella is loaded as the current animal before any save, so the test can check below that
    // saving her also updates the loaded current colour.
    ASSERT_TRUE(store().stock().loadCurrentStammtier(bella));
    const Result<bool> brunoSaved = ParentColourSave(store()).save({{bruno, withCode(bruno, Carrier)}}, bella);
    ASSERT_TRUE(brunoSaved);
    // The value is false here, where Bruno, who is not the current animal, is the only entry; with
    // Bella in the list below it is true.
    EXPECT_FALSE(brunoSaved.value());
    EXPECT_EQ(store().stock().getStammColorPlain(bruno).fcode, Carrier);

    const Result<bool> bothSaved = ParentColourSave(store()).save(
        {{bella, withCode(bella, Homozygous)}, {bruno, withCode(bruno, Recessive)}}, bella);
    ASSERT_TRUE(bothSaved);
    EXPECT_TRUE(bothSaved.value());
    EXPECT_EQ(store().stock().getStammColorPlain(bella).fcode, Homozygous);
    // The loaded current record shows the new code as well, not only the stored row.
    EXPECT_EQ(store().stock().getCurrentStammColor().fcode, Homozygous);
    EXPECT_EQ(store().stock().getStammColorPlain(bruno).fcode, Recessive);
}

TEST_F(ParentColourSaveTest, EachFailedWriteLeavesBothColoursAsTheyWere)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    ASSERT_TRUE(store().stock().loadCurrentStammtier(bella));
    Result<bool> saved = Error{};
    // saved keeps the result of the last run of the lambda, which the assertions after the loop
    // check.
    const int failed = checkEachWriteFailing([&] {
        return saved = ParentColourSave(store()).save(
                   {{bella, withCode(bella, Homozygous)}, {bruno, withCode(bruno, Carrier)}}, bella);
    });
    EXPECT_GT(failed, 1);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved.value());
    // Exactly one ID/FCODE row holds the homozygous code, so the failing runs left no stray or
    // duplicate row before the last run succeeded.
    EXPECT_EQ(colbasRows({"ID", "FCODE"}).filter(Homozygous).size(), 1);
    EXPECT_EQ(store().stock().getStammColorPlain(bruno).fcode, Carrier);
}

} // namespace parent_colours
