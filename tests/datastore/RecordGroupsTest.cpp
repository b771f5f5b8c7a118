/*
 * Tests the litter and foreign-animal groups stacked on GroupStackTest's shared core. Deleting a
 * litter must also remove its young and their colour rows, while a second litter stays intact. A
 * foreign animal's colour is written only once the animal itself exists.
 */
#include "GroupStackFixture.h"

#include "StoreForeign.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "WURF_.h"

namespace {

// The animal groups stacked on a core of their own, as the facade stacks them.
class RecordGroupsTest : public GroupStackTest
{
protected:
    // Built from fixture members declared before it, so it shares their core and tables.
    StoreForeign m_foreign{m_core, m_addressGroup, m_stock};

    // Adds one litter for the mother plus count young with ids key + "j" + i, each given a colour
    // row "rot". It returns the litter key.
    QString addLitterWithYoung(const QString &mother, int count)
    {
        WURF_ litter;
        litter.mother = mother;
        litter.dateText = QStringLiteral("01.03.2024");
        // The key is trimmed so that the young's ids built from it carry no padding.
        const QString key = m_litters.addWurf(litter).trimmed();
        for (int i = 1; i <= count; ++i) {
            JUNGTIER_ young;
            young.wid = key;
            young.tid = key + QStringLiteral("j") + QString::number(i);
            m_litters.addJungtier(young);
            COLOR_ colour;
            colour.farbe = QStringLiteral("rot");
            m_litters.addJungtierColor(young.tid, colour);
        }
        return key;
    }
};

} // namespace

TEST_F(RecordGroupsTest, ALitterGoesWithItsYoungAndTheirColourRows)
{
    const QString kept = addLitterWithYoung("1", 2);
    const QString dropped = addLitterWithYoung("1", 3);
    m_litters.delWurf(dropped);
    EXPECT_FALSE(m_litters.hasWurfId(dropped));
    EXPECT_TRUE(m_litters.hasWurfId(kept));
    EXPECT_EQ(m_litters.countJungtiere(dropped), 0);
    EXPECT_EQ(m_litters.countJungtiere(kept), 2);
    // Only the kept litter's two colour rows remain; all three rows of the dropped litter are
    // gone.
    EXPECT_EQ(m_core.handle(store::TableId::Litcolbas)->recordCount(), 2);
    EXPECT_EQ(m_litters.getJungtierColorPlain(kept + "j1").farbe, "rot");
}

TEST_F(RecordGroupsTest, AForeignColourRowNeedsItsAnimal)
{
    COLOR_ colour;
    colour.farbe = QStringLiteral("creme");
    // No foreign animal u99 exists, so nothing is stored and the colour reads back null.
    m_foreign.modFremdtierColor("u99", colour);
    EXPECT_TRUE(m_foreign.getFremdtierColor("u99").farbe.isNull());

    FREMDTIER_ animal;
    animal.name = QStringLiteral("Flocke");
    const QString key = m_foreign.addFremdtier(animal).trimmed();
    m_foreign.modFremdtierColor(key, colour);
    EXPECT_EQ(m_foreign.getFremdtierColor(key).farbe, "creme");
    EXPECT_EQ(m_foreign.getFremdtier(key).name, "Flocke");
}
