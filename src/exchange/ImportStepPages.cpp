/*
 * Maps a step number of the import manager to a newly made page for that step, parented to the
 * given widget.
 */
#include "ImportStepPages.h"

#include "BaumImportWidget.h"
#include "GewichtImportWidget.h"
#include "ImportStepPage.h"
#include "KrankImportWidget.h"
#include "PreisImportWidget.h"
#include "WurfImportWidget.h"

namespace ImportStepPages {

ImportStepPage *create(int step, QWidget *parent)
{
    // Step 0 and any number outside 1 to 5 give no page. The litter page gets the dialog-based
    // partner chooser.
    switch (step) {
    case 1: return new BaumImportWidget(parent);
    case 2: return new WurfImportWidget(parent, &chooseWurfPartnerInDialog);
    case 3: return new KrankImportWidget(parent);
    case 4: return new GewichtImportWidget(parent);
    case 5: return new PreisImportWidget(parent);
    default: return nullptr;
    }
}

} // namespace ImportStepPages
