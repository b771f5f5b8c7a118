#include "ImportStepPages.h"

#include "BaumImportWidget.h"
#include "ImportStepPage.h"

namespace ImportStepPages {

ImportStepPage *create(int step, QWidget *parent)
{
    switch (step) {
    case 1: return new BaumImportWidget(parent);
    default: return nullptr;
    }
}

} // namespace ImportStepPages
