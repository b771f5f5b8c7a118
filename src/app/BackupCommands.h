#pragma once

#include <QString>

class ObjectDataStore;
class QWidget;

// The backup of the main window's menu.
namespace BackupCommands {

// "&Sicherungskopie erstellen": the hint dialog, then an archive of the tables
// (and, with key 132, of the pictures) to a name the user chooses. True when
// the archives were written and verified; then key 135 and "DB_BACKUP_LAST" are set.
// Before a restore, restoring names the cabinet it is about to read: neither
// it nor its picture cabinet is ever written over (the name is refused with a
// box and asked again), and the name offered is one beside it.
bool backup(QWidget *parent, ObjectDataStore &store, const QString &restoring = {});

// Packs the tables into name and, with key 132, the pictures into its "_pix"
// name, as a pair (BackupFiles::packBackup); the tables are written to disk
// first. False, after telling the user why and which cabinets stand under
// the name now, when either archive failed.
bool archiveDatabase(QWidget *parent, ObjectDataStore &store, const QString &name);

// The folder-copy backup of very old Windows versions.
bool backup98(QWidget *parent);

} // namespace BackupCommands
