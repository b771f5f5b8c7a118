#include "RecordBuffer.h"

#include "PageAlignedAllocator.h"

#include <algorithm>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace xbase {

RecordBuffer::~RecordBuffer()
{
    release();
}

void RecordBuffer::release()
{
    if (m_mapping)
        ::munmap(m_mapping, m_mappingLength);
    else if (m_data)
        PageAlignedAllocator<char>().deallocate(m_data, m_capacity);
    m_mapping = nullptr;
    m_mappingLength = 0;
    m_data = nullptr;
    m_capacity = 0;
}

bool RecordBuffer::map(int fd, qint64 offset, int recordLength, int count)
{
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    const qint64 start = offset / page * page;
    const qint64 lead = offset - start;
    const qint64 bytes = qint64(count) * recordLength;
    auto roundedUp = [page](qint64 n) { return (n + page - 1) / page * page; };
    // Room for appends: as much again, at least a megabyte; reserved, not yet memory.
    const qint64 reserved = roundedUp(lead + bytes + std::max<qint64>(bytes, 1 << 20));
    void *range = ::mmap(nullptr, size_t(reserved), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (range == MAP_FAILED)
        return false;
    // Only pages that hold file bytes are mapped from the file: a page wholly
    // beyond its end could not be touched.
    if (bytes > 0
        && ::mmap(range, size_t(roundedUp(lead + bytes)), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd,
                  start)
               == MAP_FAILED) {
        ::munmap(range, size_t(reserved));
        return false;
    }
    release();
    m_mapping = range;
    m_mappingLength = std::size_t(reserved);
    m_data = static_cast<char *>(range) + lead;
    m_capacity = std::size_t(reserved - lead);
    m_recordLength = recordLength;
    m_count = count;
    ++m_version;
    return true;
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
    if (m_mapping || bytes > m_capacity || bytes < m_capacity / 4)
        release(); // a pack that dropped most records gives its memory back
    m_count = 0;
    m_recordLength = recordLength;
    reserve(std::max<std::size_t>(bytes, 1));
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
