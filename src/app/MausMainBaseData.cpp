#include "MausMain.h"

#include "ErhaltWidget.h"
#include "GoneWidget.h"
#include "MasterTool.h"
#include "MausData.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StatusWidget.h"

#include <QPointer>
#include <QStackedWidget>

// Page 0 is the base-data page; the main window asks it about unsaved edits
// before another animal is opened and before the program ends.
void MausMain::installBaseDataPage()
{
    m_baseDataPage = new MausData(m_stack);
    QPointer<MausData> page = m_baseDataPage;
    installPage(BaseData, page, {[page](const QString &key) { if (page) page->openKunden(key); },
                                 [page] { if (page) page->clearAnimal(); }});
    // A page installed over it later takes the checks with it.
    setBaseDataChecks({[page] { return page && page->hasAnimal(); },
                       [page] { return !page || page->checkBeforeExit(); },
                       [page] { return page && page->checkUnsavedChanges(); }});
    connect(page, &MausData::openNewTierByMDW, this, &MausMain::reloadTierByMDWCancel);
    // The status panel: the received panel's litter link opens the animal, a
    // castrate picked on the page shows the castration date.
    StatusWidget *status = page->statusPanel();
    connect(status->erhalt(), &ErhaltWidget::callWurf, this, &MausMain::openMausFromDialog);
    connect(status, &StatusWidget::showMeTG, this, &MausMain::diary);
    connect(page, &MausData::showKastrat, status->gone(), &GoneWidget::enableKastration);
    connect(page, &MausData::goToTheGallery, this, [this] {
        if (m_pages[Photos].load) // the photo page arrives with the gallery
            openPhotoGallery();
    });
}

MausData *MausMain::baseDataPage() const { return m_baseDataPage; }

// After "&Abbrechen" the page shows the stored animal again; without one it is disabled.
void MausMain::reloadTierByMDWCancel(const QString &id, bool isNew)
{
    Q_UNUSED(isNew)
    if (id.isEmpty()) {
        m_stack->widget(BaseData)->setEnabled(false);
        resetAllViews();
        m_masterTool->setSwitcherEnabled(true);
        return;
    }
    openInCurrentView(id);
    showCurrentAnimalTitle();
    raise();
    setFocus(Qt::OtherFocusReason);
}
