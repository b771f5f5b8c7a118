#include "TierDeletion.h"

#include "ObjectDataStore.h"
#include "ProgressDialog.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "WriteCheck.h"

#include <QCoreApplication>

#include <functional>

TierDeletion::TierDeletion(const QString &id, bool male, ProgressDialog *progress)
    : m_id(id)
    , m_male(male)
    , m_progress(progress)
{
}

bool TierDeletion::isMale(const QString &sexText, bool loosely)
{
    const QString female = QCoreApplication::translate("MausMain", "we");
    return loosely ? !sexText.contains(female) : !sexText.startsWith(female);
}

// The animal goes with all that depends on it, or nothing goes.
bool TierDeletion::run(const QString &youngKey, const QString &name, bool current)
{
    StoreTransaction transaction;
    return unlinkYoung(youngKey, name) && deleteDependants() && deleteAnimal(current) && transaction.commit();
}

bool TierDeletion::unlinkYoung(const QString &youngKey, const QString &name)
{
    if (youngKey.trimmed().isEmpty())
        return true;
    const WriteCheck check;
    ObjectDataStore::instance().litters().setJungtierStamm(youngKey, QString(), name);
    return check.ok();
}

bool TierDeletion::deleteDependants()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QList<std::function<void()>> steps{
        [&] { store.husbandry().delBemerkung(m_id); },
        [&] { store.sales().delAbgabe(m_id); },
        [&] { store.sales().delTod(m_id); },
        [&] { store.litters().delWurfeOfStamm(m_id); },
        [&] { store.breeding().delZuchtpaareOfTier(m_id, m_male); },
        [&] { store.husbandry().delKrankheitenOfTier(m_id); },
        [&] { store.husbandry().delWaagenOfTier(m_id); },
    };
    const WriteCheck check(store);
    for (int step = 0; step < steps.size(); ++step) {
        steps[step]();
        if (!check.ok())
            return false;
        stepDone(step + 1);
    }
    return true;
}

bool TierDeletion::deleteAnimal(bool current)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    if (current)
        store.stock().delCurrentStammtier();
    else
        store.stock().delStammtier(m_id);
    if (!check.ok())
        return false;
    stepDone(8);
    if (m_male)
        store.stock().reloadMaennchenLists();
    else
        store.stock().reloadWeibchenLists();
    stepDone(9);
    return true;
}

// The progress dialog is application-modal: repainting between the steps lets
// no click reach the half-deleted animal.
void TierDeletion::stepDone(int step)
{
    if (!m_progress)
        return;
    m_progress->setValue(step);
    QCoreApplication::processEvents();
}
