#include "xbase/RecordBuffer.h"

namespace xbase {

void RecordBuffer::reset(int recordLength, QByteArray records, int count)
{
    m_recordLength = recordLength;
    m_count = count;
    m_data.assign(records.constData(), records.constData() + qint64(count) * recordLength);
}

void RecordBuffer::append(const QByteArray &record)
{
    m_data.insert(m_data.end(), record.constData(), record.constData() + m_recordLength);
    ++m_count;
}

} // namespace xbase
