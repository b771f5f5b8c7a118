/*
 * Checks that BreederFolderBuilder fills a freshly opened store with 150 animals and the tables a
 * breeder uses, in their proportions. The animal, colour, remark and photo tables get one row per
 * animal and the weight table ten. There are about 1.5 litters per animal with about four young
 * each, parent rows for about 0.85 per animal, and at least one mating per litter. Every other
 * listed table must hold at least one row, a sample remark must be a few hundred characters long,
 * and cages must house more than a handful of animals.
 */
#include "StoreCages.h"
#include "StoreFixture.h"
#include "StoreHusbandry.h"

#include "BECKENTIER_.h"
#include "BreederFolderBuilder.h"

namespace {

using Id = store::TableId;

// The benchmarks' breeder folders come from this builder: a write it gets
// wrong would leave a table empty or out of proportion and every figure on
// those folders meaningless.
class BreederFolderTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        store().openDatabase();
    }
    // Divides in floating point so that, for example, 225 litters over 150 animals give 1.5.
    double perAnimal(Id id) { return double(store().countRecords(id)) / Animals; }

    static constexpr int Animals = 150;
};

TEST_F(BreederFolderTest, FillsEveryTableABreederUsesInItsProportions)
{
    BreederFolderBuilder builder(Animals);
    ASSERT_TRUE(builder.build()) << m_reporter.warnings.join("; ").toStdString();
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("; ").toStdString();

    EXPECT_EQ(store().countRecords(Id::Basis), Animals);
    EXPECT_EQ(store().countRecords(Id::Colbas), Animals);
    EXPECT_EQ(store().countRecords(Id::Bem), Animals) << "a remark for every animal";
    EXPECT_EQ(store().countRecords(Id::Npho), Animals) << "a photo row for every animal";
    EXPECT_EQ(store().countRecords(Id::Waa), 10 * Animals);
    EXPECT_NEAR(perAnimal(Id::Litter), 1.5, 0.1);
    EXPECT_NEAR(double(store().countRecords(Id::Litanim)) / store().countRecords(Id::Litter), 4.0, 0.3);
    EXPECT_NEAR(perAnimal(Id::Geneal1), 0.85, 0.1) << "parents of the animals bred here";
    EXPECT_GE(store().countRecords(Id::Stazu), store().countRecords(Id::Litter)) << "a mating for every litter";
    for (const Id filled : {Id::Origin, Id::Export, Id::Addadd, Id::Azt, Id::Zgf, Id::Container, Id::Genealani,
                            Id::Frecolbas, Id::Staaddbas, Id::Staab, Id::Stato, Id::Shf, Id::Ill, Id::Idau,
                            Id::Litcolbas, Id::Have, Id::Juwa, Id::Juwati, Id::Will, Id::Artman, Id::Bestman,
                            Id::Einbu, Id::Ausbu})
        EXPECT_GT(store().countRecords(filled), 0) << "table " << int(filled);
    // value(7) picks the eighth ID and gives an empty string if there are fewer rows, so the
    // remark check would then fail rather than crash.
    const QString someAnimal = store().readColumns(Id::Basis, {"ID"}).value(7).value(0);
    EXPECT_GE(store().husbandry().getBemerkung(someAnimal).size(), 200) << "remarks of a few hundred characters";

    int housed = 0;
    for (const QString &cage : store().cages().getBeckenIds())
        housed += int(store().cages().getBeckenStammtiere(cage).size());
    // Animals / 20 is 7 in integer division, so at least eight animals must sit in cages.
    EXPECT_GT(housed, Animals / 20);
}

} // namespace
