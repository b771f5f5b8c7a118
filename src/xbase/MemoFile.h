#pragma once

#include "Result.h"
#include "DiskFile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace xbase {

// The FPT memo file: a 512-byte header (next free block, block size; big-endian)
// and memos that each start on a block boundary with an 8-byte header (type,
// length).
//
// Rules kept here:
// - A reference is checked against the file size, the next memo the table
//   refers to, and the next free block unless that lies before the end of the
//   file (damage may have lowered it), before anything is read or allocated, so a damaged reference or length gives no
//   memo instead of garbage or a huge allocation.
// - A file whose header is impossible (block size 0, next free block inside
//   the header) is read as having no memos and is never written.
// - New and changed memos are always appended at the end of the used blocks:
//   the larger of the next free block and the end of the file, so a next free
//   block set too low never leads over other memos, and one beyond the end of
//   the file is ignored as damage. The header then gets the corrected value.
//   Old blocks are never overwritten: a kill in the middle of a write leaves
//   every memo a record points to intact, and compaction reclaims the space.
// - A memo is read with one read of its header and text. The file's size is
//   kept from the last look: it changes only through this engine's appends
//   (which keep it) or through another program, and a size that is out of
//   date can only make a read fail or come out short, which is then tried
//   once more with the size the file has now. A memo is therefore read exactly
//   as if the size were looked up at every read.
// - While told to keep its reads (a walk through the memos of many records,
//   which mostly come in the order they were appended), the bytes after the
//   last memo read are read with it and kept, and a memo found whole among them
//   is not read again: another program's changes may then go unseen until the
//   keeping ends. None are kept from a read that a running transaction could
//   still undo, and an append drops them.
class MemoFile
{
public:
    static constexpr int HeaderSize = 512;
    static constexpr int DefaultBlockSize = 64;

    static Result<MemoFile> open(const QString &path);
    static QByteArray emptyFile(int blockSize = DefaultBlockSize);

    const QString &path() const { return m_file.path(); }
    int blockSize() const { return m_blockSize; }
    bool isSound() const;
    // The header's next free block lies before the end of the file: damage
    // (this engine raises it before it writes a memo). Memos are read all the same.
    bool nextFreeIsLow() const;
    quint32 nextFree() const { return m_nextFree; }

    // The memo at a block; nullopt when the reference does not lead to one.
    std::optional<QByteArray> read(quint32 block) const;
    // The blocks the table refers to, in any order: a memo ends before the
    // next of them, so that a damaged length never reads into other memos.
    void setReferences(std::vector<quint32> blocks);
    void keepReads(bool keep);
    // Stores data in new blocks; returns the first one.
    Result<quint32> append(const QByteArray &data);
    bool isReadOnly() const { return m_file.isReadOnly(); }
    void refuseChanges(const Error &why) { m_file.refuseChanges(why); }
    Result<void> sync() { return m_file.sync(); }
    void close() { m_file.close(); }

    // A new memo file written from scratch, for memo compaction.
    class Builder
    {
    public:
        explicit Builder(int blockSize);
        quint32 add(const QByteArray &data);
        QByteArray finish();

    private:
        int m_blockSize;
        QByteArray m_bytes;
    };

private:
    quint32 firstUsableBlock() const;
    qint64 endOfUsedBlocks() const;
    qint64 blocksFor(qint64 length) const;
    // The memo's read with the file taken to be fileSize bytes long.
    std::optional<QByteArray> readWithin(quint32 block, qint64 fileSize) const;
    // The memo at offset from the bytes kept, read ahead first when that may
    // serve; nullopt when they do not hold its header or text.
    std::optional<QByteArray> readKept(qint64 offset, qint64 limit, qint64 fileSize) const;
    bool keeps(qint64 offset, qint64 length) const;

    DiskFile m_file;
    std::vector<quint32> m_references; // sorted, unique
    int m_blockSize = 0;
    quint32 m_nextFree = 0;
    mutable qint64 m_size = -1; // as last looked up or written; -1: not yet
    bool m_keepReads = false;
    mutable QByteArray m_kept; // the file's bytes from m_keptAt on
    mutable qint64 m_keptAt = -1;
};

} // namespace xbase
