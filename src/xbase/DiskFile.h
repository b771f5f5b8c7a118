#pragma once

#include "FileTransaction.h"
#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace xbase {

// A file read and written at explicit offsets. Every failure comes back as a
// value naming the file and the cause; nothing is retried or hidden.
//
// Rules kept here:
// - A read never asks for more memory than the file holds beyond the offset,
//   and a failed allocation is an error value, never an abort.
// - A file the user may read but not write is opened read-only; every write
//   to it then fails with an error saying so.
// - Whole files are replaced by writing a temporary file beside the target,
//   syncing it and renaming it over the target, so that a crash leaves either
//   the old or the new file, never half of one.
// - Files that must change together (a table and its memo file) are replaced
//   under an intent record: both temporaries are written and synced, then the
//   record naming both replacements, then the renames, a folder sync and the
//   record's removal. Whoever opens the table next finishes the renames the
//   record names before anything else (finishReplacement); a temporary without
//   a record proves nothing and is only ever removed.
class DiskFile
{
public:
    DiskFile() = default;
    ~DiskFile();
    DiskFile(const DiskFile &) = delete;
    DiskFile &operator=(const DiskFile &) = delete;
    DiskFile(DiskFile &&other) noexcept;
    DiskFile &operator=(DiskFile &&other) noexcept;

    // Opens an existing file, for writing too when the user may; never creates one.
    static Result<DiskFile> openExisting(const QString &path);
    // Creates the file, or empties the one there, for writing.
    static Result<DiskFile> create(const QString &path);

    bool isOpen() const { return m_fd >= 0; }
    bool isReadOnly() const { return m_readOnly; }
    // From now on every change of this file fails with why: a file found
    // damaged is kept as it is.
    void refuseChanges(const Error &why) { m_refusal = why; }
    int descriptor() const { return m_fd; }
    const QString &path() const { return m_path; }
    FileKey key() const { return m_key; }
    // A running transaction holds writes to this file back: what is read of it may still be undone.
    bool hasPendingWrites() const;
    qint64 size() const;
    qint64 modifiedNs() const; // modification time, nanoseconds since the epoch; 0 when unknown
    // What tells that another program changed the file: the open file's size
    // and time, and which file its name leads to now.
    struct Identity
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        quint64 namedDevice = 0; // of the file the path names now; 0 when none
        quint64 namedInode = 0;
        bool operator==(const Identity &) const = default;
    };
    // namedToo false leaves out which file the name leads to: what a write of
    // our own changed is the open file's size and time alone.
    Identity identity(bool namedToo = true) const;

    // Short only at the end of the file. spare: room reserved behind the bytes,
    // so that they can grow in place (memory not written costs nothing).
    Result<QByteArray> read(qint64 offset, qint64 length, qint64 spare = 0) const;
    // Reads into memory of at least length bytes; the number read, short only at the end of the file.
    Result<qint64> readInto(qint64 offset, char *to, qint64 length) const;
    Result<void> write(qint64 offset, const char *data, qint64 length);
    Result<void> write(qint64 offset, const QByteArray &data) { return write(offset, data.constData(), data.size()); }
    // before: the bytes the write overwrites, when the writer knows them (as
    // long as data), so that a running transaction need not read them first.
    Result<void> write(qint64 offset, const QByteArray &data, const QByteArray &before);
    Result<void> truncate(qint64 size);
    Result<void> sync();
    void close();

    // The temporary file beside a target that writeTemporary() uses.
    static QString temporaryFor(const QString &targetPath);
    // Writes and syncs the temporary file for a later replace(); returns its path.
    // Durability::Unsynced leaves the syncs out, for a file whose every byte is
    // checked when it is read and that is rebuilt when it does not fit (an index
    // file): a power cut may then leave the old file, the new one or a torn one.
    enum class Durability { Synced, Unsynced };
    static Result<QString> writeTemporary(const QString &targetPath, const QByteArray &data,
                                          Durability durability = Durability::Synced);
    // Renames each temporary file over its target, in the order given, then syncs the folder.
    static Result<void> replace(const QList<std::pair<QString, QString>> &temporaryAndTarget,
                                Durability durability = Durability::Synced);
    static Result<void> replaceWhole(const QString &targetPath, const QByteArray &data,
                                     Durability durability = Durability::Synced);
    // replace() for files that must change together, under the intent record at intentPath.
    static Result<void> replaceTogether(const QList<std::pair<QString, QString>> &temporaryAndTarget,
                                        const QString &intentPath);
    // Completes the renames an intent record names and removes the record; nothing
    // when there is none. A record that cannot be read is removed unused.
    static Result<void> finishReplacement(const QString &intentPath);
    static Result<void> syncFolderOf(const QString &path);
    // Gives a file a name no file holds, in its folder or another of the same
    // disk, by a plain rename: a failure is told, never a copy made instead.
    // A step of its own ("move"); a target that exists refuses it.
    static Result<void> move(const QString &from, const QString &to);
    // Brings a folder's list of names to the disk; a step of its own ("folder sync").
    static Result<void> syncFolder(const QString &folder);
    // Removes a file of the folder; a running FileTransaction can bring it back.
    static Result<void> remove(const QString &path);

    // Test seams: fail the n-th write from now on (0: never); a check run just
    // before files are renamed over their targets (false: stop there, as a
    // crash would); and a hook told of every step that changes a file
    // ("write", "replace", "rename", "intent", "move", "folder sync"; "pending" for a write a durable
    // FileTransaction keeps in memory), so that a test process can be killed
    // at any of them.
    static void failWriteAfter(int writes);
    // As failWriteAfter, but the writes after the n-th fail too (0: never), putting back included.
    static void failEveryWriteFrom(int writes);
    // The file of the last failure asked for above, so that a test can check the message names it.
    static QString failedPath();
    static void setBeforeReplace(std::function<bool()> hook);
    static void setStepHook(std::function<void(const char *step)> hook);
    // A hook told of every write that reached a file: its path and length, so
    // that a benchmark can count what an operation writes.
    static void setWriteHook(std::function<void(const QString &path, qint64 length)> hook);

private:
    friend class FileTransaction;
    DiskFile(int fd, QString path, bool readOnly);
    // The failure a test asked for, counted at every change; stepName is told to the step hook.
    static Result<void> injectedFailure(const QString &path, const char *stepName = "write");
    static Result<void> refusedWhileStranded(const QString &path);
    // The running transaction when it covers this file (temporaries never).
    FileTransaction *transaction() const;
    static FileTransaction *transactionFor(const QString &path);
    static Result<void> beforeNameChange(const QString &path);
    Result<void> mayChange() const;
    Result<void> write(qint64 offset, const char *data, qint64 length, const QByteArray *before);
    static Result<void> renameAll(const QList<std::pair<QString, QString>> &temporaryAndTarget);

    int m_fd = -1;
    QString m_path;
    bool m_readOnly = false;
    bool m_temporary = false; // written whole and renamed into place: no transaction's concern
    FileKey m_key;
    mutable QString m_folder; // absolute, once a transaction asked
    mutable QByteArray m_native; // the path as the system takes it, once asked
    std::optional<Error> m_refusal;
};

} // namespace xbase
