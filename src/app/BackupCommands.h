#pragma once

#include <QString>

class QWidget;

// The backup of the main window's menu.
namespace BackupCommands {

// "&Sicherungskopie erstellen": the hint dialog, then an archive of the tables
// (and, with key 132, of the pictures) to a name the user chooses. True when
// the archives were written and verified; then key 135 and "DB_BACKUP_LAST" are set.
bool backup(QWidget *parent);

// Packs the tables into name and, with key 132, the pictures into its "_pix"
// name, as a pair (BackupFiles::packBackup); the tables are written to disk
// first. False, after telling the user why, when either archive failed: the
// earlier pair of that name then stays as it was.
bool archiveDatabase(QWidget *parent, const QString &name);

// The folder-copy backup of very old Windows versions.
bool backup98(QWidget *parent);

} // namespace BackupCommands
