/*
 * Tests that SystemFiles::writeAt reports a write the disk stops taking as a short write with its
 * byte counts, not by quoting an errno an earlier call left. The file defines pwrite and pwrite64
 * itself, so calls from the code under test land in shortPwrite. shortPwrite limits the descriptor
 * in g_shortFd to g_allowed bytes and passes every other call on to the next pwrite found by
 * dlsym. Each case writes ten bytes and then reads back what the file kept.
 */
#include "SystemFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

// A disk that takes no more bytes without saying why: pwrite on one file
// writes the bytes still allowed and then returns 0, leaving errno alone.
// Every other call goes to the system's pwrite.
namespace {

int g_shortFd = -1;
qint64 g_allowed = 0;

ssize_t systemPwrite(int fd, const void *data, size_t length, off_t offset)
{
    using Pwrite = ssize_t (*)(int, const void *, size_t, off_t);
    // Resolved once: RTLD_NEXT skips this binary's own pwrite, so the call reaches the system's
    // and does not recurse into shortPwrite.
    static const auto next = reinterpret_cast<Pwrite>(::dlsym(RTLD_NEXT, "pwrite"));
    return next(fd, data, length, offset);
}

ssize_t shortPwrite(int fd, const void *data, size_t length, off_t offset)
{
    if (fd != g_shortFd)
        return systemPwrite(fd, data, length, offset);
    const size_t now = std::min(length, size_t(g_allowed));
    if (now == 0)
        return 0;
    const ssize_t written = systemPwrite(fd, data, now, offset);
    // A failed write returns -1 and uses up none of the allowance.
    g_allowed -= written > 0 ? written : 0;
    return written;
}

} // namespace

// Both names, whichever the headers bind ::pwrite to.
extern "C" ssize_t quiekTestPwrite(int fd, const void *data, size_t length, off_t offset) __asm__("pwrite");
extern "C" ssize_t quiekTestPwrite64(int fd, const void *data, size_t length, off_t offset) __asm__("pwrite64");
extern "C" ssize_t quiekTestPwrite(int fd, const void *data, size_t length, off_t offset)
{
    return shortPwrite(fd, data, length, offset);
}
extern "C" ssize_t quiekTestPwrite64(int fd, const void *data, size_t length, off_t offset)
{
    return shortPwrite(fd, data, length, offset);
}

TEST(SystemFilesTest, AWriteTheDiskStopsTakingIsToldAsShortNotByAStaleErrno)
{
    struct Case
    {
        const char *name;
        int flags;
        qint64 allowed; // -1: the system's pwrite throughout
        const char *told;
        QByteArray left;
    };
    const QList<Case> cases = {
        {"no byte taken", O_WRONLY, 0, "kein weiteres Byte geschrieben (0 von 10 Bytes)", ""},
        {"four bytes taken", O_WRONLY, 4, "kein weiteres Byte geschrieben (4 von 10 Bytes)", "0123"},
        {"a real failure keeps its cause", O_RDONLY, -1, "Bad file descriptor", ""},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // Creates the empty file; the temporary QFile closes it at once, and ::open reopens it
        // with the case's flags.
        QFile(path).open(QIODevice::WriteOnly);
        const int fd = ::open(QFile::encodeName(path).constData(), c.flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // Only a non-negative allowance limits this descriptor; -1 leaves every write to the
        // system.
        g_shortFd = c.allowed >= 0 ? fd : -1;
        g_allowed = c.allowed;
        errno = EACCES; // what an earlier call left
        const Result<void> written = SystemFiles::writeAt(fd, 0, "0123456789", 10, path);
        // Cleared before close so a later file given the same descriptor number is not limited.
        g_shortFd = -1;
        ::close(fd);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().text, QStringLiteral("Schreibfehler"));
        EXPECT_TRUE(written.error().detail.startsWith(path)) << qPrintable(written.error().detail);
        EXPECT_TRUE(written.error().detail.contains(QString::fromLatin1(c.told))) << qPrintable(written.error().detail);
        // The detail must not quote the EACCES text set before the call, showing writeAt does not
        // read a stale errno.
        EXPECT_FALSE(written.error().detail.contains(QString::fromLocal8Bit(std::strerror(EACCES))))
            << qPrintable(written.error().detail);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.left);
    }
}
