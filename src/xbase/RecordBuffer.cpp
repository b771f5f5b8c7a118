#include "RecordBuffer.h"

#include "PageAlignedAllocator.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>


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
    if (m_unfilled != 0)
        fill(1, m_deferredCount); // what is moved must be there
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
    m_source = {};
    m_filled.clear();
    m_unfilled = 0;
    m_deferredCount = 0;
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

void RecordBuffer::defer(int recordLength, int count, int perFill, RecordsFrom source)
{
    reset(recordLength, count);
    if (count == 0)
        return;
    PageAlignedAllocator<char>::preferSmallPages(m_data, m_capacity);
    m_source = std::move(source);
    m_perFill = std::max(1, perFill);
    m_deferredCount = count;
    m_lastFilled = -2;
    m_inOrder = 0;
    m_unfilled = (count - 1) / m_perFill + 1;
    m_filled.assign(std::size_t(m_unfilled), false);
}

// A walk through the records (128 kB in their order, or past an eighth of
// the blocks in any order) reads the rest at once: in large reads, and on huge
// pages where no record was read yet. A run shorter than that, such as the
// records of one index page, is read as it comes.
void RecordBuffer::fill(int first, int last) const
{
    last = std::min(last, m_deferredCount);
    if (first > last)
        return;
    int firstBlock = (first - 1) / m_perFill;
    const int lastBlock = (last - 1) / m_perFill;
    while (firstBlock <= lastBlock && m_filled[std::size_t(firstBlock)])
        ++firstBlock;
    if (firstBlock > lastBlock)
        return;
    const int blocks = int(m_filled.size());
    m_inOrder = firstBlock == m_lastFilled + 1 ? m_inOrder + 1 : 0;
    const bool walkInOrder = qint64(m_inOrder) * m_perFill * m_recordLength >= WalkBytes;
    if (walkInOrder || (blocks - m_unfilled + lastBlock - firstBlock + 1) * 8 > blocks) {
        fillAll();
        return;
    }
    for (int block = firstBlock; block <= lastBlock; ++block)
        if (!m_filled[std::size_t(block)])
            fillBlocks(block, block + 1);
    m_lastFilled = lastBlock;
}

void RecordBuffer::fillAll() const
{
    const qint64 blockBytes = qint64(m_perFill) * m_recordLength;
    const qint64 deferredBytes = qint64(m_deferredCount) * m_recordLength;
    constexpr qint64 HugePage = qint64(PageAlignedAllocator<char>::HugePage);
    const qint64 appendedFrom = m_count > m_deferredCount ? deferredBytes : std::numeric_limits<qint64>::max();
    for (qint64 from = 0; from < deferredBytes; from += HugePage) {
        const qint64 to = from + HugePage;
        bool touched = to > appendedFrom;
        for (qint64 block = from / blockBytes; !touched && block <= std::min(to - 1, deferredBytes - 1) / blockBytes; ++block)
            touched = m_filled[std::size_t(block)];
        const qint64 length = std::min<qint64>(HugePage, qint64(m_capacity) - from);
        PageAlignedAllocator<char>::preferHugePages(m_data + from, std::size_t(length), touched);
    }
    for (int block = 0; m_unfilled != 0 && block < int(m_filled.size()); ++block) {
        if (m_filled[std::size_t(block)])
            continue;
        int end = block + 1;
        while (end < int(m_filled.size()) && !m_filled[std::size_t(end)])
            ++end;
        fillBlocks(block, end);
        block = end - 1;
    }
}

// Blocks the file no longer holds whole are filled with blanks: the source
// has told its owner, who no longer trusts these records.
void RecordBuffer::fillBlocks(int begin, int end) const
{
    const qint64 offset = qint64(begin) * m_perFill * m_recordLength;
    const qint64 length = qint64(std::min(end * m_perFill, m_deferredCount) - begin * m_perFill) * m_recordLength;
    PageAlignedAllocator<char>::populate(m_data + offset, std::size_t(length));
    if (!m_source(m_data + offset, offset, length))
        std::memset(m_data + offset, ' ', std::size_t(length));
    for (int block = begin; block < end; ++block)
        m_filled[std::size_t(block)] = true;
    m_unfilled -= end - begin;
}

const char *RecordBuffer::peek(int first, int count, std::vector<char> &scratch) const
{
    const qint64 length = m_recordLength;
    char *const kept = m_data + qint64(first - 1) * length;
    const int lastDeferred = std::min(first + count - 1, m_deferredCount);
    if (m_unfilled == 0 || first > lastDeferred)
        return kept;
    const int firstBlock = (first - 1) / m_perFill;
    const int lastBlock = (lastDeferred - 1) / m_perFill;
    int block = firstBlock;
    while (block <= lastBlock && m_filled[std::size_t(block)])
        ++block;
    if (block > lastBlock)
        return kept;
    scratch.resize(std::size_t(count) * std::size_t(length));
    // Memory not read yet is not looked at: its pages would be mapped for nothing.
    for (block = firstBlock; block <= lastBlock; ++block) {
        const bool read = m_filled[std::size_t(block)];
        int end = block + 1;
        while (end <= lastBlock && m_filled[std::size_t(end)] == read)
            ++end;
        const int from = std::max(first, block * m_perFill + 1);
        const int to = std::min(lastDeferred, end * m_perFill);
        const qint64 offset = qint64(from - 1) * length;
        const qint64 bytes = qint64(to - from + 1) * length;
        char *into = scratch.data() + (offset - qint64(first - 1) * length);
        if (read)
            std::memcpy(into, m_data + offset, std::size_t(bytes));
        else if (!m_source(into, offset, bytes))
            std::memset(into, ' ', std::size_t(bytes));
        block = end - 1;
    }
    if (const int appended = first + count - 1 - lastDeferred; appended > 0) // in memory since the load
        std::memcpy(scratch.data() + qint64(lastDeferred - first + 1) * length, m_data + qint64(lastDeferred) * length,
                    std::size_t(appended) * std::size_t(length));
    return scratch.data();
}

void RecordBuffer::truncate(int count)
{
    m_count = std::clamp(count, 0, m_count);
    ++m_version;
}

void RecordBuffer::append(const QByteArray &record)
{
    if (m_unfilled != 0)
        fill(m_count + 1, m_count + 1); // a place a truncation freed is in a block still to be read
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
