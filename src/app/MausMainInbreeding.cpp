// The inbreeding dialog of the breeding menu.
#include "MausMain.h"

#include "AnimalKey.h"
#include "MainInzuchtDlg.h"

#include <memory>

void MausMain::inzest()
{
    auto dialog = std::make_unique<MainInzuchtDlg>(this);
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QString chosen = dialog->chosenId();
    // The chosen id is copied out before the dialog is destroyed.
    dialog.reset();
    // An empty choice, or a key that AnimalKey::isForeign accepts, is not opened.
    if (!chosen.isEmpty() && !AnimalKey::isForeign(chosen))
        openMausFromDialog(chosen);
}
