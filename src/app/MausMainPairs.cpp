// The pair windows of the breeding menu.
#include "MausMain.h"

#include "PairDlg.h"

void MausMain::paare()
{
    PairDlg overview(this);
    if (overview.exec() == QDialog::Accepted && !overview.resultKey().isEmpty() &&
        !overview.resultKey().startsWith(QLatin1Char('u')))
        openMausFromDialog(overview.resultKey());
}
