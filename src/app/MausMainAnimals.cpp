#include "MausMain.h"

#include "ControlUnit.h"
#include "MasterTool.h"
#include "MausData.h"
#include "MausDataDlg.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "YoungCopy.h"
#include "STAMMTIER_.h"
#include "WURF_.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"

#include <QDockWidget>
#include <QStackedWidget>

void MausMain::selectListRow(const QString &id)
{
    if (!m_listHooks.setThisCurrent)
        return;
    const QString name = ObjectDataStore::instance().getCurrentStammtier().name;
    if (!m_listHooks.currentName || m_listHooks.currentName() != name)
        m_listHooks.setThisCurrent(id);
}

// The animal just opened becomes visible: title, list row, the window in front.
void MausMain::settleOnAnimal(const QString &id)
{
    showCurrentAnimalTitle();
    selectListRow(id);
    raise();
    setFocus(Qt::OtherFocusReason);
}

// Without an animal to show, the base-data page stays disabled and the view switcher usable.
void MausMain::forgetAnimal()
{
    m_stack->widget(BaseData)->setEnabled(false);
    resetAllViews();
    m_masterTool->setSwitcherEnabled(true);
}

void MausMain::openExLoverAndWurf(const QString &id, const QString &litterId)
{
    // Unsaved base-data edits are asked about here too, as on every other road to an animal.
    if (!openInCurrentView(id))
        return;
    showCurrentAnimalTitle();
    selectListRow(id);
    m_control->setCurrentView(Litters);
    m_stack->setCurrentIndex(Litters);
    if (!m_control->isLoaded(Litters))
        loadCurrentView();
    Q_UNUSED(litterId) // selects the litter and mating rows once the litter tree is built
}

void MausMain::reloadKundenByMDW(const QString &id, uint mode)
{
    if (mode != 0)
        return; // the list itself adds, updates or removes its row
    if (id.isEmpty()) {
        forgetAnimal();
        return;
    }
    resetAllViews();
    m_masterTool->setSwitcherEnabled(true);
    if (!ObjectDataStore::instance().hasTierId(id))
        setViewsEnabled(false);
    else if (!viewsEnabled())
        setViewsEnabled(true);
    openInCurrentView(id);
    settleOnAnimal(id);
}

void MausMain::reloadTierByLit(const QString &id)
{
    // The strips of the other pages are refreshed once those pages are built.
    if (!id.isEmpty() && m_baseDataPage)
        m_baseDataPage->openKunden(id);
}

void MausMain::hideList()
{
    animalListDock()->setVisible(!animalListDock()->isVisible());
}

// The base-data page's origin box and the animal list follow the store by themselves.
void MausMain::bringNewAnimalIn(const QString &id)
{
    showView(BaseData);
    if (!viewsEnabled())
        setViewsEnabled(true);
    // The pedigree page returns to its standard view once it is built.
    reloadKundenByMDW(id, 0);
}

void MausMain::takeYoungIntoStock(const QString &young, const QString &newId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WURF_ litter = store.getWurf(young.section(QLatin1Char('j'), 0, 0));
    const STAMMTIER_ animal = store.getStammtier(newId);
    const COLOR_ colour = store.getStammColor(newId, false);

    JUNGTIER_ link;
    link.name = animal.name;
    link.sex = animal.sex;
    link.sid = newId;
    writeYoungCopy(young, link, colour);
    ParentsRecord(litter.mother, litter.father, newId);
    store.delReservierung(young); // nothing happens when the young was not reserved

    bringNewAnimalIn(newId);
}

void MausMain::addNewData()
{
    MausDataDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        bringNewAnimalIn(dialog.newId());
}

void MausMain::addNewTierFromLitter(const QString &young)
{
    MausDataDlg dialog(this);
    dialog.loadJungtier(young);
    if (dialog.exec() == QDialog::Accepted)
        takeYoungIntoStock(young, dialog.newId());
}
