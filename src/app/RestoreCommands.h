#pragma once

#include <QString>

#include <functional>

class ObjectDataStore;
class QWidget;

// What the restore needs of the main window.
struct RestoreHooks
{
    std::function<void()> clearAnimal; // empties the base-data page without saving its edits
    std::function<void()> shutDown;    // the orderly end of the program
};

// The restore of the main window's menu.
namespace RestoreCommands {

// "Kopie &wiederherstellen": unpacks a table or picture archive chosen by the
// user. The backup offered first never writes over the chosen archive.
// Tables are unpacked into a folder of the data folder and checked to be a
// whole backup, every row read, before the store closes; a backup that lacks
// tables of the store is restored only when the user agrees to their being
// empty. The current ones then move to backup/restore_<yyyyMMdd_hhmm> and the
// backup's take their place as one change (BackupRestore). True when
// something was restored: the program was then shut down through
// hooks.shutDown. Any failure is shown and leaves the current tables as they were.
bool restore(QWidget *parent, ObjectDataStore &store, const RestoreHooks &hooks);

// The restore of a folder copy made on very old Windows versions, in the same safe steps.
bool restore98(QWidget *parent, ObjectDataStore &store, const RestoreHooks &hooks);

// Unpacks a picture archive into the picture folder, replacing files of the same name.
bool restorePictures(QWidget *parent, const ObjectDataStore &store, const QString &archive);

} // namespace RestoreCommands
