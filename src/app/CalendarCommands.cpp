/*
 * Runs the month calendar, the diary and the notebook for the main window. The calendar and diary
 * are modal dialogs; only when one is accepted are its jump targets turned into main-window
 * navigation to a cage, an animal, a litter or a page.
 */
#include "CalendarCommands.h"

#include "BeckenOverviewWindow.h"
#include "CalendarExtDlg.h"
#include "DiaryWidget.h"
#include "NotizWindow.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "MausMain.h"

void CalendarCommands::kalender(MausMain &window)
{
    CalendarExtDlg calendar(&window);
    if (calendar.exec() != QDialog::Accepted)
        return;
    switch (calendar.jumpKind()) {
    case CalendarExtDlg::JumpCage:
        window.beckenOverview();
        // The cage overview is opened through the main window first and only then asked to show
        // the chosen cage.
        BeckenOverviewWindow::instance().showBecken(calendar.jumpKey());
        break;
    case CalendarExtDlg::JumpAnimal:
    case CalendarExtDlg::JumpLitter:
        window.openMausFromDialog(calendar.jumpKey());
        break;
    default:
        break;
    }
}

void CalendarCommands::diary(MausMain &window)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString animal = store.stock().getCurrentStammtier().id.trimmed();
    // Without a current animal, or when its id is "nf", the diary is not opened.
    if (animal.isEmpty() || animal == QLatin1String("nf"))
        return;
    DiaryWidget diary(&window, animal);
    if (diary.exec() != QDialog::Accepted)
        return;
    // The targets are checked in the order 0, 2, 3, 4, 5; several may be set, and each one opens
    // in turn.
    if (!diary.gotoTarget(0).isEmpty())
        window.openMausFromDialog(diary.gotoTarget(0));
    if (!diary.gotoTarget(2).isEmpty()) {
        const WURF_ litter = store.litters().getWurf(diary.gotoTarget(2));
        // The litter opens under the current animal's own side: the father if his id matches,
        // otherwise the mother.
        const QString parent = litter.father.trimmed() == animal ? litter.father : litter.mother;
        window.openMausAndTab(parent.trimmed(), diary.gotoTarget(2), MausMain::Litters);
    }
    if (!diary.gotoTarget(3).isEmpty())
        window.openMausAndTab(diary.gotoTarget(3), QString(), MausMain::Condition);
    if (!diary.gotoTarget(4).isEmpty())
        window.openMausAndTab(diary.gotoTarget(4), QString(), MausMain::Condition);
    if (!diary.gotoTarget(5).isEmpty())
        window.openMausAndTab(diary.gotoTarget(5), QString(), MausMain::Trophies);
}

void CalendarCommands::notizen(MausMain &)
{
    NotizWindow &notebook = NotizWindow::instance();
    // The notebook is a single instance, so a visible one is only raised rather than shown again.
    if (notebook.isVisible())
        notebook.raise();
    else
        notebook.show();
}
