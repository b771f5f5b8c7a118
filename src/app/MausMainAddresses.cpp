// The address windows of the menu: the origin directory and the general address book.
#include "MausMain.h"

#include "ExtraAdressDlg.h"
#include "HerkunftsDlg.h"

void MausMain::herkunft()
{
    HerkunftsDlg directory(this, QString(), QString());
    // Origin lists of the pages follow the store's change notices; only the
    // animal chosen in the directory is left to do.
    if (directory.exec() == QDialog::Accepted && !directory.selectedTierId().isEmpty())
        openMausFromDialog(directory.selectedTierId());
}

void MausMain::andereAdressen()
{
    ExtraAdressDlg book(this, QString());
    book.exec();
}
