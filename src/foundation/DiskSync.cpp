/*
 * Flushes a file or a folder to disk by opening it read-only and calling fsync, unless a
 * process-wide switch is off. A failed open or fsync becomes an I/O error naming the path and the
 * system's reason.
 */
#include "DiskSync.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// On from the start; only setEnabled changes it.
std::atomic<bool> diskSyncEnabled{true};

Result<void> syncPath(const QString &path, int flags, const QString &failure)
{
    if (!DiskSync::enabled())
        return {};
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    // Read before close, which may change errno; unused when open and fsync both succeeded.
    const QString cause = QString::fromLocal8Bit(std::strerror(errno));
    if (fd >= 0)
        ::close(fd);
    if (!ok)
        return Error::io(failure, path + QStringLiteral(": ") + cause);
    return {};
}

} // namespace

Result<void> DiskSync::file(const QString &path)
{
    return syncPath(path, O_RDONLY, QStringLiteral("Schreibfehler beim Sichern"));
}

Result<void> DiskSync::folderOf(const QString &path)
{
    // "folder/." names the folder itself; its absolutePath() would be the folder's parent.
    const QFileInfo info(path);
    const bool itself = path == QLatin1String(".") || path.endsWith(QLatin1String("/."));
    // O_DIRECTORY makes open fail unless the path is a folder; "data/file.db" flushes data,
    // "data/." flushes data itself.
    return syncPath(itself ? info.absoluteFilePath() : info.absolutePath(), O_RDONLY | O_DIRECTORY,
                    QStringLiteral("Ordner nicht gesichert"));
}

void DiskSync::setEnabled(bool enabled)
{
    diskSyncEnabled = enabled;
}

bool DiskSync::enabled()
{
    return diskSyncEnabled;
}
