#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>

namespace xbase {

// What an index file records of its table when written: record count, file
// size and a hash of the field layout and the records; and a hash of the
// index file itself, these bytes left out. Both hashes are sums of a hash of
// each block of records (RecordBlockBytes of whole records; each 512-byte page
// of the index), taken with its place, so that a change of a few records or
// pages brings them up to date by hashing their blocks alone, and a whole
// table hashes at memory speed rather than paying a hash's setup per record. Tags are taken from an index file
// only when both hashes agree: the table is byte for byte the one the tags
// were built from, and the index file is byte for byte as written. Anything
// else (another writer's change, a damaged page, a table copied back from an
// older backup) means a rebuild. A table copied back unchanged keeps its index.
// Stored in reserved bytes of the directory header that other readers ignore.
struct CdxStamp
{
    static constexpr int Offset = 16;
    static constexpr int Size = 32;

    quint32 count = 0;
    qint64 size = -1;
    quint64 records = 0;
    quint64 index = 0;

    bool operator==(const CdxStamp &) const = default;

    QByteArray bytes() const;
    static CdxStamp parse(const QByteArray &directoryHeader); // size -1 when none is stored
    // The hash of a whole index file, the stamp's bytes left out.
    static quint64 indexHashOf(const QByteArray &file);
    // Its parts: each page's share, and the file size's.
    static constexpr int PageBytes = 512;
    static quint64 pageHash(const char *page, qint64 length, qint64 offset);
    static quint64 sizeHash(qint64 size);
    // The records' hash is taken over blocks of this many records (at least one).
    static constexpr int RecordBlockBytes = 16384;
    static int recordsPerBlock(int recordLength) { return std::max(1, RecordBlockBytes / std::max(1, recordLength)); }
    // A block's share in the records' hash: its records' bytes, the block's
    // number from 0; seed: the hash of the field layout.
    static quint64 blockHash(const char *records, qint64 length, quint64 block, quint64 seed);
};

} // namespace xbase
