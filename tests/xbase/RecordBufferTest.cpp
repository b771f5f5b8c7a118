// The records of a large table come into memory block by block as they are
// looked at; what a caller reads or changes must be what a buffer read whole
// would give.
#include "RecordBuffer.h"

#include <QByteArray>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using xbase::RecordBuffer;

namespace {

constexpr int BufferRecordLength = 100;
constexpr int BufferPerFill = 40;

// Records "000001 …" to "nnnnnn …", and a count of what the buffer asked for.
struct BufferSource
{
    explicit BufferSource(int count)
    {
        for (int recno = 1; recno <= count; ++recno)
            file += QByteArray::number(recno).rightJustified(6, '0').leftJustified(BufferRecordLength, '.');
    }
    RecordBuffer::RecordsFrom source()
    {
        return [this](char *to, qint64 offset, qint64 length) {
            ++reads;
            bytesRead += length;
            if (failing)
                return false;
            std::memcpy(to, file.constData() + offset, size_t(length));
            return true;
        };
    }
    QByteArray record(int recno) const { return file.mid(qsizetype(recno - 1) * BufferRecordLength, BufferRecordLength); }

    QByteArray file;
    int reads = 0;
    qint64 bytesRead = 0;
    bool failing = false;
};

} // namespace

TEST(RecordBuffer, ADeferredRecordIsReadWithItsBlockAloneWhenFirstLookedAt)
{
    BufferSource file(1000);
    RecordBuffer records;
    records.defer(BufferRecordLength, 1000, BufferPerFill, file.source());
    EXPECT_EQ(file.reads, 0);
    for (const int recno : {500, 481, 520, 500}) {
        EXPECT_EQ(std::as_const(records).bytes(recno), file.record(recno)) << recno;
        EXPECT_EQ(file.reads, 1) << recno; // records 481 to 520 are one block
    }
    EXPECT_EQ(file.bytesRead, BufferPerFill * BufferRecordLength);
    EXPECT_EQ(records.unfilledBlocks(), 24);
    EXPECT_TRUE(records.isRead(481));
    EXPECT_FALSE(records.isRead(480));
    EXPECT_EQ(records.all(), file.file); // the rest comes on demand
    EXPECT_EQ(records.unfilledBlocks(), 0);
}

// Asked for all at once, the buffer reads what is still unread in runs
// between the blocks already read, each block once, and later asks nothing.
TEST(RecordBuffer, ReadingAllTakesOnlyTheBlocksNotReadYet)
{
    BufferSource file(1000);
    RecordBuffer records;
    records.defer(BufferRecordLength, 1000, BufferPerFill, file.source());
    ASSERT_EQ(std::as_const(records).bytes(500), file.record(500));
    records.record(30)[0] = '*';
    records.readAll();
    EXPECT_EQ(records.unfilledBlocks(), 0);
    EXPECT_EQ(file.reads, 4); // the blocks of records 500 and 30, then the runs between and after them
    EXPECT_EQ(file.bytesRead, file.file.size());
    records.readAll();
    EXPECT_EQ(file.reads, 4);
    EXPECT_EQ(std::as_const(records).bytes(30)[0], '*');
    EXPECT_EQ(std::as_const(records).bytes(1000), file.record(1000));
}

// A walk in record order (here 128 kB) or over an eighth of the blocks in any
// order reads what is left in one go instead of a block at a time.
TEST(RecordBuffer, AWalkReadsTheRestAtOnce)
{
    struct Walk
    {
        const char *name;
        int count;
        std::function<int(int)> recnoAt;
        int mostReads;
    };
    const Walk walks[] = {
        {"in record order", 20000, [](int i) { return i + 1; }, 34}, // 33 blocks make 128 kB
        {"from the back", 2000, [](int i) { return 2000 - i; }, 8},   // 7 of 50 blocks, then the rest
        {"scattered", 2000, [](int i) { return (i * 7919) % 2000 + 1; }, 16},
    };
    for (const Walk &walk : walks) {
        BufferSource file(walk.count);
        RecordBuffer records;
        records.defer(BufferRecordLength, walk.count, BufferPerFill, file.source());
        for (int i = 0; i < walk.count; ++i)
            ASSERT_EQ(std::as_const(records).bytes(walk.recnoAt(i)), file.record(walk.recnoAt(i))) << walk.name << i;
        EXPECT_LE(file.reads, walk.mostReads) << walk.name;
        EXPECT_EQ(file.bytesRead, file.file.size()) << walk.name; // every block once
    }
}

