#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace xbase {

// A file read and written at explicit offsets. Every failure comes back as a
// value naming the file and the cause; nothing is retried or hidden.
//
// Whole files are replaced by writing a temporary file beside the target,
// syncing it and renaming it over the target, so that a crash leaves either the
// old or the new file, never half of one.
class DiskFile
{
public:
    DiskFile() = default;
    ~DiskFile();
    DiskFile(const DiskFile &) = delete;
    DiskFile &operator=(const DiskFile &) = delete;
    DiskFile(DiskFile &&other) noexcept;
    DiskFile &operator=(DiskFile &&other) noexcept;

    // Opens an existing file for reading and writing; never creates one.
    static Result<DiskFile> openExisting(const QString &path);

    bool isOpen() const { return m_fd >= 0; }
    const QString &path() const { return m_path; }
    qint64 size() const;

    Result<QByteArray> read(qint64 offset, qint64 length) const; // short only at the end of the file
    Result<void> write(qint64 offset, const char *data, qint64 length);
    Result<void> write(qint64 offset, const QByteArray &data) { return write(offset, data.constData(), data.size()); }
    Result<void> sync();
    void close();

    // Writes the temporary file for a later replace(); returns its path.
    static Result<QString> writeTemporary(const QString &targetPath, const QByteArray &data);
    // Renames each temporary file over its target, in the order given.
    static Result<void> replace(const QList<std::pair<QString, QString>> &temporaryAndTarget);
    static Result<void> replaceWhole(const QString &targetPath, const QByteArray &data);

    // Test seams: fail the n-th write from now on (0: never), and a check run
    // just before files are renamed over their targets (false: stop there, as
    // a crash would).
    static void failWriteAfter(int writes);
    static void setBeforeReplace(std::function<bool()> hook);

private:
    DiskFile(int fd, QString path) : m_fd(fd), m_path(std::move(path)) {}
    static Result<void> injectedFailure(const QString &path);

    int m_fd = -1;
    QString m_path;
};

} // namespace xbase
