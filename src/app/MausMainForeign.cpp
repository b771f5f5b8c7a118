// The foreign-bred and the guest animals: the managers of the menu and opening one
// foreign-bred animal.
#include "MausMain.h"

#include "ForeignAffairsDlg.h"
#include "NotAffairsDlg.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"

void MausMain::fremdzuchttiere()
{
    ForeignAffairsDlg manager(this);
    if (manager.exec() == QDialog::Accepted && !manager.gotoId().isEmpty())
        openMausFromDialog(manager.gotoId());
}

bool MausMain::openFremdtier(const QString &key)
{
    return OldieInDlg::editAnimal(this, key);
}

void MausMain::notfalltiere()
{
    {
        NotAffairsDlg manager(this);
        manager.exec();
    }
    ObjectDataStore::instance().closeNottierTables();
}
