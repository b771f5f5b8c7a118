#include "MausMain.h"

#include "BeckenOverviewWindow.h"
#include "MeldeDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "WaitCursor.h"

// At start-up the reminder appears only when it has something to show: an
// occupied cage that is due for cleaning.
void MausMain::remindCleaning()
{
    if (ProgramSettings::instance().readInt(SettingId::Melder) == 0 || !MeldeDlg::hasDueBecken())
        return;
    WaitCursor::change(Qt::ArrowCursor);
    MeldeDlg reminder(this);
    reminder.exec();
    WaitCursor::change(Qt::WaitCursor);
}

void MausMain::rememberMe()
{
    MeldeDlg reminder(this);
    reminder.exec();
}

// One cage window for the whole run, connected on its first opening.
void MausMain::beckenOverview()
{
    BeckenOverviewWindow &overview = BeckenOverviewWindow::instance();
    if (!overview.wasOpened())
        connect(&overview, &BeckenOverviewWindow::gotoCommon, this, &MausMain::openMausFromDialog);
    overview.openWindow();
}
