/*
 * Writes and reads the 32-byte stamp kept at byte 16 of the directory header, and computes the
 * hashes it holds. The index hash is the hash of the file size plus the hashes of each 512-byte
 * page, and every page hash is seeded with that page's offset. Because the parts are simply added,
 * each page contributes on its own and one page's change touches only that page's share. The
 * stamp's own bytes are left out of page 0, so writing the stamp into the file does not change the
 * hash it stores.
 */
#include "CdxStamp.h"

#include "ContentHash.h"

#include <QtEndian>

#include <algorithm>

namespace xbase {

namespace {

// Stamps of an earlier layout carry another mark and count as none: the index
// is rebuilt from the records and stamped anew once ("QKI3" hashed record by
// record, "QKI4" with the former, slower hash).
const QByteArray StampMark = "QKI5";
constexpr quint64 Spread = 0x9E3779B97F4A7C15ull;

} // namespace

QByteArray CdxStamp::bytes() const
{
    // The buffer is zero-filled; the mark goes at 0–3, count at 4–7, size at 8–15, records at
    // 16–23 and index at 24–31, all little-endian.
    QByteArray out(Size, '\0');
    char *p = out.data();
    std::copy(StampMark.begin(), StampMark.end(), p);
    qToLittleEndian<quint32>(count, p + 4);
    qToLittleEndian<qint64>(size, p + 8);
    qToLittleEndian<quint64>(records, p + 16);
    qToLittleEndian<quint64>(index, p + 24);
    return out;
}

CdxStamp CdxStamp::parse(const QByteArray &directoryHeader)
{
    CdxStamp stamp;
    // A header that is too short, or one without this mark, gives the default stamp, whose size of
    // -1 means no stamp.
    if (directoryHeader.size() < Offset + Size || directoryHeader.mid(Offset, 4) != StampMark)
        return stamp;
    const char *p = directoryHeader.constData() + Offset;
    stamp.count = qFromLittleEndian<quint32>(p + 4);
    stamp.size = qFromLittleEndian<qint64>(p + 8);
    stamp.records = qFromLittleEndian<quint64>(p + 16);
    stamp.index = qFromLittleEndian<quint64>(p + 24);
    return stamp;
}

quint64 CdxStamp::indexHashOf(const QByteArray &file)
{
    quint64 sum = sizeHash(file.size());
    // The last page may be short: a 1300-byte file hashes pages at 0, 512 and 1024, of 512, 512
    // and 276 bytes.
    for (qint64 at = 0; at < file.size(); at += PageBytes)
        sum += pageHash(file.constData() + at, std::min<qint64>(PageBytes, file.size() - at), at);
    return sum;
}

quint64 CdxStamp::pageHash(const char *page, qint64 length, qint64 offset)
{
    // Because the seed depends on the offset, identical bytes at different places hash
    // differently; page 0 gets seed 1.
    const quint64 seed = quint64(offset) * Spread + 1;
    // Only page 0, and only when it is long enough to hold the whole stamp, skips the stamp.
    if (offset != 0 || length < Offset + Size)
        return ContentHash::of(page, length, seed);
    // The bytes before the stamp are hashed first, and that result seeds the hash of the bytes
    // after it.
    const quint64 head = ContentHash::of(page, Offset, seed);
    return ContentHash::of(page + Offset + Size, length - Offset - Size, head);
}

quint64 CdxStamp::sizeHash(qint64 size)
{
    char bytes[8];
    qToLittleEndian<qint64>(size, bytes);
    return ContentHash::of(bytes, sizeof bytes, Spread);
}

quint64 CdxStamp::blockHash(const char *records, qint64 length, quint64 block, quint64 seed)
{
    // Block 0 is seeded with seed + Spread, so no block's seed equals the layout hash itself.
    return ContentHash::of(records, length, seed + (block + 1) * Spread);
}

} // namespace xbase
