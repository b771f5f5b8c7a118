#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>

namespace xbase {

// All records of a table in memory, in record order, exactly as in the file:
// record access is a multiplication, and index tags compare keys in place.
//
// An opened table's records are the file mapped privately: nothing is copied
// until a record changes, and then only its page, in this process alone. The
// table's own writes go to the file as before. Room for appended records
// follows the mapping. Records made anew (a pack, a new table) lie in memory
// of their own, on huge pages where the system allows them.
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
    // The count records at offset of the open file fd, mapped; false, and the
    // former records kept, when the system cannot map it.
    bool map(int fd, qint64 offset, int recordLength, int count);
    void truncate(int count); // keeps the first count records

    int recordLength() const { return m_recordLength; }
    int count() const { return m_count; }
    // recno is 1-based and must be valid.
    const char *record(int recno) const { return m_data + qint64(recno - 1) * m_recordLength; }
    // For changing a record; every change of the records shows in version().
    char *record(int recno)
    {
        ++m_version;
        return m_data + qint64(recno - 1) * m_recordLength;
    }
    QByteArray bytes(int recno) const { return QByteArray(record(recno), m_recordLength); }
    QByteArrayView all() const { return {m_data, qint64(m_count) * m_recordLength}; }
    void append(const QByteArray &record);
    void removeLast();
    quint64 version() const { return m_version; }

private:
    void reserve(std::size_t bytes);
    void release();

    char *m_data = nullptr;
    std::size_t m_capacity = 0;
    void *m_mapping = nullptr; // when mapped: the whole reserved range, file first
    std::size_t m_mappingLength = 0;
    int m_recordLength = 0;
    int m_count = 0;
    quint64 m_version = 0;
};

} // namespace xbase
