#pragma once

#include "CabArchive.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfoList>
#include <QString>

class QWidget;

// What the backups save and how they tell the user.
namespace BackupFiles {

// The tables of a folder: its *.dbf, *.cdx and *.fpt files (any case), no
// sub-folders; replacements a kill interrupted there are finished first, so
// that every backup, copy and restore takes tables whole with their own memos.
QFileInfoList tableFiles(const QString &folder);
// Entries for a table archive: the files under their own names, no folders.
QList<CabEntry> tableEntries(const QString &folder);
// Entries for a picture archive: *.jpg, *.png, *.bmp and *.mng of the folder and
// its sub-folders, named by their path relative to it ("\" between folders).
QList<CabEntry> pictureEntries(const QString &pixFolder);
// The dated name of a backup of the day in the folder: "quibu_ab_yyyy_MM_dd", no extension.
QString datedName(const QString &folder, const QDate &day);
// Backup.cab -> Backup_pix.cab: "_pix" before the last four characters.
QString pictureArchiveName(const QString &archive);

// Copies a file with its modification time and compares the copy with the
// original; a failed copy is removed. Nothing is synced: for staging copies.
Result<void> copyChecked(const QString &from, const QString &to);
// copyChecked under a temporary name beside the target, then renamed over the
// target: the target is either the old file or the whole new one.
Result<void> copyFile(const QString &from, const QString &to);
// copyFile for each file into a folder, created with its parents when missing.
Result<void> copyInto(const QFileInfoList &files, const QString &folder);
// The file synced and renamed over the target; the caller syncs the folder
// once its renames are done.
Result<void> moveSynced(const QString &from, const QString &to);
// The file renamed over the target without a sync, for a file whose loss in a
// power cut costs nothing but its rebuilding.
Result<void> moveUnsynced(const QString &from, const QString &to);
// moveSynced and the folder synced: a backup is a durability point.
Result<void> replaceWith(const QString &from, const QString &to);

// The folder without trailing "/" or "\\".
QString withoutTrailingSeparator(QString folder);
// name, or name_2, name_3, ... whichever exists neither as file nor as folder.
QString unusedName(const QString &name);

// Writes the open tables to disk so that the files are whole before they are
// read; nothing to do while the store is closed.
Result<void> flushStore();

// The last backup: key 135 := today, and the store's "DB_BACKUP_LAST" := now
// when the store has its info table open.
void recordBackup();

// A failure as a warning box: the text, then the library's or system's detail.
void showFailure(QWidget *parent, const QString &title, const Error &error);

} // namespace BackupFiles
