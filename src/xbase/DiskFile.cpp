#include "DiskFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace xbase {

namespace {

int g_writesUntilFailure = 0;
std::function<bool()> g_beforeReplace;

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

Error ioError(const QString &what, const QString &path)
{
    return Error::io(what, path + QStringLiteral(": ") + systemError());
}

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

Result<void> syncFolderOf(const QString &path)
{
    const int fd = ::open(nativePath(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return ioError(QStringLiteral("Ordner nicht lesbar"), path);
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        return ioError(QStringLiteral("Ordner nicht gesichert"), path);
    return {};
}

} // namespace

DiskFile::~DiskFile()
{
    close();
}

DiskFile::DiskFile(DiskFile &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)) {}

DiskFile &DiskFile::operator=(DiskFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
    }
    return *this;
}

Result<DiskFile> DiskFile::openExisting(const QString &path)
{
    const int fd = ::open(nativePath(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return ioError(QStringLiteral("Datei kann nicht geöffnet werden"), path);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error::io(QStringLiteral("Keine Datei"), path);
    }
    return DiskFile(fd, path);
}

qint64 DiskFile::size() const
{
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return 0;
    return info.st_size;
}

Result<QByteArray> DiskFile::read(qint64 offset, qint64 length) const
{
    if (m_fd < 0 || offset < 0 || length < 0)
        return Error::io(QStringLiteral("Lesefehler"), m_path);
    QByteArray out(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, out.data() + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ioError(QStringLiteral("Lesefehler"), m_path);
        if (n == 0)
            break;
        done += n;
    }
    out.truncate(done);
    return out;
}

Result<void> DiskFile::injectedFailure(const QString &path)
{
    if (g_writesUntilFailure > 0 && --g_writesUntilFailure == 0) {
        errno = ENOSPC;
        return ioError(QStringLiteral("Schreibfehler"), path);
    }
    return {};
}

Result<void> DiskFile::write(qint64 offset, const char *data, qint64 length)
{
    if (m_fd < 0)
        return Error::io(QStringLiteral("Datei nicht offen"), m_path);
    if (auto failed = injectedFailure(m_path); !failed)
        return failed;
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pwrite(m_fd, data + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return ioError(QStringLiteral("Schreibfehler"), m_path);
        done += n;
    }
    return {};
}

Result<void> DiskFile::sync()
{
    if (m_fd < 0)
        return Error::io(QStringLiteral("Datei nicht offen"), m_path);
    if (::fsync(m_fd) != 0)
        return ioError(QStringLiteral("Schreibfehler beim Sichern"), m_path);
    return {};
}

void DiskFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

Result<QString> DiskFile::writeTemporary(const QString &targetPath, const QByteArray &data)
{
    const QFileInfo target(targetPath);
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".new");
    const int fd = ::open(nativePath(temporary).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return ioError(QStringLiteral("Datei kann nicht angelegt werden"), temporary);
    DiskFile file(fd, temporary);
    auto written = file.write(0, data);
    if (written)
        written = file.sync();
    file.close();
    if (!written) {
        ::unlink(nativePath(temporary).constData());
        return written.error();
    }
    return temporary;
}

Result<void> DiskFile::replace(const QList<std::pair<QString, QString>> &temporaryAndTarget)
{
    if (g_beforeReplace && !g_beforeReplace()) {
        for (const auto &[temporary, target] : temporaryAndTarget)
            ::unlink(nativePath(temporary).constData());
        return Error::io(QStringLiteral("Ersetzen abgebrochen"), temporaryAndTarget.value(0).second);
    }
    for (const auto &[temporary, target] : temporaryAndTarget) {
        if (::rename(nativePath(temporary).constData(), nativePath(target).constData()) != 0) {
            const Error error = ioError(QStringLiteral("Datei kann nicht ersetzt werden"), target);
            ::unlink(nativePath(temporary).constData());
            return error;
        }
    }
    if (!temporaryAndTarget.isEmpty())
        return syncFolderOf(temporaryAndTarget.first().second);
    return {};
}

Result<void> DiskFile::replaceWhole(const QString &targetPath, const QByteArray &data)
{
    const auto temporary = writeTemporary(targetPath, data);
    if (!temporary)
        return temporary.error();
    return replace({{temporary.value(), targetPath}});
}

void DiskFile::failWriteAfter(int writes)
{
    g_writesUntilFailure = writes;
}

void DiskFile::setBeforeReplace(std::function<bool()> hook)
{
    g_beforeReplace = std::move(hook);
}

} // namespace xbase