// A block is read before any of its records changes, so that a later read of
// its neighbours does not overwrite the change; an append into a place a
// truncation freed is kept the same way.
TEST(RecordBuffer, ChangesToRecordsNotReadYetSurviveTheReadsAroundThem)
{
    BufferSource file(1000);
    RecordBuffer records;
    records.defer(BufferRecordLength, 1000, BufferPerFill, file.source());
    const quint64 version = records.version();
    std::memcpy(records.record(300), "CHANGED", 7);
    EXPECT_GT(records.version(), version);
    records.truncate(700);
    const QByteArray appended(BufferRecordLength, 'A');
    records.append(appended);
    EXPECT_EQ(records.count(), 701);
    for (const int recno : {299, 301, 320, 681, 700})
        EXPECT_EQ(std::as_const(records).bytes(recno), file.record(recno)) << recno;
    EXPECT_EQ(std::as_const(records).bytes(300).left(13), QByteArray("CHANGED......"));
    EXPECT_EQ(std::as_const(records).bytes(701), appended);
    // Growing past the room moves the records: those not read yet come along.
    for (int i = 0; i < 500; ++i)
        records.append(appended);
    EXPECT_EQ(std::as_const(records).bytes(1), file.record(1));
    EXPECT_EQ(std::as_const(records).bytes(650), file.record(650));
    EXPECT_EQ(std::as_const(records).bytes(300).left(7), QByteArray("CHANGED"));
    EXPECT_EQ(std::as_const(records).bytes(1201), appended);
}

// The file no longer holds a block (another program cut it short): its
// records read as blanks, never as the bytes of another record; the table
// behind the source is told and reads the file anew.
TEST(RecordBuffer, ABlockTheSourceCannotGiveReadsBlank)
{
    BufferSource file(2000);
    RecordBuffer records;
    records.defer(BufferRecordLength, 2000, BufferPerFill, file.source());
    EXPECT_EQ(std::as_const(records).bytes(10), file.record(10));
    file.failing = true;
    EXPECT_EQ(std::as_const(records).bytes(1500), QByteArray(BufferRecordLength, ' '));
    EXPECT_EQ(std::as_const(records).bytes(10), file.record(10)); // read before
    // Replaced whole, the buffer forgets its source.
    records.reset(BufferRecordLength, file.file.left(2 * BufferRecordLength), 2);
    EXPECT_EQ(records.unfilledBlocks(), 0);
    EXPECT_EQ(std::as_const(records).bytes(2), file.record(2));
}

// A look at records for once gives them as they stand (read, changed or
// appended since) and reads the blocks not read yet in one read per run of
// them, leaving them unread; records already in memory are not copied.
TEST(RecordBuffer, APeekGivesTheRecordsAsTheyStandAndLeavesTheUnreadUnread)
{
    BufferSource file(1000);
    RecordBuffer records;
    records.defer(BufferRecordLength, 1000, BufferPerFill, file.source());
    ASSERT_EQ(std::as_const(records).bytes(500), file.record(500)); // the block of records 481 to 520
    records.record(30)[0] = '*';
    const QByteArray appended = QByteArray("APPENDED").leftJustified(BufferRecordLength, '.');
    records.append(appended);
    QByteArray expected = file.file + appended;
    expected[29 * BufferRecordLength] = '*';
    const auto part = [&expected](int first, int count) {
        return expected.mid(qsizetype(first - 1) * BufferRecordLength, qsizetype(count) * BufferRecordLength);
    };
    struct Case
    {
        const char *name;
        int first, count;
        int reads; // of the source
        bool inPlace; // the records' own memory, no copy
    };
    for (const Case &c : {Case{"all", 1, 1001, 2, false}, Case{"a read block and the two after it", 25, 100, 1, false},
                          Case{"one read block", 481, 40, 0, true}, Case{"within a read block", 7, 3, 0, true},
                          Case{"unread then appended", 990, 12, 1, false}, Case{"appended alone", 1001, 1, 0, true},
                          Case{"the last unread record", 1000, 1, 1, false}}) {
        std::vector<char> scratch;
        const int readsBefore = file.reads;
        const char *peeked = records.peek(c.first, c.count, scratch);
        EXPECT_EQ(QByteArray(peeked, qsizetype(c.count) * BufferRecordLength), part(c.first, c.count)) << c.name;
        EXPECT_EQ(file.reads - readsBefore, c.reads) << c.name;
        EXPECT_EQ(peeked != scratch.data(), c.inPlace) << c.name;
        EXPECT_EQ(records.unfilledBlocks(), 23) << c.name;
    }
    // What the source cannot give reads blank; what was read stays as read.
    file.failing = true;
    std::vector<char> scratch;
    const QByteArray peeked(records.peek(1, 60, scratch), 60 * BufferRecordLength);
    EXPECT_EQ(peeked.left(40 * BufferRecordLength), part(1, 40));
    EXPECT_EQ(peeked.mid(40 * BufferRecordLength), QByteArray(20 * BufferRecordLength, ' '));
}
