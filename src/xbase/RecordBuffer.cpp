#include "RecordBuffer.h"

namespace xbase {

void RecordBuffer::reset(int recordLength, QByteArray records, int count)
{
    m_recordLength = recordLength;
    m_count = count;
    m_data = std::move(records);
    m_data.truncate(qint64(count) * recordLength);
}

void RecordBuffer::append(const QByteArray &record)
{
    m_data.append(record.constData(), m_recordLength);
    ++m_count;
}

void RecordBuffer::removeLast()
{
    if (m_count == 0)
        return;
    --m_count;
    m_data.truncate(qint64(m_count) * m_recordLength);
}

} // namespace xbase
