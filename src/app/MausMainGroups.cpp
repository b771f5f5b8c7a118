// The breeding groups: their manager in the breeding menu, and the group dialog
// that the status panel of a stock animal opens for a new group.
#include "MausMain.h"

#include "StatusWindows.h"
#include "ZLDialog.h"
#include "ZLDlg.h"

#include <memory>

void MausMain::installGroupWindows()
{
    StatusWindows::newBreedingGroup() = [](QWidget *parent) {
        ZLDlg dialog(parent, QString());
        return dialog.exec() == QDialog::Accepted ? dialog.nameText() : QString();
    };
}

void MausMain::zline()
{
    auto manager = std::make_unique<ZLDialog>(this);
    if (manager->exec() != QDialog::Accepted)
        return;
    const QString chosen = manager->chosenId();
    manager.reset();
    if (!chosen.isEmpty())
        openMausFromDialog(chosen);
}
