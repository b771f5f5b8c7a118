#include "TierDeletion.h"

#include "ObjectDataStore.h"
#include "ProgressDialog.h"

#include <QCoreApplication>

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

void TierDeletion::unlinkYoung(const QString &youngKey, const QString &name)
{
    if (!youngKey.trimmed().isEmpty())
        ObjectDataStore::instance().setJungtierStamm(youngKey, QString(), name);
}

void TierDeletion::deleteDependants()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    store.delBemerkung(m_id);
    stepDone(1);
    store.delAbgabe(m_id);
    stepDone(2);
    store.delTod(m_id);
    stepDone(3);
    store.delWurfeOfStamm(m_id);
    stepDone(4);
    store.delZuchtpaareOfTier(m_id, m_male);
    stepDone(5);
    store.delKrankheitenOfTier(m_id);
    stepDone(6);
    store.delWaagenOfTier(m_id);
    stepDone(7);
}

void TierDeletion::deleteAnimal(bool current)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (current)
        store.delCurrentStammtier();
    else
        store.delStammtier(m_id);
    stepDone(8);
    if (m_male)
        store.reloadMaennchenLists();
    else
        store.reloadWeibchenLists();
    stepDone(9);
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
