// The foreign-bred and the guest animals: the managers of the menu, the windows of higher
// libraries that their dialogs use, and opening one foreign-bred animal.
#include "MausMain.h"

#include "ColorBase.h"
#include "ColourChoice.h"
#include "ForeignAffairsDlg.h"
#include "ForeignPartnerEntry.h"
#include "ForeignWindows.h"
#include "NotAffairsDlg.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"

void MausMain::installForeignWindows()
{
    ForeignWindows::chooseColour() = [](QWidget *parent, const COLOR_ &colour) {
        return ColourChoice::choose(parent, colour, colour.skin);
    };
    ForeignWindows::eyeColours() = [] { return ColorBase::instance().eyeColors(); };
    // A litter's partner that no list knows is entered as a foreign-bred animal of that sex.
    ForeignPartnerEntry::enter() = [](QWidget *parent, const QString &name, bool male) {
        return OldieInDlg::enterAnimal(parent, male ? 0 : 1, name);
    };
}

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
