#pragma once

#include "Result.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ObjectDataStore;

// A backup's tables put in place of the current ones: the backup is checked
// whole before anything moves, then its files move in as one change of the
// data folder that a kill, a disk that went away or a power cut leaves all
// as before or all the backup's. What a kill left is settled by the store's
// next open, which tells the user which way it went.
class BackupRestore
{
    Q_DECLARE_TR_FUNCTIONS(BackupRestore)
public:
    explicit BackupRestore(ObjectDataStore &store);

    // Whether a folder of the program's own (a staged or unpacked backup)
    // holds a whole backup of the store's tables: the stock table, each index
    // and memo file beside its table, each table with the memo file its fields
    // need, nothing that is no table of the store; then every table opens as
    // the store opens it, every row and memo read. The failure names what is
    // missing, foreign or damaged. Index files may be written anew.
    static Result<void> check(const QString &folder);
    // Whether a file of that name belongs to the store's tables (a table, its
    // index or memo file, or a text file named like a table).
    static bool isStoreFile(const QString &fileName);

    // check(), then each table of the store that the staged backup lacks (one
    // of an older version) while the data folder holds it is made empty in
    // the staging folder (a RestoreStaging), so that nothing of today stays
    // beside the backup: the file names of those, for the user to confirm.
    Result<QStringList> prepare(const QString &staging);
    // What the user is told of the tables prepare() made empty.
    static QString madeEmptyText(const QStringList &tables);

    // Closes the store, moves the current files of each table that comes in
    // to keep and the staged files into the data folder, and opens the store
    // again; the staging folder is gone when it returns. A failure takes
    // every move back and opens the store on the tables as before. When that
    // fails too, the store stays closed and refuses every write until the
    // next start, which settles the change.
    Result<void> swapIn(const QString &staging, const QString &keep, const QString &backupName);

    // The last runnable copy of the tables (the safety folder's files, staged
    // in a folder of the data folder as for swapIn) put in place of the
    // current files of their tables, as one change the same way, while the
    // store is closed: the start does it before the store opens, and ends.
    // Tables without a copy stay as they are; the store stays closed.
    Result<void> putBackSafetyCopy(const QString &staging, const QString &keep, const QString &safety);
    // How the change of putBackSafetyCopy() is recorded, so that the next
    // start tells a settled one as the safety copy's.
    static QString safetyCopyKind() { return QStringLiteral("safety"); }

private:
    ObjectDataStore &m_store;
    QStringList m_madeEmpty;
};
