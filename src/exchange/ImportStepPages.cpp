#include "ImportStepPages.h"

#include "ImportStepPage.h"

namespace ImportStepPages {

ImportStepPage *create(int step, QWidget *parent)
{
    Q_UNUSED(step)
    Q_UNUSED(parent)
    return nullptr;
}

} // namespace ImportStepPages
