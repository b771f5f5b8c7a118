/*
 * Holds a data folder with two locks: a flock on the folder's own descriptor and an
 * open-file-description write lock on a file inside it, into which the holder's user, machine and
 * process id are then written. Both descriptors stay open in the FolderLock, and the destructor's
 * closing of them lets the locks go. Each refusal fills the optional Refusal with a reason and
 * either the holder read back from the file or the system's error text.
 */
#include "FolderLock.h"

#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString lockUser()
{
    // Falls back to the numeric user id when the user has no passwd entry.
    if (const passwd *entry = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(::getuid());
}

QString lockMachine()
{
    return QSysInfo::machineHostName();
}

QString systemWord(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool heldByOther(int code)
{
    return code == EAGAIN || code == EACCES || code == EWOULDBLOCK;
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
    // Start 0 with length 0 covers the file from its beginning to any end, however far it grows.
    region.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &region) == 0;
}

QString holderIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // At most 256 bytes are read; an unreadable file gives an empty holder, which heldHere counts
    // as here.
    return QString::fromUtf8(file.read(256)).trimmed();
}

std::unique_ptr<FolderLock> refuse(FolderLock::Refusal *refusal, FolderLock::Refusal::Reason reason,
                                   const QString &holder, const QString &detail)
{
    if (refusal)
        *refusal = {reason, holder, detail};
    return nullptr;
}

} // namespace

FolderLock::~FolderLock()
{
    if (m_fileFd >= 0)
        ::close(m_fileFd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
}

std::unique_ptr<FolderLock> FolderLock::take(const QString &folder, const QString &name, Refusal *refusal)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += name;
    const QByteArray native = QFile::encodeName(folder);
    if (::access(native.constData(), W_OK) != 0)
        return refuse(refusal, Refusal::NotWritable, {}, systemWord(errno));
    const int folderFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return refuse(refusal, Refusal::NotWritable, {}, systemWord(errno));
    // A network share may offer no lock on folders: there the file's lock alone holds.
    if (::flock(folderFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(folderFd);
        return refuse(refusal, Refusal::HeldElsewhere, holderIn(path), {});
    }
    // From here the folder descriptor belongs to the lock, so each early return below closes it
    // through the destructor.
    std::unique_ptr<FolderLock> lock(new FolderLock(folderFd, -1));
    lock->m_fileFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock->m_fileFd < 0) {
        const int code = errno;
        // Read-only file systems and permission errors count as NotWritable, any other open
        // failure as NoLock.
        return refuse(refusal, code == EROFS || code == EACCES || code == EPERM ? Refusal::NotWritable : Refusal::NoLock,
                      {}, systemWord(code));
    }
    if (!lockWhole(lock->m_fileFd)) {
        const int code = errno;
        return heldByOther(code) ? refuse(refusal, Refusal::HeldElsewhere, holderIn(path), {})
                                 : refuse(refusal, Refusal::NoLock, {}, systemWord(code));
    }
    // Who holds it, for the message another program shows.
    const QByteArray who = QStringLiteral("%1@%2, Prozess %3\n")
                               .arg(lockUser(), lockMachine(), QString::number(::getpid()))
                               .toUtf8();
    // The previous holder text is cut away before the new one is written at offset 0; a failed
    // write is ignored and leaves the file empty.
    if (::ftruncate(lock->m_fileFd, 0) == 0)
        (void)::pwrite(lock->m_fileFd, who.constData(), size_t(who.size()), 0);
    return lock;
}

bool FolderLock::heldHere(const QString &holder)
{
    // Matches the "user@machine," prefix, so another process of the same user on the same machine
    // also counts as here, as does an empty holder.
    return holder.isEmpty() || holder.startsWith(QStringLiteral("%1@%2,").arg(lockUser(), lockMachine()));
}
