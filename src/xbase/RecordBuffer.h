#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>
#include <functional>
#include <vector>

namespace xbase {

// All records of a table in memory, in record order, exactly as in the file:
// record access is a multiplication, and index tags compare keys in place.
//
// The records lie in memory of their own, on huge pages where the system
// allows them; they are read from the file, never mapped, so that another
// program changing the file cannot change them or take them away.
//
// A large table's records may come later (defer()): each block of records is
// read from the file when a record of it is first looked at, so that a first
// use costs the records it touches. Such a buffer lies on small pages, as a
// huge page would be cleared whole for one record, until a walk through the
// records reads the rest at once. A block is filled before any record of it
// changes, so a fill never overwrites a change.
class RecordBuffer
{
public:
    RecordBuffer() = default;
    ~RecordBuffer();
    RecordBuffer(const RecordBuffer &) = delete;
    RecordBuffer &operator=(const RecordBuffer &) = delete;

    // Room for count records, for the caller to fill; the former records go.
    char *reset(int recordLength, int count);
    void reset(int recordLength, QByteArrayView records, int count);
    // Reads length bytes from the given offset of the records (the first
    // record at 0); false when the file no longer holds them.
    using RecordsFrom = std::function<bool(char *to, qint64 offset, qint64 length)>;
    // Room for count records that the source gives in blocks of perFill records as they are looked at.
    void defer(int recordLength, int count, int perFill, RecordsFrom source);
    void truncate(int count); // keeps the first count records

    int recordLength() const { return m_recordLength; }
    int count() const { return m_count; }
    // recno is 1-based and must be valid.
    const char *record(int recno) const
    {
        if (m_unfilled != 0) [[unlikely]]
            fill(recno, recno);
        return m_data + qint64(recno - 1) * m_recordLength;
    }
    // Records first to first + count - 1, one after the other.
    const char *records(int first, int count) const
    {
        if (m_unfilled != 0 && count > 0)
            fill(first, first + count - 1);
        return m_data + qint64(first - 1) * m_recordLength;
    }
    // For changing a record; every change of the records shows in version().
    char *record(int recno)
    {
        if (m_unfilled != 0) [[unlikely]]
            fill(recno, recno);
        ++m_version;
        return m_data + qint64(recno - 1) * m_recordLength;
    }
    QByteArray bytes(int recno) const { return QByteArray(record(recno), m_recordLength); }
    // Records first to first + count - 1 for one look: a block still to be
    // read comes from the source into scratch and stays unread, so that a
    // walk through the records keeps none of them.
    const char *peek(int first, int count, std::vector<char> &scratch) const;
    QByteArrayView all() const { return {records(1, m_count), qint64(m_count) * m_recordLength}; }
    // Blocks of a deferred buffer not read yet.
    int unfilledBlocks() const { return m_unfilled; }
    // The record is in memory (not in a deferred block still to be read).
    bool isRead(int recno) const
    {
        return m_unfilled == 0 || recno > m_deferredCount || m_filled[std::size_t((recno - 1) / m_perFill)];
    }
    // Reads every block still deferred, at once.
    void readAll() const
    {
        if (m_unfilled != 0)
            fillAll();
    }
    void append(const QByteArray &record);
    void removeLast();
    quint64 version() const { return m_version; }

private:
    void reserve(std::size_t bytes);
    void release();
    void fill(int first, int last) const;
    void fillAll() const;
    void fillBlocks(int begin, int end) const;
    static constexpr qint64 WalkBytes = qint64(128) << 10;

    char *m_data = nullptr;
    std::size_t m_capacity = 0;
    int m_recordLength = 0;
    int m_count = 0;
    quint64 m_version = 0;
    // A deferred buffer: the blocks of its first m_deferredCount records still to be read.
    RecordsFrom m_source;
    int m_perFill = 1;
    int m_deferredCount = 0;
    mutable std::vector<bool> m_filled;
    mutable int m_unfilled = 0;
    mutable int m_lastFilled = -2; // the block read last, and how many before it came in order
    mutable int m_inOrder = 0;
};

} // namespace xbase
