/*
 * Saves two stock animals in one store transaction while a DiskFile step hook copies the folder's
 * files. The hook copies at every write made while the journal is non-empty, and each copy
 * replaces the one before. The last copy is therefore the folder as it stood at the final write
 * before the journal was emptied, which is what a kill at that moment would leave. The hook is
 * cleared before the store closes, so the close adds no copies.
 */
#include "KilledSave.h"

#include "AppPaths.h"
#include "COLOR_.h"
#include "DiskFile.h"
#include "FileTransaction.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

#include <QFileInfo>

#include <cstring>

bool killedSave(TableFiles &killed)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = AppPaths::instance().basePath();
    const QString journal = folder + xbase::FileTransaction::journalName();
    store.openDatabase();
    // The last write of the commit: every file written but the journal's emptying.
    xbase::DiskFile::setStepHook([&](const char *step) {
        // The journal is checked on disk at each write step, so copies start only once the journal
        // holds data.
        if (std::strcmp(step, "write") == 0 && QFileInfo(journal).size() > 0)
            killed = folderFiles(folder);
    });
    bool kept = false;
    {
        StoreTransaction transaction(store);
        for (const char *name : {"Zweite", "Dritte"}) {
            STAMMTIER_ animal;
            animal.name = QString::fromLatin1(name);
            animal.sex = QStringLiteral("weiblich");
            animal.status = QStringLiteral("1");
            (void)store.stock().addStammtier(animal, COLOR_(), false);
        }
        kept = bool(transaction.commit());
    }
    xbase::DiskFile::setStepHook({});
    // All three must hold: the store closes cleanly, the commit was kept, and the copy includes
    // the journal file, which proves the hook fired while the journal was still on disk.
    return store.closeDatabase() && kept && killed.contains(xbase::FileTransaction::journalName());
}
