// The pair windows of the breeding menu.
#include "MausMain.h"

#include "AnimalKey.h"
#include "PairDlg.h"

void MausMain::paare()
{
    PairDlg overview(this);
    if (overview.exec() == QDialog::Accepted && !overview.resultKey().isEmpty() &&
        !AnimalKey::isForeign(overview.resultKey()))
        openMausFromDialog(overview.resultKey());
}
