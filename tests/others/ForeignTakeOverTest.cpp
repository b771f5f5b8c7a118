#include "DataFolderBuilder.h"
#include "FREMDTIER_.h"
#include "FailingWrite.h"
#include "ForeignTakeOver.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "STAMMTIER_.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "ToldUser.h"

#include <gtest/gtest.h>

namespace foreign_take_over {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

bool foreignExists(const QString &key) { return store().foreign().getFremdtier(key).id != QLatin1String("nf"); }

TEST(ForeignTakeOverTest, TheStockAnimalTakesTheParentsAndTheForeignAnimalGoes)
{
    DataFolderBuilder folder;
    const QString mother = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
    const QString key = folder.addFremdtier(QStringLiteral("Fremde"), QStringLiteral("weiblich")).trimmed();
    FREMDTIER_ foreign = store().foreign().getFremdtier(key);
    foreign.mother = mother;
    store().pedigree().setFremdtierEltern(key, foreign);

    const TakeOverResult taken = ForeignTakeOver::run(key, QStringLiteral("Fremde"));
    ASSERT_TRUE(taken.complete);
    EXPECT_EQ(store().stock().getStammtier(taken.stockId).name, "Fremde");
    EXPECT_EQ(ParentsRecord(taken.stockId).eltern.mother.trimmed(), mother);
    EXPECT_FALSE(foreignExists(key));
}

// Whichever write fails, the take-over ends there and the foreign animal stays:
// it goes only after everything else was stored.
TEST(ForeignTakeOverTest, AFailedWriteKeepsTheForeignAnimal)
{
    DataFolderBuilder folder;
    bool completed = false;
    for (int nth = 1; nth < 100 && !completed; ++nth) {
        SCOPED_TRACE(nth);
        const QString name = QStringLiteral("Fremde%1").arg(nth);
        const QString key = folder.addFremdtier(name, QStringLiteral("weiblich")).trimmed();
        ToldUser told;
        TakeOverResult taken;
        {
            const FailingWrite failing(nth);
            taken = ForeignTakeOver::run(key, name);
        }
        completed = taken.complete;
        if (completed)
            break;
        EXPECT_EQ(told.messages.size(), 1);
        EXPECT_TRUE(foreignExists(key));
    }
    EXPECT_TRUE(completed) << "no run got through all its writes";
}

} // namespace foreign_take_over
