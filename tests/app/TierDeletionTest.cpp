/*
 * Tests TierDeletion's cascade, which removes a stock animal together with its remark, death
 * record, litter and foreign-bred ancestors. One test makes the nth write fail for rising n until
 * a run gets through all its writes. For every stopped run it checks that the animal keeps its row
 * and the user was told exactly once. Another test records the progress callback's steps. A
 * parameterised FailedOperation case deletes an animal together with both of her foreign parents.
 * The helpers read the singleton store and treat a returned id of "nf" as not found.
 */
#include "DataFolderBuilder.h"
#include "ELTERN_.h"
#include "FailedSave.h"
#include "FREMDTIER_.h"
#include "FailingWrite.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "TierDeletion.h"
#include "ToldUser.h"

#include <gtest/gtest.h>

namespace cascade {
ObjectDataStore &store() { return ObjectDataStore::instance(); }
// A lookup that misses returns a record whose id is "nf", so existence is tested against that
// value rather than against an empty id.
bool exists(const QString &id) { return store().stock().getStammtier(id).id != QLatin1String("nf"); }
bool foreignExists(const QString &key) { return store().foreign().getFremdtier(key).id != QLatin1String("nf"); }

// Whichever write of the cascade fails, the cascade ends there and the animal
// keeps its own row until every row of it could go.
TEST(TierDeletionTest, AFailedWriteEndsTheCascadeAndTheAnimalStays)
{
    DataFolderBuilder folder;
    const QString mate = folder.addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich")).trimmed();
    bool deleted = false;
    // Each pass adds a fresh female with her own remark, death record and litter, then fails the
    // nth write. Raising nth moves the failure further along the cascade until a run needs fewer
    // than nth writes and completes; there are at most 59 tries.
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
            // The braces limit FailingWrite to the deletion call, so its destructor has run before
            // the checks read the store.
            const FailingWrite failing(nth);
            deleted = TierDeletion(store()).remove({id, false, {}, {}, false}).hasValue();
        }
        EXPECT_EQ(exists(id), !deleted);
        // A stopped cascade must tell the user exactly once and a completed one not at all; on a
        // mismatch the joined messages are printed.
        EXPECT_EQ(told.messages.size(), deleted ? 0 : 1) << told.messages.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(deleted) << "no run got through all its writes";
}

// A female whose parents were bred elsewhere: her deletion takes them along in one change.
QString &bella()
{
    // Function-local statics carry the ids from the setup lambda to the operation and check
    // lambdas, which capture nothing.
    static QString key;
    return key;
}
QStringList &ancestors()
{
    static QStringList keys;
    return keys;
}

TEST(TierDeletionTest, TheStepsAreToldInOrderAndTheLastOnceAllIsKept)
{
    DataFolderBuilder folder;
    const QString id = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
    QList<int> steps;
    EXPECT_TRUE(TierDeletion(store(), [&steps](int step) { steps.append(step); }).remove({id, false, {}, {}, false}));
    // Even a plain female with no further rows reports all nine steps, each once and in rising
    // order.
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_P(FailedOperationTest, LeavesTheTablesAsTheyWereOrWhole) { checkFailedOperation(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Deletion, FailedOperationTest,
    ::testing::Values(FailedOperation{
        "AnimalWithItsForeignBredAncestors",
        [](DataFolderBuilder &folder) {
            bella() = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich")).trimmed();
            const QString mother = folder.addFremdtier(QStringLiteral("Mutter"), QStringLiteral("weiblich")).trimmed();
            const QString father = folder.addFremdtier(QStringLiteral("Vater"), QStringLiteral("männlich")).trimmed();
            store().pedigree().addEltern({bella(), mother, father});
            store().husbandry().setBemerkung(bella(), QStringLiteral("Bemerkung"));
            // The ancestor keys are read before the deletion, so the check can confirm afterwards
            // that both foreign rows went with her.
            ancestors() = store().pedigree().getFremdeVorfahren(bella());
        },
        [] { return TierDeletion(store()).remove({bella(), false, {}, {}, false}, ancestors()); },
        [] {
            // The deletion counts as whole only if exactly two ancestors were found, Bella is gone
            // and neither ancestor key is still found.
            if (ancestors().size() != 2 || exists(bella()))
                return false;
            for (const QString &key : ancestors())
                if (foreignExists(key))
                    return false;
            return true;
        }}),
    failedOperationName);

} // namespace cascade
