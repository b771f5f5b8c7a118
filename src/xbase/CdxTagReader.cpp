#include "CdxTagReader.h"

#include "DiskFile.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <map>
#include <optional>

namespace xbase {

namespace {

constexpr int ReaderPageSize = 512;
constexpr int ReaderMaxDepth = 16;
constexpr int NameLength = 10;

quint64 le(const QByteArray &b, int at, int bytes)
{
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

quint32 readerBe32(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
        | quint32(quint8(b[at + 3]));
}

std::optional<QByteArray> pageAt(const QByteArray &file, quint32 offset, int length)
{
    if (offset % ReaderPageSize != 0 || qint64(offset) + length > file.size())
        return std::nullopt;
    return QByteArray::fromRawData(file.constData() + offset, length);
}

// The top n bytes of a word set, for n from 0 to 8.
quint64 topBytes(qint64 n)
{
    return n <= 0 ? 0 : n >= 8 ? ~quint64(0) : ~(~quint64(0) >> (8 * n));
}

// Walks one compact index tree from its root and hands every leaf entry, in
// order, to a sink: the key's leading bytes, or for a sink that takes a number
// the key's first 8 bytes as one (big-endian, 0 past the key), made without a
// trip through memory. Pages are read whole and checked before use; the
// number of pages visited is bounded by the file, so a loop in the tree ends.
template<class Sink> class TreeWalk
{
    static constexpr bool Prefixes = std::is_invocable_v<Sink, quint64, quint32>;

public:
    // kept: how many leading key bytes the sink reads, at most MaxKept (8 for a
    // sink of numbers); the rest is only stepped over. A sink of bytes may read
    // 2 * MaxKept bytes of the key it gets.
    static constexpr int MaxKept = Prefixes ? 8 : 16;
    TreeWalk(const QByteArray &file, int keyLength, char pad, Sink sink, int kept)
        : m_file(file), m_keyLength(keyLength), m_kept(std::min({kept, keyLength, MaxKept})), m_pad(pad),
          m_sink(std::move(sink)), m_pageBudget(file.size() / ReaderPageSize + 1)
    {
    }

    bool walk(quint32 offset, int depth)
    {
        if (depth > ReaderMaxDepth || --m_pageBudget < 0)
            return failAt(offset);
        const auto page = pageAt(m_file, offset, ReaderPageSize);
        if (!page)
            return failAt(offset);
        const int attributes = int(le(*page, 0, 2));
        const int count = int(le(*page, 2, 2));
        if (attributes & 2)
            return leaf(*page, count) || failAt(offset);
        const int entry = m_keyLength + 8;
        if (count < 1 || 12 + qint64(count) * entry > ReaderPageSize)
            return failAt(offset);
        for (int i = 0; i < count; ++i) {
            if (!walk(readerBe32(*page, 12 + i * entry + m_keyLength + 4), depth + 1))
                return false;
        }
        return true;
    }

    qint64 failedAt() const { return m_failedAt; } // the first page found damaged

private:
    bool failAt(quint32 offset)
    {
        if (m_failedAt < 0)
            m_failedAt = offset;
        return false;
    }

    bool leaf(const QByteArray &page, int count)
    {
        const int rb = quint8(page[20]), db = quint8(page[21]), tb = quint8(page[22]), e = quint8(page[23]);
        if (e < 1 || e > 8 || rb + db + tb > 8 * e || rb > 32 || db > 16 || tb > 16 || 24 + count * e > ReaderPageSize)
            return false;
        char k[2 * MaxKept];
        std::fill_n(k, sizeof k, m_pad);
        quint64 prefix = padWord();
        const char *p = page.constData();
        const quint64 recnoMask = (1ull << rb) - 1, dupMask = (1ull << db) - 1, trailMask = (1ull << tb) - 1;
        const quint64 entryMask = e == 8 ? ~0ull : (1ull << (8 * e)) - 1;
        qint64 pos = ReaderPageSize;
        for (int i = 0; i < count; ++i) {
            const int at = 24 + i * e;
            // The entries lie well before the page's end but for the last few: one load each.
            const quint64 value = at + 8 <= ReaderPageSize ? qFromLittleEndian<quint64>(p + at) & entryMask : le(page, at, e);
            const quint32 recno = quint32(value & recnoMask);
            const qint64 dup = qint64((value >> rb) & dupMask);
            const qint64 trail = qint64((value >> (rb + db)) & trailMask);
            const qint64 stored = m_keyLength - dup - trail;
            if (stored < 0 || pos - stored < 24 + count * e || (i == 0 && dup != 0))
                return false;
            pos -= stored;
            if constexpr (Prefixes) {
                prefix = nextPrefix(prefix, p, pos, dup, stored);
                m_sink(prefix & topBytes(m_kept), recno);
            } else {
                // Of the key only the kept bytes are made: the first dup come from
                // the key before, and all after the stored ones are the pad.
                if (dup < m_kept) {
                    if (pos + MaxKept <= ReaderPageSize) {
                        std::memcpy(k + dup, p + pos, MaxKept); // what it takes beyond the key is overwritten or unread
                    } else {
                        for (qint64 j = 0; j < std::min<qint64>(stored, m_kept - dup); ++j)
                            k[dup + j] = p[pos + j];
                    }
                    for (qint64 j = dup + stored; j < m_kept; ++j)
                        k[j] = m_pad;
                }
                m_sink(static_cast<const char *>(k), recno);
            }
        }
        return true;
    }

    quint64 padWord() const { return quint64(quint8(m_pad)) * 0x0101010101010101ull; }

    // The first 8 bytes of the next key: dup from the key before, then the
    // stored bytes, then the pad.
    quint64 nextPrefix(quint64 before, const char *page, qint64 pos, qint64 dup, qint64 stored) const
    {
        if (dup >= 8)
            return before;
        const qint64 taken = std::min<qint64>(stored, 8 - dup);
        quint64 bytes = 0;
        if (pos + 8 <= ReaderPageSize) {
            bytes = qFromBigEndian<quint64>(page + pos);
        } else {
            for (qint64 j = 0; j < taken; ++j)
                bytes |= quint64(quint8(page[pos + j])) << (56 - 8 * j);
        }
        const quint64 fresh = (bytes & topBytes(taken)) | (padWord() & ~topBytes(taken));
        return (before & topBytes(dup)) | (fresh >> (8 * dup));
    }

    const QByteArray &m_file;
    int m_keyLength;
    int m_kept;
    char m_pad;
    Sink m_sink;
    qint64 m_pageBudget;
    qint64 m_failedAt = -1;
};

Error damaged(const QString &path, qint64 offset)
{
    return Error::corrupt(QStringLiteral("Indexdatei beschädigt"),
                          QStringLiteral("%1, Byte %2").arg(path).arg(std::max<qint64>(offset, 0)));
}

} // namespace

Result<CdxTagReader> CdxTagReader::open(const QString &path)
{
    CdxTagReader reader;
    reader.m_path = path;
    auto file = DiskFile::openExisting(path);
    if (!file)
        return file.error();
    // The table keeps these bytes to follow its changes page by page (CdxPages):
    // room behind them lets the file grow by new pages without a copy of it.
    auto bytes = file->read(0, file->size(), file->size() / 8 + 64 * ReaderPageSize);
    if (!bytes)
        return bytes.error();
    reader.m_bytes = std::move(bytes.value());
    const QByteArray &f = reader.m_bytes;
    const auto header = pageAt(f, 0, 2 * ReaderPageSize);
    if (!header || le(*header, 12, 2) != NameLength)
        return damaged(path, 0);
    reader.m_stamp = CdxStamp::parse(*header);
    if (reader.m_stamp.size >= 0)
        reader.m_intact = CdxStamp::indexHashOf(f) == reader.m_stamp.index;
    std::map<quint32, QString> names; // header offset -> name
    TreeWalk directory(f, NameLength, ' ', [&](const char *key, quint32 offset) {
        QByteArray name(key, NameLength);
        while (!name.isEmpty() && (name.endsWith(' ') || name.endsWith('\0')))
            name.chop(1);
        names[offset] = QString::fromLatin1(name);
    }, NameLength);
    if (!directory.walk(quint32(le(*header, 0, 4)), 0) || names.size() > 4096)
        return damaged(path, directory.failedAt());
    for (const auto &[offset, name] : names) {
        const auto tagHeader = pageAt(f, offset, 2 * ReaderPageSize);
        if (!tagHeader || name.isEmpty())
            return damaged(path, offset);
        const QByteArray pool = tagHeader->mid(ReaderPageSize);
        const int end = pool.indexOf('\0');
        const int keyLength = int(le(*tagHeader, 12, 2));
        if (end <= 0 || keyLength < 1 || keyLength > 240)
            return damaged(path, offset);
        reader.m_tags.append({name, QString::fromLatin1(pool.left(end)), (quint8(tagHeader->at(14)) & 0x01) != 0});
        reader.m_roots.push_back(quint32(le(*tagHeader, 0, 4)));
        reader.m_keyLengths.push_back(keyLength);
        reader.m_headers.push_back(offset);
    }
    return reader;
}

Result<QList<TagSpec>> CdxTagReader::read(const QString &path)
{
    auto reader = open(path);
    if (!reader)
        return reader.error();
    return reader->tags();
}

Result<CdxTagReader::Keys> CdxTagReader::keys(int tag, char pad, int expected) const
{
    Keys out;
    // A count read from a damaged file must not decide the allocation: the caller's is the table's.
    out.prefixes.reserve(size_t(std::max(expected, 0)));
    out.recnos.reserve(size_t(std::max(expected, 0)));
    const int keyLength = m_keyLengths[size_t(tag)];
    const int head = std::min(keyLength, 8);
    TreeWalk walk(m_bytes, keyLength, pad, [&](quint64 prefix, quint32 recno) {
        out.prefixes.push_back(prefix);
        out.recnos.push_back(recno);
    }, head);
    if (!walk.walk(m_roots[size_t(tag)], 0))
        return damaged(m_path, walk.failedAt());
    return out;
}

} // namespace xbase
