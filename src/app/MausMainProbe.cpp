// The trial pairing of the breeding menu.
#include "MausMain.h"

#include "AnimalKey.h"
#include "ProbePairWidget.h"

void MausMain::testpaare()
{
    // The window is sized from the main window, 30 pixels shorter, and a chosen foreign animal
    // opens nothing.
    ProbePairWidget pairing(this, width(), height() - 30, QString());
    if (pairing.exec() == QDialog::Accepted && !pairing.resultKey().isEmpty() &&
        !AnimalKey::isForeign(pairing.resultKey()))
        openMausFromDialog(pairing.resultKey());
}
