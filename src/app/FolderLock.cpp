#include "FolderLock.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

QString lockUser()
{
    if (const passwd *entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::getuid());
}

QString lockMachine()
{
    return QSysInfo::machineHostName();
}

// The whole file, as one open file description's lock: a second open, also in
// this process, is refused, and closing another descriptor of the file does
// not let it go.
bool lockWhole(int fd)
{
    struct flock region {};
    region.l_type = F_WRLCK;
    region.l_whence = SEEK_SET;
    region.l_start = 0;
    region.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &region) == 0;
}

} // namespace

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<FolderLock> FolderLock::take(const QString &folder, const QString &name, QString *holder)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += name;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) // no folder to hold, or one nobody may write: the start's folder checks tell
        return std::unique_ptr<FolderLock>(new FolderLock(-1));
    if (!lockWhole(fd)) {
        if (holder) {
            QByteArray text(256, '\0');
            const ssize_t n = ::pread(fd, text.data(), size_t(text.size()), 0);
            *holder = n > 0 ? QString::fromUtf8(text.left(n)).trimmed() : QString();
        }
        ::close(fd);
        return nullptr;
    }
    // Who holds it, for the message another program shows.
    const QByteArray who = QStringLiteral("%1@%2, process %3\n")
                               .arg(lockUser(), lockMachine())
                               .arg(::getpid())
                               .toUtf8();
    if (::ftruncate(fd, 0) == 0)
        (void)::pwrite(fd, who.constData(), size_t(who.size()), 0);
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

bool FolderLock::heldHere(const QString &holder)
{
    return holder.isEmpty() || holder.startsWith(QStringLiteral("%1@%2,").arg(lockUser(), lockMachine()));
}
