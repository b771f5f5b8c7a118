// The entry wizard of the animals menu and the toolbar.
#include "MausMain.h"

#include "AnimalCommands.h"
#include "RWizard.h"

void MausMain::addNewDataWizard()
{
    RWizard wizard(this);
    if (wizard.exec() != QDialog::Accepted)
        return;
    const QString id = wizard.newStammId().simplified();
    if (!id.isEmpty())
        m_animals->bringNewAnimalIn(id);
}
