#include "MausMain.h"

#include "ObjectDataStore.h"
#include "WURF_.h"
#include "STAMMTIER_.h"

namespace {
bool isCurrentAnimal(const QString &id)
{
    return id.simplified() == ObjectDataStore::instance().getCurrentStammtier().id.simplified();
}
} // namespace

void MausMain::openKunden(const QString &id)
{
    if (isCurrentAnimal(id))
        return;
    const bool wereEnabled = viewsEnabled();
    if (!wereEnabled)
        setViewsEnabled(true);
    if (!openInCurrentView(id)) {
        if (!wereEnabled)
            setViewsEnabled(false);
        return;
    }
    showCurrentAnimalTitle();
    selectListRow(id);
    raise();
    setFocus(Qt::OtherFocusReason);
}

void MausMain::openMausFromDialog(const QString &key)
{
    // Foreign-bred animals open in their own dialog, which arrives with that
    // subsystem; guest and emergency animals have no page here.
    if (key.startsWith(QLatin1Char('u')) || key.startsWith(QLatin1Char('g'))) {
        raise();
        return;
    }
    const qsizetype young = key.indexOf(QLatin1Char('j'));
    if (young < 0) {
        openKunden(key);
    } else {
        const WURF_ litter = ObjectDataStore::instance().getWurf(key.left(young));
        const QString parent = litter.mother.startsWith(QLatin1Char('u')) ? litter.father : litter.mother;
        if (!parent.isEmpty() && !isCurrentAnimal(parent))
            openKunden(parent);
        if (parent.isEmpty() || !isCurrentAnimal(parent)) {
            raise();
            return; // no such litter, or the user kept unsaved edits
        }
        showView(Litters);
        // The young is selected in the litter tree once that page is built.
    }
    setFocus(Qt::OtherFocusReason);
    raise();
}

void MausMain::openMausAndTab(const QString &key, const QString &litterId, int page)
{
    Q_UNUSED(litterId) // selects the litter row once the litter tree is built
    if (!isCurrentAnimal(key))
        openKunden(key);
    if (page >= 0 && page < PageCount)
        showView(page);
    setFocus(Qt::OtherFocusReason);
}

void MausMain::multipleOpenFromBlood(const QString &key, const QString &secondKey, uint kind)
{
    Q_UNUSED(secondKey) // for the buyer directory, which arrives with the sales windows
    if (kind == 0 || kind == 1)
        openMausFromDialog(key);
}

void MausMain::openPhotoGallery()
{
    showView(Photos);
}
