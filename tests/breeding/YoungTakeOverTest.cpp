/*
 * Checks taking a reserved young into the stock. SetUp builds a mother, a father and their litter.
 * addReservedYoung adds a young with a reservation, and takeOver runs YoungTakeOver with a fixed
 * colour and the litter record. One test checks the links of the new stock animal. The other runs
 * the take-over under checkEachWriteFailing and checks that failed runs leave the young untouched.
 */
#include "AppPaths.h"
#include "COLORDATA_.h"
#include "DbfRows.h"
#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "RESERVIERUNG_.h"
#include "STAMMTIER_.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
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
        // Keys are trimmed so they compare equal to the trimmed fields read back later.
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
    // Reads the young and the litter from the store on every call, so a run after a failed write
    // sees whatever that write left.
    Result<QString> takeOver(const QString &key, const QString &stockName)
    {
        COLORDATA_ colour;
        colour.rasse = QStringLiteral("Glatthaar");
        colour.farbe = QStringLiteral("Agouti");
        colour.namesText = QStringLiteral("Glatthaar Agouti");
        return YoungTakeOver(store()).takeOver(key, store().litters().getJungtier(key), colour,
                                               store().litters().getWurf(m_litter), stockName);
    }

    DataFolderBuilder m_folder;
    QString m_mother, m_father, m_litter;
};

TEST_F(YoungTakeOverTest, TheStockAnimalKeepsItsLinksToTheYoungAndItsParents)
{
    const QString young = addReservedYoung(1, QStringLiteral("anna"));
    const Result<QString> result = takeOver(young, QStringLiteral("Anna"));
    ASSERT_TRUE(result);
    const QString &stockId = result.value();
    const STAMMTIER_ animal = store().stock().getStammtier(stockId);
    EXPECT_EQ(animal.name, "Anna");
    // The stock animal points back at the young and takes the litter's birth date. The young's sid
    // holds the new id, and the reservation is cleared.
    EXPECT_EQ(animal.wid.trimmed(), young);
    EXPECT_EQ(animal.birthText, "01.03.2025");
    EXPECT_EQ(store().litters().getJungtier(young).sid.trimmed(), stockId);
    EXPECT_FALSE(store().sales().getReservierung(young).reserved);
    const ParentsRecord parents(ObjectDataStore::instance(), stockId);
    EXPECT_EQ(parents.eltern.mother.trimmed(), m_mother);
    EXPECT_EQ(parents.eltern.father.trimmed(), m_father);
}

// Whichever write fails, nothing is taken over: the young keeps its
// reservation and links to no stock animal, and the run after takes it over once.
TEST_F(YoungTakeOverTest, EachFailedWriteLeavesTheYoungAsItWas)
{
    const QString young = addReservedYoung(1, QStringLiteral("anna"));
    Result<QString> taken = Error{};
    // The lambda assigns into taken, so once the helper returns, taken holds the last run's
    // result.
    const int failed = checkEachWriteFailing([&] { return taken = takeOver(young, QStringLiteral("Anna")); });
    EXPECT_GT(failed, 5);
    ASSERT_TRUE(taken);
    EXPECT_EQ(store().litters().getJungtier(young).sid.trimmed(), taken.value());
    EXPECT_FALSE(store().sales().getReservierung(young).reserved);
    // Exactly one Anna row in basis.dbf shows that the failed runs left no stray stock row.
    EXPECT_EQ(dbfRowsOf(AppPaths::instance().basePath() + "basis.dbf", {"NAME"}).filter("Anna").size(), 1);
}

} // namespace young_take_over
