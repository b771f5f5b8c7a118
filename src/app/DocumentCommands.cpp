/*
 * Opens the cover-sheet and stable-card dialogs modally; the cover sheet uses the current stock
 * animal's trimmed id and is skipped when that id is blank.
 */
#include "DocumentCommands.h"

#include "CoverWidget.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StaKaWidget.h"
#include "StoreStock.h"

namespace DocumentCommands {

void deckBlatt(QWidget *parent)
{
    const QString key = ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed();
    if (key.isEmpty())
        return;
    CoverWidget dialog(parent, key, false);
    dialog.exec();
}

void stallkarten(QWidget *parent)
{
    StaKaWidget dialog(parent);
    dialog.exec();
}

} // namespace DocumentCommands
