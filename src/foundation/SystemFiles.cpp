/*
 * Wraps the POSIX calls under the program's file writes: lstat for existence, pread and pwrite
 * looped until the whole length is done, and renames whose failures carry the path and the errno
 * text. readAt and writeAt retry a call interrupted by a signal (EINTR) and go on from the byte
 * reached. putAside and asidePath share the numbering of the .damaged names, so asidePath names
 * what putAside would take when nothing changes in between.
 */
#include "SystemFiles.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SystemFiles {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

bool exists(const QString &path)
{
    struct stat info {};
    // lstat looks at the name itself without following a link; any failure of the call, not only a
    // missing name, reads as false.
    return ::lstat(nativePath(path).constData(), &info) == 0;
}

Error failure(const QString &what, const QString &path, int code)
{
    // The cause is built from the code passed in, so errno changed by building these texts does
    // not matter.
    return Error::io(what, path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(code)));
}

Result<qint64> readAt(int fd, qint64 offset, char *to, qint64 length, const QString &path)
{
    qint64 done = 0;
    while (done < length) {
        // Each round asks only for the bytes still missing, at the offset moved on by those done,
        // so a short read simply continues.
        const ssize_t n = ::pread(fd, to + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure(QStringLiteral("Lesefehler"), path);
        // Zero bytes read is the end of the file: the count so far is returned, short of length; a
        // length of 0 returns 0 at once.
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

Result<void> writeAt(int fd, qint64 offset, const char *data, qint64 length, const QString &path)
{
    qint64 done = 0;
    while (done < length) {
        // As in readAt, each round writes only the rest, at the offset moved on by the bytes done.
        const ssize_t n = ::pwrite(fd, data + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failure(QStringLiteral("Schreibfehler"), path);
        // No byte written and no error: errno holds whatever an earlier call left there.
        if (n == 0)
            return Error::io(QStringLiteral("Schreibfehler"),
                             path + QStringLiteral(": kein weiteres Byte geschrieben (%1 von %2 Bytes)")
                                        .arg(QString::number(done), QString::number(length)));
        done += n;
    }
    return {};
}

namespace {

QString asideName(const QString &path, int number)
{
    // Number 1 gives "path.damaged", 3 gives "path.damaged3".
    return path + QStringLiteral(".damaged") + (number > 1 ? QString::number(number) : QString());
}

// Bounds the names tried, so the search ends even when every name is taken.
constexpr int MostAsideNames = 9999;

} // namespace

QString asidePath(const QString &path)
{
    int number = 1;
    // Stops at the first free name; at the bound it returns "path.damaged9999" without checking
    // it.
    while (number < MostAsideNames && exists(asideName(path, number)))
        ++number;
    return asideName(path, number);
}

Result<QString> putAside(const QString &path)
{
    for (int number = 1; number <= MostAsideNames; ++number) {
        const QString kept = asideName(path, number);
        if (exists(kept))
            continue;
        const QByteArray from = nativePath(path);
        const QByteArray to = nativePath(kept);
        // RENAME_NOREPLACE makes the system itself refuse an existing target with EEXIST, so a
        // name taken after the exists() check is not overwritten.
        int moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        int code = moved == 0 ? 0 : errno; // saved before exists() asks the system again
        // EINVAL or ENOSYS means the flag or the call is not available here; the name is checked
        // again, then a plain rename is used.
        if (moved != 0 && (code == EINVAL || code == ENOSYS)) {
            if (exists(kept))
                continue;
            moved = ::rename(from.constData(), to.constData()); // a file system that cannot refuse to replace
            code = moved == 0 ? 0 : errno;
        }
        if (moved == 0)
            return kept;
        // EEXIST means the name was taken meanwhile and the next number is tried; any other cause
        // ends the search.
        if (code != EEXIST)
            return failure(QStringLiteral("Datei kann nicht umbenannt werden"), path, code);
    }
    // Every name up to the bound is taken, reported as EEXIST.
    return failure(QStringLiteral("Datei kann nicht umbenannt werden"), path, EEXIST);
}

Result<void> rename(const QString &from, const QString &to)
{
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0) {
        const int code = errno; // before the texts below are built
        return failure(QStringLiteral("Datei kann nicht umbenannt werden"), from + QStringLiteral(" -> ") + to, code);
    }
    return {};
}

} // namespace SystemFiles
