// The parents' corrected colours, without the correction window.
#include "EachWriteFailing.h"
#include "GeneticsFixture.h"
#include "ParentColourSave.h"

namespace parent_colours {

using ParentColourSaveTest = GeneticsTest;

const QString Carrier = QStringLiteral("Aa BB CC EE PP rnrn SS");
const QString Recessive = QStringLiteral("aa BB CC EE PP rnrn SS");
const QString Homozygous = QStringLiteral("AA BB CC EE PP rnrn SS");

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
    ASSERT_TRUE(store().stock().loadCurrentStammtier(bella));
    bool currentWritten = false;
    ASSERT_TRUE(ParentColourSave(store()).save({{bruno, withCode(bruno, Carrier)}}, bella, currentWritten));
    EXPECT_FALSE(currentWritten);
    EXPECT_EQ(store().stock().getStammColorPlain(bruno).fcode, Carrier);

    ASSERT_TRUE(ParentColourSave(store()).save({{bella, withCode(bella, Homozygous)}, {bruno, withCode(bruno, Recessive)}},
                                               bella, currentWritten));
    EXPECT_TRUE(currentWritten);
    EXPECT_EQ(store().stock().getStammColorPlain(bella).fcode, Homozygous);
    EXPECT_EQ(store().stock().getCurrentStammColor().fcode, Homozygous);
    EXPECT_EQ(store().stock().getStammColorPlain(bruno).fcode, Recessive);
}

TEST_F(ParentColourSaveTest, EachFailedWriteLeavesBothColoursAsTheyWere)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    ASSERT_TRUE(store().stock().loadCurrentStammtier(bella));
    bool currentWritten = false;
    const int failed = checkEachWriteFailing([&] {
        return ParentColourSave(store()).save({{bella, withCode(bella, Homozygous)}, {bruno, withCode(bruno, Carrier)}},
                                              bella, currentWritten);
    });
    EXPECT_GT(failed, 1);
    EXPECT_TRUE(currentWritten);
    EXPECT_EQ(colbasRows({"ID", "FCODE"}).filter(Homozygous).size(), 1);
    EXPECT_EQ(store().stock().getStammColorPlain(bruno).fcode, Carrier);
}

} // namespace parent_colours
