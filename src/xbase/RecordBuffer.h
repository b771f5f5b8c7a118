#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstddef>

namespace xbase {

// All records of a table in memory, in record order, exactly as in the file:
// record access is a multiplication, and index tags compare keys in place.
//
// The records lie in memory of their own, on huge pages where the system
// allows them; they are read from the file, never mapped, so that another
// program changing the file cannot change them or take them away.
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
    int m_recordLength = 0;
    int m_count = 0;
    quint64 m_version = 0;
};

} // namespace xbase
