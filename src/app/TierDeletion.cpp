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
#include "WriteCheck.h"


TierDeletion::TierDeletion(ObjectDataStore &store, Progress progress)
    : m_store(store)
    , m_progress(std::move(progress))
{
}

bool TierDeletion::isMale(const QString &sexText)
{
    return !SexWords::isFemale(sexText);
}

bool TierDeletion::remove(const Animal &animal, const QStringList &foreignAncestors)
{
    StoreTransaction transaction(m_store);
    if (!dropAncestors(foreignAncestors) || !unlinkYoung(animal) || !deleteDependants(animal) || !deleteAnimal(animal)
        || !transaction.commit())
        return false;
    if (animal.male)
        m_store.stock().reloadMaennchenLists();
    else
        m_store.stock().reloadWeibchenLists();
    stepDone(StepCount);
    return true;
}

bool TierDeletion::dropAncestors(const QStringList &keys)
{
    const WriteCheck check(m_store);
    for (const QString &key : keys) {
        m_store.foreign().delFremdtier(key);
        if (!check.ok())
            return false;
    }
    return true;
}

bool TierDeletion::unlinkYoung(const Animal &animal)
{
    if (animal.youngKey.trimmed().isEmpty())
        return true;
    const WriteCheck check(m_store);
    m_store.litters().setJungtierStamm(animal.youngKey, QString(), animal.name);
    return check.ok();
}

bool TierDeletion::deleteDependants(const Animal &animal)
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
    const WriteCheck check(m_store);
    for (int step = 0; step < steps.size(); ++step) {
        steps[step]();
        if (!check.ok())
            return false;
        stepDone(step + 1);
    }
    return true;
}

bool TierDeletion::deleteAnimal(const Animal &animal)
{
    const WriteCheck check(m_store);
    if (animal.current)
        m_store.stock().delCurrentStammtier();
    else
        m_store.stock().delStammtier(animal.id);
    if (!check.ok())
        return false;
    stepDone(StepCount - 1);
    return true;
}

void TierDeletion::stepDone(int step)
{
    if (m_progress)
        m_progress(step);
}
