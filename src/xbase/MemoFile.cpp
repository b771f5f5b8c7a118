#include "MemoFile.h"

#include <algorithm>
#include <new>

namespace xbase {

namespace {

quint32 be32(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
        | quint32(quint8(b[at + 3]));
}

void putBe32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
}

QByteArray blockHeader(quint32 length)
{
    QByteArray h(8, '\0');
    putBe32(h, 0, 1); // type 1: text
    putBe32(h, 4, length);
    return h;
}

// A memo's header and text come in one read of at most this many bytes; a
// longer text takes a second.
constexpr qint64 MemoFirstRead = 4096;
// A memo read just behind the bytes kept reads this many ahead.
constexpr qint64 MemoReadAhead = 65536;

} // namespace

Result<MemoFile> MemoFile::open(const QString &path)
{
    auto file = DiskFile::openExisting(path);
    if (!file)
        return file.error();
    MemoFile memo;
    memo.m_file = std::move(file.value());
    const auto header = memo.m_file.read(0, 8);
    if (!header)
        return header.error();
    if (header->size() == 8) {
        memo.m_nextFree = be32(*header, 0);
        memo.m_blockSize = (quint8(header->at(6)) << 8) | quint8(header->at(7));
    }
    return memo;
}

QByteArray MemoFile::emptyFile(int blockSize)
{
    Builder builder(blockSize);
    return builder.finish();
}

bool MemoFile::nextFreeIsLow() const
{
    return isSound() && qint64(m_nextFree) * m_blockSize < m_file.size();
}

bool MemoFile::isSound() const
{
    return m_blockSize > 0 && m_nextFree >= firstUsableBlock();
}

quint32 MemoFile::firstUsableBlock() const
{
    return m_blockSize > 0 ? quint32((HeaderSize + m_blockSize - 1) / m_blockSize) : 0;
}

qint64 MemoFile::blocksFor(qint64 length) const
{
    return (8 + length + m_blockSize - 1) / m_blockSize;
}

// The next block for a new memo: after every block in use, whatever the header says.
qint64 MemoFile::endOfUsedBlocks() const
{
    const qint64 fileBlocks = (m_file.size() + m_blockSize - 1) / m_blockSize;
    const qint64 next = qint64(m_nextFree) * m_blockSize <= m_file.size() ? qint64(m_nextFree) : 0;
    return std::max({fileBlocks, next, qint64(firstUsableBlock())});
}

std::optional<QByteArray> MemoFile::readWithin(quint32 block, qint64 fileSize) const
{
    if (!isSound() || block < firstUsableBlock())
        return std::nullopt;
    // Memos end before the end of the file and before the next memo the table
    // refers to; before the next free block too, unless that is low, as a low
    // one would hide every memo behind it.
    const qint64 offset = qint64(block) * m_blockSize;
    qint64 limit = fileSize;
    if (const auto next = std::upper_bound(m_references.begin(), m_references.end(), block);
        next != m_references.end())
        limit = std::min(limit, qint64(*next) * m_blockSize);
    const qint64 nextFree = qint64(m_nextFree) * m_blockSize;
    if (block < m_nextFree && nextFree >= fileSize)
        limit = std::min(limit, nextFree);
    if (offset + 8 > limit)
        return std::nullopt;
    if (auto kept = readKept(offset, limit, fileSize))
        return kept;
    // The header and, for the usual short memo, the text in one read.
    QByteArray bytes;
    const qint64 first = std::min(limit - offset, MemoFirstRead);
    bytes.resize(first);
    const auto got = m_file.readInto(offset, bytes.data(), first);
    if (!got || *got < 8)
        return std::nullopt;
    const quint32 length = be32(bytes, 4);
    const qint64 whole = 8 + qint64(length);
    if (offset + whole > limit)
        return std::nullopt;
    if (whole > *got) {
        try { // a length checked against the file's size, which still may not fit in memory
            bytes.resize(whole);
        } catch (const std::bad_alloc &) {
            return std::nullopt;
        }
        const auto rest = m_file.readInto(offset + *got, bytes.data() + *got, whole - *got);
        if (!rest || *rest != whole - *got)
            return std::nullopt;
    }
    bytes.truncate(whole);
    bytes.remove(0, 8); // moves the start, copies nothing
    return bytes;
}

