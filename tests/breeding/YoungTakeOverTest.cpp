#include "COLORDATA_.h"
#include "DataFolderBuilder.h"
#include "FailingWrite.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "RESERVIERUNG_.h"
#include "STAMMTIER_.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "ToldUser.h"
#include "WURF_.h"
#include "YoungTakeOver.h"

#include <gtest/gtest.h>

namespace young_take_over {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

class YoungTakeOverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_mother = m_folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
        m_father = m_folder.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich")).trimmed();
        m_litter = m_folder.addWurf(m_mother, m_father, QStringLiteral("01.03.2025")).trimmed();
    }
    // A reserved young of the litter; its key.
    QString addReservedYoung(int number, const QString &name)
    {
        const QString key =
            m_folder.addJungtier(m_litter, QString::number(number), name, QStringLiteral("weiblich")).trimmed();
        RESERVIERUNG_ reservation;
        reservation.animal = key;
        reservation.reserved = true;
        store().sales().addReservierung(reservation);
        return key;
    }
    TakeOverResult takeOver(const QString &key, const QString &stockName)
    {
        COLORDATA_ colour;
        colour.rasse = QStringLiteral("Glatthaar");
        colour.farbe = QStringLiteral("Agouti");
        colour.namesText = QStringLiteral("Glatthaar Agouti");
        return YoungTakeOver::run(key, store().litters().getJungtier(key), colour, store().litters().getWurf(m_litter), stockName);
    }

    DataFolderBuilder m_folder;
    QString m_mother, m_father, m_litter;
};

TEST_F(YoungTakeOverTest, TheStockAnimalKeepsItsLinksToTheYoungAndItsParents)
{
    const QString young = addReservedYoung(1, QStringLiteral("anna"));
    const TakeOverResult taken = takeOver(young, QStringLiteral("Anna"));
    ASSERT_TRUE(taken.complete);
    const STAMMTIER_ animal = store().stock().getStammtier(taken.stockId);
    EXPECT_EQ(animal.name, "Anna");
    EXPECT_EQ(animal.wid.trimmed(), young);
    EXPECT_EQ(animal.birthText, "01.03.2025");
    EXPECT_EQ(store().litters().getJungtier(young).sid.trimmed(), taken.stockId);
    EXPECT_FALSE(store().sales().getReservierung(young).reserved);
    const ParentsRecord parents(taken.stockId);
    EXPECT_EQ(parents.eltern.mother.trimmed(), m_mother);
    EXPECT_EQ(parents.eltern.father.trimmed(), m_father);
}

// Whichever write fails, the take-over ends there: a young whose stock animal
// was never stored keeps its reservation and links to no stock animal. The
// folder is new: a failed take-over takes back the tables it made, so each
// run makes them again (about eighty writes in all).
TEST_F(YoungTakeOverTest, AFailedWriteEndsTheTakeOver)
{
    bool completed = false;
    for (int nth = 1; nth < 160 && !completed; ++nth) {
        SCOPED_TRACE(nth);
        const QString name = QStringLiteral("Anna%1").arg(nth);
        const QString young = addReservedYoung(nth, name);
        ToldUser told;
        TakeOverResult taken;
        {
            const FailingWrite failing(nth);
            taken = takeOver(young, name);
        }
        completed = taken.complete;
        if (completed)
            break;
        EXPECT_EQ(told.messages.size(), 1);
        if (nth == 1) {
            EXPECT_TRUE(store().sales().getReservierung(young).reserved) << "its deletion is the first write";
        }
        const QString link = store().litters().getJungtier(young).sid.trimmed();
        if (taken.stockId.isEmpty()) {
            EXPECT_TRUE(link.isEmpty());
        } else {
            EXPECT_TRUE(link.isEmpty() || link == taken.stockId);
        }
    }
    EXPECT_TRUE(completed) << "no run got through all its writes";
}

} // namespace young_take_over
