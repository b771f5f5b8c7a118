#pragma once

#include <QByteArray>

namespace xbase {

// All records of a table in memory, in record order, exactly as in the file:
// record access is a multiplication, and index tags compare keys in place.
class RecordBuffer
{
public:
    // Takes the records as read from the file, without copying them.
    void reset(int recordLength, QByteArray records, int count);

    int recordLength() const { return m_recordLength; }
    int count() const { return m_count; }
    // recno is 1-based and must be valid.
    const char *record(int recno) const { return m_data.constData() + qint64(recno - 1) * m_recordLength; }
    char *record(int recno) { return m_data.data() + qint64(recno - 1) * m_recordLength; }
    QByteArray bytes(int recno) const { return QByteArray(record(recno), m_recordLength); }
    const QByteArray &all() const { return m_data; }
    void append(const QByteArray &record);
    void removeLast();

private:
    QByteArray m_data;
    int m_recordLength = 0;
    int m_count = 0;
};

} // namespace xbase
