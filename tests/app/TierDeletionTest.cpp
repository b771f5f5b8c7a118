#include "DataFolderBuilder.h"
#include "FailingWrite.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreHusbandry.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "TierDeletion.h"
#include "ToldUser.h"

#include <gtest/gtest.h>

namespace cascade {
ObjectDataStore &store() { return ObjectDataStore::instance(); }
bool exists(const QString &id) { return store().stock().getStammtier(id).id != QLatin1String("nf"); }
// Whichever write of the cascade fails, the cascade ends there and the animal
// keeps its own row until every row of it could go.
TEST(TierDeletionTest, AFailedWriteEndsTheCascadeAndTheAnimalStays)
{
    DataFolderBuilder folder;
    const QString mate = folder.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich")).trimmed();
    bool deleted = false;
    for (int nth = 1; nth < 60 && !deleted; ++nth) {
        SCOPED_TRACE(nth);
        const QString name = QStringLiteral("Bella%1").arg(nth);
        const QString id = folder.addStammtier(name, QStringLiteral("weiblich")).trimmed();
        store().husbandry().setBemerkung(id, QStringLiteral("Bemerkung"));
        TOD_ death;
        death.id = id;
        death.cause = QStringLiteral("Alter");
        store().sales().addTod(death);
        folder.addWurf(id, mate, QStringLiteral("01.03.2025"));
        ToldUser told;
        {
            const FailingWrite failing(nth);
            deleted = TierDeletion(id, false, nullptr).run(QString(), QString(), false);
        }
        EXPECT_EQ(exists(id), !deleted);
        EXPECT_EQ(told.messages.size(), deleted ? 0 : 1) << told.messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(deleted) << "no run got through all its writes";
}

} // namespace cascade
