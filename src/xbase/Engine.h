#pragma once

#include "FileTransaction.h"
#include "Result.h"
#include "Table.h"

#include <QList>

#include <vector>

namespace xbase {

// The engine object: knows every table opened through it, so that all of them
// can be flushed or closed at once. Lock and buffering options are accepted and
// have no effect: the program is the tables' only user.
class Engine
{
public:
    Engine();
    ~Engine();

    Result<std::unique_ptr<Table>> open(const QString &path);
    Result<std::unique_ptr<Table>> open(const QString &path, const QList<TagSpec> &tags);
    struct OpenRequest
    {
        QString path;
        QList<TagSpec> tags;
    };
    // Opens several tables as open() would, in the order given, except that
    // each reads its records and tags on its first use that needs them
    // (Table::load): what that finds wrong is told then.
    std::vector<Result<std::unique_ptr<Table>>> openAll(const QList<OpenRequest> &requests);
    Result<std::unique_ptr<Table>> create(const QString &path, const QList<FieldSpec> &fields,
                                          const QList<TagSpec> &tags);

    // Completes every replacement a kill interrupted in the folder (a table
    // and its memo file changed together; a swap of its files, FolderSwap)
    // and removes the temporaries kills left there, so that the files may be
    // copied: to be called before anything copies, archives or replaces the
    // tables of a folder. Tables of the folder must not be open through an
    // engine then.
    static Result<void> finishInterrupted(const QString &folder);

    // One operation over the tables of a folder (FileTransaction): every file
    // change from begin to commit reaches the disk whole or not at all. Tables
    // opened through this engine take the files as the commit leaves them as
    // their own. After a rollback the tables read from the files named by
    // touched hold what was taken back: reload them.
    Result<void> beginTransaction(const QString &folder, FileTransaction::Mode mode);
    // On a failure, touched and created name the files of the transaction that was taken back.
    Result<void> commitTransaction(QStringList *touched = nullptr, QStringList *created = nullptr);
    // created: the names of the files the transaction made, which the rollback removes.
    Result<void> rollbackTransaction(QStringList *touched = nullptr, QStringList *created = nullptr);

    Result<void> flushAll(); // a checkpoint: every table's pending change, and index files whose keys changed
    // From here, an index file that a table's first use finds stale or missing
    // is not rewritten then (nor by flushAll) but by writeHeldIndexes(), by
    // the table's first write of its index, or at its close, whichever comes
    // first: so that a start can show its window first. Until then the file
    // stays as it was, which the next open rebuilds should a kill come first.
    void holdIndexWrites();
    // Writes what was held and ends the holding; a failure shows again on close.
    void writeHeldIndexes();
    Result<void> closeAll();

    void setExclusive(bool exclusive);
    void unlockAll();
    void optimizeAll();
    void optimizeStart();
    void optimizeSuspend();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace xbase
