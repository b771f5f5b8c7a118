// The printable pedigree sheet and the HTML pedigree of the current animal.
#include "MausMain.h"

#include "HTMLBaumWidget.h"
#include "ObjectDataStore.h"
#include "PreBaumWidget.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

#include <memory>

void MausMain::printPedigreeSheet()
{
    // Both windows need a current animal: with none loaded the id is empty and nothing opens.
    const QString id = ObjectDataStore::instance().stock().getCurrentStammtier().id;
    if (id.isEmpty())
        return;
    // The window lives only for its modal run and is deleted when the function returns.
    auto preview = std::make_unique<PreBaumWidget>(this, id);
    preview->exec();
}

void MausMain::htmlStammbaum()
{
    const QString id = ObjectDataStore::instance().stock().getCurrentStammtier().id;
    if (id.isEmpty())
        return;
    auto dialog = std::make_unique<HTMLBaumWidget>(this, id);
    dialog->exec();
}
