// The breeding groups: their manager in the breeding menu.
#include "MausMain.h"

#include "ZLDialog.h"

#include <memory>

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
