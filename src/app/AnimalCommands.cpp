#include "AnimalCommands.h"

#include "AnimalKey.h"
#include "AnimalListHooks.h"
#include "ControlUnit.h"
#include "MasterTool.h"
#include "MausDataDlg.h"
#include "MausMain.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "Litter.h"
#include "PaarWurfWidget.h"
#include "ZuchtWidget.h"

#include <QStackedWidget>

namespace {
bool isCurrentAnimal(const QString &id)
{
    return id.simplified() == ObjectDataStore::instance().stock().getCurrentStammtier().id.simplified();
}
} // namespace

AnimalCommands::AnimalCommands(MausMain &window, const AnimalListHooks &list) : m_window(window), m_list(list)
{
}

void AnimalCommands::selectListRow(const QString &id)
{
    if (!m_list.setThisCurrent)
        return;
    const QString name = ObjectDataStore::instance().stock().getCurrentStammtier().name;
    if (!m_list.currentName || m_list.currentName() != name)
        m_list.setThisCurrent(id);
}

// The animal just opened becomes visible: title, list row, the window in front.
void AnimalCommands::settleOnAnimal(const QString &id)
{
    m_window.showCurrentAnimalTitle();
    selectListRow(id);
    m_window.raise();
    m_window.setFocus(Qt::OtherFocusReason);
}

// Without an animal to show, the base-data page stays disabled and the view switcher usable.
void AnimalCommands::forgetAnimal()
{
    m_window.pageStack()->widget(MausMain::BaseData)->setEnabled(false);
    m_window.resetAllViews();
    m_window.masterTool()->setSwitcherEnabled(true);
}

void AnimalCommands::openKunden(const QString &id)
{
    if (isCurrentAnimal(id))
        return;
    const bool wereEnabled = m_window.viewsEnabled();
    if (!wereEnabled)
        m_window.setViewsEnabled(true);
    if (!m_window.openInCurrentView(id)) {
        if (!wereEnabled)
            m_window.setViewsEnabled(false);
        return;
    }
    settleOnAnimal(id);
}

void AnimalCommands::openMausFromDialog(const QString &key)
{
    // Foreign-bred animals open in their entry dialog; guest and emergency
    // animals have no page here.
    if (AnimalKey::isForeign(key)) {
        m_window.openFremdtier(key);
        m_window.raise();
        return;
    }
    if (key.startsWith(QLatin1Char('g'))) {
        m_window.raise();
        return;
    }
    if (!AnimalKey::isYoung(key)) {
        m_window.openKunden(key);
    } else {
        const WURF_ litter = ObjectDataStore::instance().litters().getWurf(AnimalKey::litterOf(key));
        const QString parent = AnimalKey::isForeign(litter.mother) ? litter.father : litter.mother;
        if (!parent.isEmpty() && !isCurrentAnimal(parent))
            m_window.openKunden(parent);
        if (parent.isEmpty() || !isCurrentAnimal(parent)) {
            m_window.raise();
            return; // no such litter, or the user kept unsaved edits
        }
        m_window.showView(MausMain::Litters);
        if (PaarWurfWidget *page = m_window.littersPage())
            page->litter()->selectThisJungtier(AnimalKey::litterOf(key), AnimalKey::youngNumber(key));
    }
    m_window.setFocus(Qt::OtherFocusReason);
    m_window.raise();
}

void AnimalCommands::openMausAndTab(const QString &key, const QString &litterId, int page)
{
    if (!isCurrentAnimal(key))
        m_window.openKunden(key);
    if (page >= 0 && page < MausMain::PageCount)
        m_window.showView(page);
    if (PaarWurfWidget *litters = m_window.littersPage(); litters && page == MausMain::Litters)
        litters->litter()->selectThisJungtier(litterId, QString());
    m_window.setFocus(Qt::OtherFocusReason);
}

void AnimalCommands::multipleOpenFromBlood(const QString &key, const QString &secondKey, uint kind)
{
    Q_UNUSED(secondKey) // for the buyer directory, which arrives with the sales windows
    if (kind == 0 || kind == 1)
        m_window.openMausFromDialog(key);
}

void AnimalCommands::openExLoverAndWurf(const QString &id, const QString &litterId)
{
    // Unsaved base-data edits are asked about here too, as on every other road to an animal.
    if (!m_window.openInCurrentView(id))
        return;
    m_window.showCurrentAnimalTitle();
    selectListRow(id);
    m_window.control().setCurrentView(MausMain::Litters);
    m_window.pageStack()->setCurrentIndex(MausMain::Litters);
    if (!m_window.control().isLoaded(MausMain::Litters))
        m_window.loadCurrentView();
    if (PaarWurfWidget *page = m_window.littersPage(); page && !litterId.isEmpty()) {
        page->litter()->selectThisWurf(litterId, true);
        page->matingList()->selectThisVerpaarung(litterId);
    }
}

void AnimalCommands::reloadKundenByMDW(const QString &id, uint mode)
{
    // Rows and title follow the store by themselves: only a new animal to settle on is left here.
    if (mode != 0)
        return;
    if (id.isEmpty()) {
        forgetAnimal();
        return;
    }
    m_window.resetAllViews();
    m_window.masterTool()->setSwitcherEnabled(true);
    if (!ObjectDataStore::instance().info().hasTierId(id))
        m_window.setViewsEnabled(false);
    else if (!m_window.viewsEnabled())
        m_window.setViewsEnabled(true);
    m_window.openInCurrentView(id);
    settleOnAnimal(id);
}

// The base-data page's origin box and the animal list follow the store by themselves.
void AnimalCommands::bringNewAnimalIn(const QString &id)
{
    m_window.showView(MausMain::BaseData);
    if (!m_window.viewsEnabled())
        m_window.setViewsEnabled(true);
    // The pedigree page returns to its standard view once it is built.
    reloadKundenByMDW(id, 0);
}

void AnimalCommands::addNewData()
{
    MausDataDlg dialog(&m_window);
    if (dialog.exec() == QDialog::Accepted)
        bringNewAnimalIn(dialog.newId());
}

void AnimalCommands::addNewTierFromLitter(const QString &young)
{
    MausDataDlg dialog(&m_window);
    dialog.loadJungtier(young);
    if (dialog.exec() == QDialog::Accepted)
        bringNewAnimalIn(dialog.newId());
}
