/*
 * Copies a file's bytes, asking the kernel to copy ranges with copy_file_range and falling back to
 * reading and writing at offsets through SystemFiles, then gives the target the source's access
 * and modification times. Descriptor closes each opened file on every return. Failures become I/O
 * errors naming both files and the cause. sameContent compares two files in 64 KB chunks after
 * checking their sizes.
 */
#include "FileCopy.h"

#include "SystemFiles.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes its descriptor on every path.
class Descriptor
{
public:
    // A negative descriptor from a failed open is held but never closed.
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Called right after the failing call, before anything can overwrite errno.
Error failure(const QString &from, const QString &to)
{
    const QString cause = QString::fromLocal8Bit(std::strerror(errno));
    return Error::io(QStringLiteral("Kopierfehler"), from + QStringLiteral(" -> ") + to + QStringLiteral(": ") + cause);
}

// A failure a helper named, with both files.
Error failure(const Error &cause, const QString &from, const QString &to)
{
    return Error::io(QStringLiteral("Kopierfehler"), from + QStringLiteral(" -> ") + to + QStringLiteral(": ")
                                                         + cause.text + QStringLiteral(", ") + cause.detail);
}

// Through user space, where the system copies no range between the two files.
Result<void> copyByReading(int in, int out, const QString &from, const QString &to)
{
    // 64 KB on the stack, reused for every chunk.
    char buffer[1 << 16];
    for (qint64 offset = 0;;) {
        const auto n = SystemFiles::readAt(in, offset, buffer, sizeof buffer, from);
        if (!n)
            return failure(n.error(), from, to);
        // Reading zero bytes marks the source's end.
        if (*n == 0)
            return {};
        if (auto written = SystemFiles::writeAt(out, offset, buffer, *n, to); !written)
            return failure(written.error(), from, to);
        offset += *n;
    }
}

Result<void> copyContent(int in, int out, const QString &from, const QString &to)
{
    for (bool first = true;; first = false) {
        // Null offsets let each call move both files' offsets itself; each call asks for at most 1
        // GiB and the loop runs until a call copies nothing.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n > 0)
            continue;
        if (n == 0)
            return {};
        // An interrupted call copied nothing and is tried again.
        if (errno == EINTR)
            continue;
        // Only before anything was copied do these errors mean the kernel cannot copy between the
        // two files; later the same error is reported as a failure.
        if (first && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP))
            return copyByReading(in, out, from, to);
        return failure(from, to);
    }
}

} // namespace

Result<void> FileCopy::withTime(const QString &from, const QString &to)
{
    const Descriptor in(::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC));
    struct stat source{};
    if (in.fd() < 0 || ::fstat(in.fd(), &source) != 0)
        return failure(from, to);
    const Descriptor out(
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, source.st_mode & 0777));
    if (out.fd() < 0)
        return failure(from, to);
    if (auto copied = copyContent(in.fd(), out.fd(), from, to); !copied)
        return copied;
    // Access time first, then modification time; set after the content so the copy's own writes
    // cannot change them afterwards.
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::futimens(out.fd(), times) != 0)
        return failure(from, to);
    return {};
}

bool FileCopy::sameContent(const QString &a, const QString &b)
{
    QFile left(a);
    QFile right(b);
    // Different sizes give false without reading a byte.
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) || left.size() != right.size())
        return false;
    // Small enough for the allocator's reused memory and the processor's cache:
    // buffers of 256 KB came as fresh pages for every file and took four times as long.
    constexpr qint64 Chunk = 1 << 16;
    std::vector<char> l(Chunk);
    std::vector<char> r(Chunk);
    for (;;) {
        const qint64 n = left.read(l.data(), Chunk);
        // A read error, a shorter read on the right or differing bytes ends the comparison with
        // false.
        if (n < 0 || right.read(r.data(), Chunk) != n || std::memcmp(l.data(), r.data(), size_t(n)) != 0)
            return false;
        // The left side is at its end; the right must be too.
        if (n == 0)
            return right.atEnd();
    }
}
