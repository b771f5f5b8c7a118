/*
 * Tests the take-back records of the sales store in backrev.dbf. Ids come from the BACKR_ID
 * counter but skip rows that are already taken. A record is found by its id, by its animal, or by
 * animal and buyer together. A change leaves null members as stored, and a delete reports whether
 * it removed anything. The same calls are also checked through the opened store.
 */
#include "SalesGroupFixture.h"
#include "StoreSales.h"

#include "RUECKNAHME_.h"

namespace {

class RuecknahmeTest : public SalesGroupTest
{
protected:
    // Every take-back has the same dates and prices. Only the animal, buyer and remark vary.
    static RUECKNAHME_ takeBack(const QString &animal, const QString &buyer, const QString &remark = "zu laut")
    {
        RUECKNAHME_ t;
        t.animal = animal;
        t.buyer = buyer;
        t.backText = "01.06.2024";
        t.backPrice = "20";
        t.handOverText = "01.03.2024";
        t.handOverPrice = "30";
        t.remark = remark;
        return t;
    }
};

} // namespace

TEST_F(RuecknahmeTest, NewIdsStepByFivePastTakenOnes)
{
    for (int i = 0; i < 3; ++i)
        m_sales.addRuecknahme(takeBack("7", "4"));
    m_core.setInfo("BACKR_ID", "2");
    // Ids 1 to 3 are taken, and the counter reset to 2 leads to 8, leaving the counter at 9.
    m_sales.addRuecknahme(takeBack("8", "4"));
    EXPECT_EQ(m_core.info("BACKR_ID"), "9");
    ASSERT_TRUE(m_sales.delRuecknahme("1"));
    m_core.setInfo("BACKR_ID", "2");
    // After deleting 1, the reset counter leads to 13, five past the taken 8.
    m_sales.addRuecknahme(takeBack("9", "4"));

    EXPECT_EQ(dbfRows("backrev.dbf", {"ID", "TID"}), (QStringList{"2|7", "3|7", "8|8", "13|9"}));
    EXPECT_EQ(m_core.info("BACKR_ID"), "14");
    // Dates are stored as ISO text, and the buyer goes into AN.
    EXPECT_EQ(dbfRows("backrev.dbf", {"ZAM", "ZPREIS", "AM", "PREIS", "AN", "BEM"}).first(),
              "2024-06-01|20|2024-03-01|30|4|zu laut");
}

TEST_F(RuecknahmeTest, EachAnimalOfABuyerGetsItsOwnTakeBack)
{
    m_sales.addRuecknahme(takeBack("7", "4", "sieben"));
    m_sales.addRuecknahme(takeBack("8", "4", "acht"));
    m_sales.addRuecknahme(takeBack("8", "5", "acht bei fünf"));

    EXPECT_EQ(m_sales.getRuecknahmeOfTierAndAbnehmer("7", "4").remark, "sieben");
    EXPECT_EQ(m_sales.getRuecknahmeOfTierAndAbnehmer("8", "4").remark, "acht");
    EXPECT_EQ(m_sales.getRuecknahmeOfTierAndAbnehmer("8", "5").remark, "acht bei fünf");
    // A take-back is found only when animal and buyer both match. Otherwise the result is empty.
    EXPECT_EQ(m_sales.getRuecknahmeOfTierAndAbnehmer("7", "5"), RUECKNAHME_());
    EXPECT_EQ(m_sales.getRuecknahmeTiereOfAbnehmer("4"), (QStringList{"7      ", "8      "}));
}

TEST_F(RuecknahmeTest, AnAnimalTakenBackTwiceListsBothWithTheirIds)
{
    m_sales.addRuecknahme(takeBack("7", "4", "erstes Mal"));
    m_sales.addRuecknahme(takeBack("7", "4", "zweites Mal"));
    const QList<RUECKNAHME_> both = m_sales.getRuecknahmenOfTier("7");
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[0].id, "1");
    EXPECT_EQ(both[1].id, "2");
    EXPECT_EQ(both[1].remark, "zweites Mal");
    // Both take-backs list the animal, each padded to seven characters.
    EXPECT_EQ(m_sales.getRuecknahmeTiereOfAbnehmer("4"), (QStringList{"7      ", "7      "}));

    RUECKNAHME_ expected = both[1];
    // getRuecknahme leaves the id empty, where getRuecknahmenOfTier fills it, so it is cleared
    // before comparing.
    expected.id = QString();
    EXPECT_EQ(m_sales.getRuecknahme("2"), expected);
    EXPECT_EQ(expected.handOverText, "01.03.2024");
    EXPECT_FALSE(expected.back.isValid()) << "readers leave the dates null";
}

TEST_F(RuecknahmeTest, NullMembersKeepWhatIsStored)
{
    m_sales.addRuecknahme(takeBack("7", "4"));
    RUECKNAHME_ change;
    change.animal = "7";
    change.backPrice = "15";
    // Only backPrice is set, and all other null members keep their stored values.
    m_sales.modRuecknahme("1", change);
    // Id 2 has no row, and the change adds none.
    m_sales.modRuecknahme("2", change);
    const RUECKNAHME_ read = m_sales.getRuecknahme("1");
    EXPECT_EQ(read.backPrice, "15");
    EXPECT_EQ(read.remark, "zu laut");
    EXPECT_EQ(read.buyer, "4");
    EXPECT_EQ(dbfRows("backrev.dbf", {"ID"}), QStringList{"1"});
}

TEST_F(RuecknahmeTest, DeletingTellsWhetherARowWentAway)
{
    m_sales.addRuecknahme(takeBack("7", "4"));
    EXPECT_TRUE(m_sales.hasRuecknahmeOfTier("7"));
    EXPECT_TRUE(m_sales.delRuecknahme("1"));
    // The second delete finds no row, so it reports false.
    EXPECT_FALSE(m_sales.delRuecknahme("1"));
    EXPECT_FALSE(m_sales.hasRuecknahme("1"));
    EXPECT_FALSE(m_sales.hasRuecknahmeOfTier("7"));
    EXPECT_TRUE(dbfRows("backrev.dbf", {"ID"}).isEmpty());
}

TEST_F(StoreTest, TakeBacksThroughTheStore)
{
    store().openDatabase();
    RUECKNAHME_ t;
    t.animal = "12j1";
    t.buyer = "4";
    store().sales().addRuecknahme(t);
    EXPECT_TRUE(store().sales().hasRuecknahmeOfTier("12j1"));
    EXPECT_EQ(store().sales().getRuecknahmenOfTier("12j1").size(), 1);
    // The animal id "12j1" comes back padded to seven characters.
    EXPECT_EQ(store().sales().getRuecknahmeTiereOfAbnehmer("4"), QStringList{"12j1   "});
    EXPECT_TRUE(store().sales().delRuecknahme(store().sales().getRuecknahmenOfTier("12j1").first().id));
}
