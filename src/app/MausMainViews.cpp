/*
 * Switches, loads and clears the main window's animal pages. Each page is an AnimalPage entry of
 * optional load, clear and checkBeforeExit callbacks, indexed by view number, while the control
 * unit remembers the current view, the current animal and which views are loaded. Pages load
 * lazily: switching to an unloaded view loads it for the current animal, while opening an animal
 * clears every page and loads only the visible one. Disabling the views also clears the current
 * animal, and the enabled state is read back from the litter page.
 */
#include "MausMain.h"

#include "ControlUnit.h"
#include "FollowStore.h"
#include "MasterTool.h"
#include "MausList.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "STAMMTIER_.h"
#include "StoreAnimals.h"
#include "StoreStock.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStackedWidget>

#include <algorithm>

void MausMain::showView(int view)
{
    m_masterTool->selectView(view);
    changeMasterView(view);
}

void MausMain::changeMasterView(int view)
{
    if (view < 0 || view >= PageCount)
        return;
    m_control->setCurrentView(view);
    m_stack->setCurrentIndex(view);
    // Only the first visit after an animal change loads the page; later visits keep what it
    // already shows.
    if (!m_control->isLoaded(view))
        loadCurrentView();
}

void MausMain::loadCurrentView()
{
    const QString id = ObjectDataStore::instance().stock().getCurrentStammtier().id;
    if (id.isEmpty())
        return;
    const int view = m_control->currentView();
    if (m_pages[view].load)
        m_pages[view].load(id);
    // Lets pending events run for at most 20 ms before the view is marked as loaded.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    m_control->setLoaded(view);
}

bool MausMain::openInCurrentView(const QString &key)
{
    // Unsaved edits on the base data or on any page cancel the open, and nothing is changed.
    if (keepsUnsavedEdits())
        return false;
    m_control->setCurrentAnimal(key);
    resetAllViews();
    ObjectDataStore &store = ObjectDataStore::instance();
    // The animal is loaded into the store before the page loads, because the litter page takes the
    // stored id rather than the passed key.
    store.stock().loadCurrentStammtier(key);
    const int view = m_control->currentView();
    if (m_pages[view].load)
        m_pages[view].load(view == Litters ? store.stock().getCurrentStammtier().id : key);
    m_control->setLoaded(view);
    return true;
}

void MausMain::resetAllViews()
{
    for (const int view : {BaseData, Pedigree, Photos, Litters, Relatives, Condition, Trophies}) {
        if (m_pages[view].clear)
            m_pages[view].clear();
    }
}

void MausMain::setViewsEnabled(bool enabled)
{
    for (const int view : {BaseData, Pedigree, Photos, Litters, Relatives, Condition, Trophies})
        m_stack->widget(view)->setEnabled(enabled);
    m_masterTool->setSwitcherEnabled(enabled);
    // Deleting the current animal needs one.
    action(MainAction::AktuellesLoeschen)->setEnabled(enabled);
    if (!enabled)
        m_control->clearCurrentAnimal();
}

bool MausMain::viewsEnabled() const
{
    // The litter page stands for all pages, since setViewsEnabled switches them together.
    return m_stack->widget(Litters)->isEnabled();
}

bool MausMain::keepsUnsavedEdits() const
{
    // The base-data check comes first; when it reports changes, the pages are not asked.
    return (m_baseData.checkUnsavedChanges && m_baseData.checkUnsavedChanges()) || !pagesLetGo();
}

bool MausMain::pagesLetGo() const
{
    // A page without the callback counts as letting go.
    return std::all_of(m_pages.cbegin(), m_pages.cend(),
                       [](const AnimalPage &page) { return !page.checkBeforeExit || page.checkBeforeExit(); });
}

// Until the base-data page is built, the store's loading tells whether it would show the animal.
bool MausMain::baseDataHasAnimal(bool loaded) const
{
    return m_baseData.hasAnimal ? m_baseData.hasAnimal() : loaded;
}

void MausMain::showCurrentAnimalTitle()
{
    setWindowTitle(windowTitleFor(ObjectDataStore::instance().stock().getCurrentStammtier().name));
}

// The title names the current animal as stored, also after another window renamed it.
void MausMain::followCurrentAnimal()
{
    // Any change in the stock table group reads the name again, but only while an animal is shown.
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Stamm}, [this] {
        if (viewsEnabled())
            showCurrentAnimalTitle();
    });
}

void MausMain::reopenLastAnimal()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString key = ProgramSettings::instance().readSystemString(SettingId::Nager);
    // A missing key, or one whose name lookup gives a null string, goes straight to the disabled
    // state without a message.
    if (!key.isEmpty() && !store.animals().getTierName(key).isNull()) {
        m_control->setCurrentAnimal(key);
        resetAllViews();
        const bool loaded = store.stock().loadCurrentStammtier(key);
        loadCurrentView();
        // Once the base-data page is built it decides; before that, the store's load result
        // decides.
        if (baseDataHasAnimal(loaded)) {
            showCurrentAnimalTitle();
            m_list->setThisCurrent(key);
            return;
        }
        WaitCursor::endLatest(); // the start's wait cursor, so that the message shows the normal one
        MessageBoxes::information(this, tr("Ohhh..."),
                                  tr("Der zuletzt von Ihnen bearbeitete Datensatz<br>läßt sich nicht aufrufen?!"));
    }
    setViewsEnabled(false);
    setWindowTitle(windowTitleFor(QString()));
}
