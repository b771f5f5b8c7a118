#include "RecordBuffer.h"

#include "PageAlignedAllocator.h"

#include <algorithm>
#include <cstring>


namespace xbase {

RecordBuffer::~RecordBuffer()
{
    release();
}

void RecordBuffer::release()
{
    if (m_data)
        PageAlignedAllocator<char>().deallocate(m_data, m_capacity);
    m_data = nullptr;
    m_capacity = 0;
}

// Grows to at least the given size, keeping the records held.
void RecordBuffer::reserve(std::size_t bytes)
{
    if (bytes <= m_capacity)
        return;
    const std::size_t capacity = std::max(bytes, m_capacity + m_capacity / 2);
    char *data = PageAlignedAllocator<char>().allocate(capacity);
    if (m_data)
        std::memcpy(data, m_data, std::size_t(m_count) * std::size_t(m_recordLength));
    release();
    m_data = data;
    m_capacity = capacity;
}

char *RecordBuffer::reset(int recordLength, int count)
{
    const std::size_t bytes = std::size_t(count) * std::size_t(recordLength);
    if (bytes > m_capacity || bytes < m_capacity / 4)
        release(); // a pack that dropped most records gives its memory back
    m_count = 0;
    m_recordLength = recordLength;
    // Room for appends besides: memory not yet written costs nothing, and the
    // first append to a large table then copies nothing.
    reserve(std::max<std::size_t>(bytes + bytes / 8, 1));
    m_count = count;
    ++m_version;
    return m_data;
}

void RecordBuffer::reset(int recordLength, QByteArrayView records, int count)
{
    char *to = reset(recordLength, count);
    if (count > 0)
        std::memcpy(to, records.data(), std::size_t(count) * std::size_t(recordLength));
}

void RecordBuffer::truncate(int count)
{
    m_count = std::clamp(count, 0, m_count);
    ++m_version;
}

void RecordBuffer::append(const QByteArray &record)
{
    const std::size_t used = std::size_t(m_count) * std::size_t(m_recordLength);
    reserve(used + std::size_t(m_recordLength));
    std::memcpy(m_data + used, record.constData(), std::size_t(m_recordLength));
    ++m_count;
    ++m_version;
}

void RecordBuffer::removeLast()
{
    if (m_count == 0)
        return;
    --m_count;
    ++m_version;
}

} // namespace xbase
