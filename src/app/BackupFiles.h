#pragma once

#include "CabArchive.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfoList>
#include <QString>

#include <functional>

class ObjectDataStore;
class QWidget;

// What the backups save and how they tell the user.
namespace BackupFiles {

// The tables of a folder: its *.dbf, *.cdx and *.fpt files (any case), no
// sub-folders; replacements a kill interrupted there are finished first, so
// that every backup, copy and restore takes tables whole with their own memos.
QFileInfoList tableFiles(const QString &folder);
// Entries for a table archive: the files of the store's tables under their
// own names, no folders; a file of the folder that is no table of the store
// stays out, as a restore would refuse it.
QList<CabEntry> tableEntries(const QString &folder);
// Entries for a picture archive: *.jpg, *.png, *.bmp and *.mng of the folder and
// its sub-folders, named by their path relative to it ("\" between folders).
QList<CabEntry> pictureEntries(const QString &pixFolder);
// The dated name of a backup of the day in the folder: "quibu_ab_yyyy_MM_dd", no extension.
QString datedName(const QString &folder, const QDate &day);
// Backup.cab -> Backup_pix.cab: "_pix" before the last four characters.
QString pictureArchiveName(const QString &archive);
// Whether a backup to archive would write over the cabinet a restore is about
// to read, or over its picture cabinet (either of the pair over either).
bool writesOver(const QString &archive, const QString &restoring);
// The name a backup is offered: the day's dated name with ".cab", unless it
// would write over the cabinet being restored; then the first free one beside
// it (..._2.cab, ..._3.cab) whose pair exists neither.
QString offeredArchiveName(const QString &folder, const QDate &day, const QString &restoring = {});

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

// Writes an archive under its temporary name and gives that name back
// (CabArchive::packAside, with the caller's progress window).
using CabinetPacker = std::function<Result<QString>(const QString &archive, const QList<CabEntry> &entries)>;
// A backup of the data folder's tables into archive and, when pictures are
// given, of them into its picture archive, as a pair: both are written and
// checked under temporary names, the tables read back as a restore reads
// them, before either replaces the earlier one; an earlier picture archive
// of the name never stays beside tables of another date. A failure says
// which cabinets stand under the name now: the earlier pair as it was, or
// the new table archive without pictures.
Result<void> packBackup(ObjectDataStore &store, const QString &archive, const QList<CabEntry> &pictures,
                        const CabinetPacker &packTables, const CabinetPacker &packPictures);
// The tables of an archive unpacked aside and checked as a restore checks them.
Result<void> checkTableArchive(const ObjectDataStore &store, const QString &archive);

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
