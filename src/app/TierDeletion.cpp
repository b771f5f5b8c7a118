/*
 * Deletes one stock animal inside a single StoreTransaction and reports numbered steps through the
 * optional callback. remove drops the chosen foreign ancestors and unlinks the source young-animal
 * row, then runs the seven dependant deletions, then deletes the animal's own row, and then
 * commits. The callback receives 1-7 for the dependants, 8 for the animal row and 9 after a
 * successful commit.
 */
#include "TierDeletion.h"

#include "ObjectDataStore.h"
#include "SexWords.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"


TierDeletion::TierDeletion(ObjectDataStore &store, Progress progress)
    : m_store(store)
    , m_progress(std::move(progress))
{
}

bool TierDeletion::isMale(const QString &sexText)
{
    return !SexWords::isFemale(sexText);
}

Result<void> TierDeletion::remove(const Animal &animal, const QStringList &foreignAncestors)
{
    // Every write below goes through this transaction; the ancestor and young-row writes report no
    // step.
    StoreTransaction transaction(m_store);
    for (const QString &key : foreignAncestors)
        m_store.foreign().delFremdtier(key);
    // The young-animal row the animal was taken from keeps its name and loses the link.
    if (!animal.youngKey.trimmed().isEmpty())
        m_store.litters().setJungtierStamm(animal.youngKey, QString(), animal.name);
    deleteDependants(animal, transaction);
    deleteAnimal(animal, transaction);
    // A failed commit is passed back unchanged, and step 9 is not reported.
    if (auto kept = transaction.commit(); !kept)
        return kept;
    stepDone(StepCount);
    return {};
}

// The progress stops at the first failed write.
void TierDeletion::deleteDependants(const Animal &animal, const StoreTransaction &transaction)
{
    const QString &id = animal.id;
    const QList<std::function<void()>> steps{
        [&] { m_store.husbandry().delBemerkung(id); },
        [&] { m_store.sales().delAbgabe(id); },
        [&] { m_store.sales().delTod(id); },
        [&] { m_store.litters().delWurfeOfStamm(id); },
        [&] { m_store.breeding().delZuchtpaareOfTier(id, animal.male); },
        [&] { m_store.husbandry().delKrankheitenOfTier(id); },
        [&] { m_store.husbandry().delWaagenOfTier(id); },
    };
    // After the transaction reports a failure, no further dependant step runs and none is
    // reported.
    for (int step = 0; step < steps.size() && !transaction.failed(); ++step) {
        steps[step]();
        if (!transaction.failed())
            stepDone(step + 1);
    }
}

void TierDeletion::deleteAnimal(const Animal &animal, const StoreTransaction &transaction)
{
    // The current animal is deleted through its own store call, any other by its ID; this runs
    // even after an earlier failure, and only the step report depends on the failure state.
    if (animal.current)
        m_store.stock().delCurrentStammtier();
    else
        m_store.stock().delStammtier(animal.id);
    if (!transaction.failed())
        stepDone(StepCount - 1);
}

void TierDeletion::stepDone(int step)
{
    if (m_progress)
        m_progress(step);
}
