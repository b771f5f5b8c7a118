#include "CalendarCommands.h"

#include "BeckenOverviewWindow.h"
#include "CalendarExtDlg.h"
#include "MausMain.h"

void CalendarCommands::kalender(MausMain &window)
{
    CalendarExtDlg calendar(&window);
    if (calendar.exec() != QDialog::Accepted)
        return;
    switch (calendar.jumpKind()) {
    case CalendarExtDlg::JumpCage:
        window.beckenOverview();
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
