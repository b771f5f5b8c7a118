// The trial pairing of the breeding menu.
#include "MausMain.h"

#include "ProbePairWidget.h"

void MausMain::testpaare()
{
    ProbePairWidget pairing(this, width(), height() - 30, QString());
    if (pairing.exec() == QDialog::Accepted && !pairing.resultKey().isEmpty() &&
        !pairing.resultKey().startsWith(QLatin1Char('u')))
        openMausFromDialog(pairing.resultKey());
}