bool MemoFile::keeps(qint64 offset, qint64 length) const
{
    return m_keptAt >= 0 && offset >= m_keptAt && offset + length <= m_keptAt + m_kept.size();
}

void MemoFile::keepReads(bool keep)
{
    m_keepReads = keep;
    m_keptAt = -1;
    m_kept = QByteArray();
}

std::optional<QByteArray> MemoFile::readKept(qint64 offset, qint64 limit, qint64 fileSize) const
{
    if (!m_keepReads)
        return std::nullopt;
    if (!keeps(offset, 8) && !m_file.hasPendingWrites()) {
        const bool onward = m_keptAt >= 0 && offset >= m_keptAt && offset < m_keptAt + m_kept.size() + MemoReadAhead;
        const qint64 length = std::min(fileSize - offset, onward ? MemoReadAhead : MemoFirstRead);
        m_kept.resize(length);
        const auto got = m_file.readInto(offset, m_kept.data(), length);
        m_keptAt = got ? offset : -1;
        m_kept.truncate(got ? *got : 0);
    }
    if (!keeps(offset, 8))
        return std::nullopt;
    const qint64 at = offset - m_keptAt;
    const qint64 whole = 8 + qint64(be32(m_kept, int(at) + 4));
    if (offset + whole > limit || !keeps(offset, whole))
        return std::nullopt; // refused or read as before
    return m_kept.mid(at + 8, whole - 8);
}

void MemoFile::setReferences(std::vector<quint32> blocks)
{
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    m_references = std::move(blocks);
}

std::optional<QByteArray> MemoFile::read(quint32 block) const
{
    if (m_size >= 0) {
        if (auto data = readWithin(block, m_size))
            return data;
    }
    m_size = m_file.size();
    return readWithin(block, m_size);
}

Result<quint32> MemoFile::append(const QByteArray &data)
{
    if (!isSound())
        return Error::corrupt(QStringLiteral("Memodatei beschädigt"),
                              QStringLiteral("%1, Byte 0: Blockgröße %2, nächster freier Block %3")
                                  .arg(m_file.path())
                                  .arg(m_blockSize)
                                  .arg(m_nextFree));
    const qint64 block = endOfUsedBlocks();
    const qint64 blocks = blocksFor(data.size());
    if (block + blocks > qint64(0xFFFFFFFFu))
        return Error::io(QStringLiteral("Memodatei voll"), m_file.path());

    QByteArray bytes = blockHeader(quint32(data.size())) + data;
    bytes.append(QByteArray(blocks * m_blockSize - bytes.size(), '\0'));
    // The header first: a kill between the two writes leaves a next free
    // block beyond the end of the file, which is ignored, never one that is low.
    QByteArray next(4, '\0');
    putBe32(next, 0, quint32(block + blocks));
    m_size = -1; // looked up again should a write fail
    m_keptAt = -1;
    if (auto written = m_file.write(0, next); !written)
        return written.error();
    m_nextFree = quint32(block + blocks);
    if (auto written = m_file.write(block * m_blockSize, bytes); !written)
        return written.error();
    m_size = (block + blocks) * m_blockSize; // the end of the file: no used block lies behind it
    if (m_references.empty() || m_references.back() < quint32(block))
        m_references.push_back(quint32(block)); // past every block in use
    return quint32(block);
}

MemoFile::Builder::Builder(int blockSize) : m_blockSize(blockSize > 0 ? blockSize : DefaultBlockSize)
{
    const int firstBlock = (HeaderSize + m_blockSize - 1) / m_blockSize;
    m_bytes = QByteArray(qint64(firstBlock) * m_blockSize, '\0');
    m_bytes[6] = char((m_blockSize >> 8) & 0xFF);
    m_bytes[7] = char(m_blockSize & 0xFF);
}

quint32 MemoFile::Builder::add(const QByteArray &data)
{
    const quint32 block = quint32(m_bytes.size() / m_blockSize);
    m_bytes.append(blockHeader(quint32(data.size())));
    m_bytes.append(data);
    const qint64 rest = m_bytes.size() % m_blockSize;
    if (rest != 0)
        m_bytes.append(QByteArray(m_blockSize - rest, '\0'));
    return block;
}

QByteArray MemoFile::Builder::finish()
{
    putBe32(m_bytes, 0, quint32(m_bytes.size() / m_blockSize));
    return m_bytes;
}

} // namespace xbase
