// The colour predictor of the breeding menu.
#include "MausMain.h"

#include "TryWidget.h"

void MausMain::calcTheSpeck()
{
    TryWidget predictor(this);
    predictor.exec();
}
