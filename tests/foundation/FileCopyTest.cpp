/*
 * Checks FileCopy::withTime, which copies a file's bytes and its modification time and on failure
 * gives a detail naming the file involved, and sameContent, which compares two files byte by byte.
 * The helpers write and read files directly and make reproducible random contents. Sizes from zero
 * to several mebibytes and a device as target drive the copy through its different ways of moving
 * data.
 */
#include "FileCopy.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray read(const QString &path)
{
    QFile file(path);
    // A missing file reads as the text (missing), which no content written here equals, so a
    // missing copy fails the comparison and cannot pass for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed makes every call produce the same sequence, so a shorter result is a prefix of
    // a longer one.
    QRandomGenerator generator(7);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

} // namespace

// Sizes around the system's copy chunks; an existing longer target is emptied first.
TEST(FileCopy, CopiesEveryByteAndTheModificationTime)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("basis.dbf"));
    const QString to = dir.filePath(QStringLiteral("kopie.dbf"));
    // 0 and 1 are the edge sizes, 65537 lies just past 64 KiB, and 3 MiB spans many chunks.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(65537), qsizetype(3 << 20)}) {
        const QByteArray bytes = randomBytes(size);
        write(from, bytes);
        QFile source(from);
        ASSERT_TRUE(source.open(QIODevice::ReadWrite));
        // Backdating the source by three days makes a copied time distinguishable from the moment
        // the copy was written.
        const QDateTime then = QDateTime::currentDateTime().addDays(-3);
        ASSERT_TRUE(source.setFileTime(then, QFileDevice::FileModificationTime));
        source.close();
        // This 4 MiB target begins with the same bytes as the source, since both come from the
        // same seed. The contents can then only be equal if the longer target was truncated,
        // because overwriting alone would leave its tail.
        write(to, randomBytes(4 << 20));

        ASSERT_TRUE(FileCopy::withTime(from, to)) << size;
        EXPECT_EQ(read(to), bytes) << size;
        EXPECT_EQ(QFileInfo(to).lastModified(), QFileInfo(from).lastModified()) << size;
    }
}

TEST(FileCopy, AFailureNamesBothFiles)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("basis.dbf"));
    const auto missing = FileCopy::withTime(from, dir.filePath(QStringLiteral("kopie.dbf")));
    // A missing source fails the copy, and no target file is left behind.
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().detail.contains(from));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("kopie.dbf"))));

    write(from, "abc");
    // The target's folder does not exist, so the copy fails and the detail names the target's
    // path.
    const QString nowhere = dir.filePath(QStringLiteral("fehlt/kopie.dbf"));
    const auto refused = FileCopy::withTime(from, nowhere);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().detail.contains(nowhere));
}

// A device takes no copied range: the copy goes through user space, and its
// failure names the cause the failing write met.
TEST(FileCopy, AFailedWriteNamesItsCause)
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("basis.dbf"));
    write(from, randomBytes(70000));
    // Writing to /dev/full fails with ENOSPC, and the detail carries that error's system text
    // along with the source path.
    const auto full = FileCopy::withTime(from, QStringLiteral("/dev/full"));
    ASSERT_FALSE(full);
    EXPECT_TRUE(full.error().detail.contains(from)) << full.error().detail.toStdString();
    EXPECT_TRUE(full.error().detail.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << full.error().detail.toStdString();
}

TEST(FileCopy, SameContentComparesEveryByte)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    const QString b = dir.filePath(QStringLiteral("b"));
    const QByteArray big = randomBytes((1 << 18) + 5); // past one chunk
    QByteArray lastByteOther = big;
    // Flipping every bit of the last byte makes the files differ only past the first chunk.
    lastByteOther[lastByteOther.size() - 1] = char(~lastByteOther.back());
    struct Case
    {
        QByteArray left, right;
        bool same;
    };
    for (const Case &c : {Case{"", "", true}, Case{big, big, true}, Case{big, lastByteOther, false},
                          Case{big, big.left(big.size() - 1), false}}) {
        write(a, c.left);
        write(b, c.right);
        EXPECT_EQ(FileCopy::sameContent(a, b), c.same) << c.left.size() << " " << c.right.size();
    }
    // A missing second file makes sameContent return false.
    EXPECT_FALSE(FileCopy::sameContent(a, dir.filePath(QStringLiteral("fehlt"))));
}
