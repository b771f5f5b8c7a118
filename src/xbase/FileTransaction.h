#pragma once

#include "Result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace xbase {

class DiskFile;

// Which file a change is made to, whatever name leads to it.
struct FileKey
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileKey &) const = default;
};
inline size_t qHash(const FileKey &key, size_t seed = 0) { return qHashMulti(seed, key.device, key.inode); }

// The changes to the files of one folder from begin() on, made as one: commit()
// keeps them all, rollback() takes them all back, and a kill or power cut
// leaves the folder as it was before or as commit() leaves it, never between.
//
// Rules kept here:
// - Durable: the writes wait in memory (pages over the file, which every read
//   through DiskFile sees) until commit() or until a file is created, renamed
//   or removed (a checkpoint). Then the bytes they overwrite and the files'
//   sizes are written to the journal beside the tables and synced, and only
//   then the writes go to the files. commit() syncs the files and empties the
//   journal: that, synced, is the commit point. The empty journal stays open
//   for the next transaction of the folder, whose name is then on disk
//   already, until releaseJournal() removes it; an empty journal holds nothing
//   to put back.
// - Whoever opens the folder while a journal lies there and no transaction of
//   this process owns it (recover()) puts back what the journal holds, newest
//   first, then removes it. A journal cut short was written before any byte
//   it protects: what it lacks never reached a file.
// - A file that loses its name (replaced by a rename, removed, or made anew
//   by create) stays under a hidden name of the folder (a hard link, else a
//   copy) until the commit; putting back renames it back. After each such
//   step the journal is cut to the entries still to be put back, so putting
//   back may be repeated after a kill and never applies an entry to the
//   wrong file.
// - A journal in the folder means files half changed: no transaction begins
//   while one lies there, and the journal is never written over. When putting
//   back fails (a disk that went away), the folder is stranded: nothing of it
//   changes in this process any more, so that the next open puts back exactly
//   what the journal holds.
// - Light: the writes go to the files at once; what they overwrite is kept in
//   memory only, so that rollback() in the running program takes a failed
//   operation back. A kill keeps what the engine's own rules keep.
// - Only files of the transaction's folder take part; temporaries written
//   whole (DiskFile::writeTemporary) count when they are renamed into place.
class FileTransaction
{
public:
    enum class Mode { Light, Durable };
    using WrittenOut = std::function<void(const QSet<FileKey> &)>;

    ~FileTransaction();
    FileTransaction(const FileTransaction &) = delete;
    FileTransaction &operator=(const FileTransaction &) = delete;

    // The running transaction, null when none.
    static FileTransaction *current() { return s_current.get(); }
    // writtenOut is told after waiting pages reached their files, so that
    // tables may take the files' new size and time as their own.
    static Result<void> begin(const QString &folder, Mode mode, WrittenOut writtenOut = {});
    // Keeps the running transaction's changes; a failure takes them back before
    // it returns, and tells failed first what the transaction touched.
    static Result<void> commit(const std::function<void(const FileTransaction &)> &failed = {});
    // The files as they were at begin(). What could not be put back stays in
    // the journal for the next open (a durable transaction's).
    static Result<void> rollback();

    // A journal a kill or a failed rollback left in the folder is put back;
    // nothing while this process's transaction owns it.
    static Result<void> recover(const QString &folder);
    // The folder's journal stayed after a failed take-back in this process:
    // every change to its files is refused until the journal is put back.
    static bool stranded(const QString &folder);
    // Removes the empty journal the last commit kept for the next transaction
    // when it lies in one of the folders (those whose tables close).
    static void releaseJournal(const QSet<QString> &folders);
    static bool anyStranded() { return !s_stranded.isEmpty(); }
    // No table of the folder is open any more: its journal may be put back by
    // the next recover(), as at a start. Until then recover() leaves it.
    static void releaseStranded(const QString &folder);
    // Another change of the folder's files could not be taken back (a swap
    // of its files): the folder is stranded as after a failed take-back here,
    // until releaseStranded() before the next open.
    static void strand(const QString &folder);
    static QString journalName() { return QStringLiteral(".quiek-tx.journal"); }
    static bool isOwnFile(const QString &name); // the journal and kept files
    // Removes kept files no journal refers to (a kill after a commit point);
    // nothing while a transaction of this process runs in the folder.
    static void removeLeftovers(const QString &folder);

    Mode mode() const { return m_mode; }
    const QString &folder() const { return m_folder; }
    // The names of the files changed since begin(): tables read from them are stale after a rollback.
    QStringList touchedNames() const;
    // The names of the files made since begin(): a rollback removes them.
    QStringList createdNames() const { return QStringList(m_created.cbegin(), m_created.cend()); }

private:
    friend class DiskFile;

    struct Pending
    {
        QString name;
        int fd = -1;          // a duplicate of the writer's descriptor
        qint64 physical = 0;  // the file's size on disk
        qint64 logical = 0;   // its size as the waiting writes leave it
        qint64 zeroFrom = -1; // a truncation: from here on the disk's bytes read as zeros (-1: none)
        std::map<qint64, QByteArray> pages; // by page number
    };
    struct Undo
    {
        enum Kind : quint8 { Bytes = 1, Size = 2, Created = 3, Kept = 4 };
        Kind kind = Bytes;
        QString name;
        qint64 offset = 0; // Bytes: where; Size: the size
        QByteArray bytes;
        QString kept;              // Kept: the hidden name the old file waits under
        qint64 journalOffset = -1; // where the entry begins in the journal
    };

    FileTransaction(const QString &folder, Mode mode, WrittenOut writtenOut);

    // DiskFile's side, for files of the folder.
    bool covers(const QString &folderOfFile) const { return folderOfFile == m_folder; }
    // before: what the write overwrites, when known (length bytes), else null.
    Result<void> write(const DiskFile &file, qint64 offset, const char *data, qint64 length, const QByteArray *before);
    Result<void> truncate(const DiskFile &file, qint64 size);
    bool holds(const FileKey &key) const { return m_mode == Mode::Durable && m_pending.contains(key); }
    qint64 size(const FileKey &key) const;
    void patchRead(const FileKey &key, qint64 offset, char *to, qint64 length, qint64 physicalDone) const;
    // Before a name of the folder changes: renamed over, removed, or made anew (the old file's bytes are kept).
    Result<void> beforeNameChange(const QString &path);

    Pending *pendingFor(const DiskFile &file);
    Result<void> keepBefore(const DiskFile &file, qint64 offset, qint64 length, const QByteArray *before = nullptr);
    Result<void> checkpoint();
    Result<void> record(QList<Undo> entries);
    Result<void> finish();
    Result<void> putBack();
    // After a failed putBack: a journal left in the folder strands it.
    void strandIfJournalLeft();
    void closeDescriptors();
    void removeKept();

    static std::unique_ptr<FileTransaction> s_current;
    static QSet<QString> s_stranded; // folders, as m_folder names them
    // The empty journal a commit kept open in its folder, its name already on disk.
    struct EmptyJournal
    {
        QString folder;
        int fd = -1;
    };
    static EmptyJournal s_empty;
    static void dropEmptyJournal();
    bool ownsEmptyJournal() const { return s_empty.fd >= 0 && s_empty.folder == m_folder; }

    QString m_folder; // absolute, without a trailing slash
    Mode m_mode;
    WrittenOut m_writtenOut;
    // Light: what a changed file held at begin, and which of those bytes are kept already.
    struct Kept
    {
        QString name;
        bool made = false; // made within the transaction: its removal puts it back
        qint64 sizeAtBegin = 0;
        std::vector<std::pair<qint64, qint64>> saved; // start and end of the kept ranges, apart, in order
    };

    QList<Undo> m_undo;
    QHash<FileKey, Kept> m_kept;
    QSet<FileKey> m_sized;   // durable: files whose size at begin is recorded
    QSet<QString> m_created; // names that did not exist at begin
    QSet<QString> m_touched; // names of changed files, besides those of m_kept
    QHash<FileKey, Pending> m_pending;
    QList<FileKey> m_pendingOrder;
    QSet<FileKey> m_writtenOutKeys; // files some pages reached: synced at commit
    QStringList m_keptNames;
    int m_journal = -1;
    qint64 m_journalSize = 0;
};

} // namespace xbase
