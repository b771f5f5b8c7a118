/*
 * Rewrites the table file whole for pack, memo compaction and reindex, then reopens the files so
 * the handles match what is now on disk. pack gathers the records not marked deleted and passes
 * them to replaceRecords, which syncs, replaces the file, resets the records in memory, rebuilds
 * the tags, reopens and writes the index. memoCompress copies each memo still referred to into a
 * new memo file, rewrites the references in a copy of the records, and replaces both files
 * together through an intent file. reindex only rebuilds the tags, writes the index and syncs. All
 * three call leaveRecord before they read the records.
 */
#include "TableImpl.h"

#include "Clock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

// Pack, memo compaction and reindex: the files replaced whole and reopened.

namespace xbase {

// Called once a file has been replaced. forgetOnDisk drops the saved record and header bytes
// because they describe the old file. If the memo file then fails to open, the table file stays
// newly opened and the error is returned.
Result<void> TableImpl::reopenFiles()
{
    auto file = DiskFile::openExisting(m_path);
    if (!file)
        return file.error();
    m_file = std::move(file.value());
    forgetOnDisk();
    if (m_memo) {
        auto memo = MemoFile::open(m_memoPath);
        if (!memo)
            return memo.error();
        m_memo.emplace(std::move(memo.value()));
        m_memo->keepReads(m_keepMemoReads);
        tellMemoReferences();
    }
    noteOwnWrite();
    return {};
}

QByteArray TableImpl::fileBytes(const QByteArray &records, int count) const
{
    // The header carries count, so count must equal the number of records in records; the trailing
    // 0x1A is the dBASE end-of-file byte.
    QByteArray bytes = m_header.bytes(quint32(count), Clock::today(), m_indexFlag);
    bytes.append(records);
    bytes.append('\x1A');
    return bytes;
}

// The new file replaces the old one whole; on any failure the old file and
// the records in memory stay as they were.
Result<void> TableImpl::replaceRecords(QByteArray records, int count)
{
    // A refusal returns before anything on disk or in memory is touched.
    if (auto refused = mayWrite(); !refused)
        return refused;
    // The new table refers to memo blocks: they must be on disk before it is.
    if (auto synced = syncFiles(); !synced)
        return synced.error();
    if (auto replaced = DiskFile::replaceWhole(m_path, fileBytes(records, count)); !replaced)
        return replaced.error();
    // Memory changes only after the replacement succeeded, which keeps the old state on failure.
    m_records.reset(m_header.recordLength(), std::move(records), count);
    recordsReplaced();
    m_modified = false;
    rebuildTags();
    // The file on disk is already the new one, so a table that cannot reopen is marked closed.
    if (auto reopened = reopenFiles(); !reopened) {
        m_open = false;
        return reopened.error();
    }
    return writeIndex();
}

Status TableImpl::refuseReadOnly()
{
    // A stored reason for refusing writes takes the place of the generic read-only message.
    if (m_refusal)
        return fail(*m_refusal);
    return fail(Error::io(QStringLiteral("Tabelle schreibgeschützt"), m_path));
}

Status TableImpl::pack()
{
    if (m_open && m_readOnly)
        return refuseReadOnly();
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    QByteArray kept;
    int count = 0;
    for (int recno = 1; recno <= m_records.count(); ++recno) {
        // A '*' in the first byte marks a deleted record: with five records and records 2 and 4
        // deleted, kept holds three records and count is 3.
        if (m_records.record(recno)[0] != '*') {
            kept.append(m_records.record(recno), m_records.recordLength());
            ++count;
        }
    }
    // Record numbers shift after a pack, so the old position is dropped.
    m_recno = 0;
    if (auto replaced = replaceRecords(std::move(kept), count); !replaced)
        return fail(replaced.error());
    // Only a Failed from top turns into failure; any other status becomes Ok.
    return top() == Status::Failed ? Status::Failed : Status::Ok;
}

Status TableImpl::memoCompress()
{
    if (!m_open)
        return fail(QStringLiteral("Tabelle nicht offen"));
    if (!m_memo)
        return Status::Ok;
    if (m_readOnly)
        return refuseReadOnly();
    // An unsound memo file is refused before any block is copied.
    if (!m_memo->isSound())
        return fail(Error::corrupt(QStringLiteral("Memodatei beschädigt"), m_memoPath + QStringLiteral(", Byte 0")));
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    if (auto refused = mayWrite(); !refused)
        return fail(refused.error());

    MemoFile::Builder builder(m_memo->blockSize());
    // The edits go into this copy; m_records stays as it is until both files are replaced.
    QByteArray records = m_records.all().toByteArray();
    for (int recno = 1; recno <= m_records.count(); ++recno) {
        char *record = records.data() + qint64(recno - 1) * m_records.recordLength();
        for (int f = 0; f < fieldCount(); ++f) {
            const DbfField &field = m_header.fields()[f];
            // An empty result means the field holds no memo reference.
            const auto reference = memoReference(record, f);
            if (!reference)
                continue;
            // A reference that leads nowhere is blanked rather than copied.
            const auto data = *reference ? m_memo->read(*reference) : std::nullopt;
            // The new block number is right-justified to the field width: block 12 in a width-10
            // field becomes eight spaces then "12". A zero reference, or a read that fails, leaves
            // the field blank.
            const QByteArray text = data ? QByteArray::number(builder.add(*data)).rightJustified(field.width, ' ')
                                         : QByteArray(field.width, ' ');
            std::copy(text.begin(), text.end(), record + field.offset);
        }
    }
    // The memo file is written first; if the table file then fails, the memo temporary is removed
    // so nothing is left behind.
    const auto memoTemporary = DiskFile::writeTemporary(m_memoPath, builder.finish());
    if (!memoTemporary)
        return fail(memoTemporary.error());
    const auto tableTemporary = DiskFile::writeTemporary(m_path, fileBytes(records, m_records.count()));
    if (!tableTemporary) {
        QFile::remove(memoTemporary.value());
        return fail(tableTemporary.error());
    }
    // Both files or neither, for every reader that comes after (DiskFile).
    const QString intent = intentPath(m_path);
    if (auto replaced = DiskFile::replaceTogether(
            {{memoTemporary.value(), m_memoPath}, {tableTemporary.value(), m_path}}, intent);
        !replaced) {
        if (!QFileInfo::exists(intent))
            return fail(replaced.error()); // nothing was replaced
        // When the intent file exists the replacement has begun; finishing it completes both
        // files, and the method then carries on as if replaceTogether had succeeded.
        if (auto finished = DiskFile::finishReplacement(intent); !finished) {
            m_open = false; // the files are no longer those in memory; the next open finishes
            return fail(replaced.error());
        }
    }
    // The records in memory now match the edited copy that was written out.
    m_records.reset(m_records.recordLength(), records, m_records.count());
    recordsReplaced();
    m_modified = false;
    rebuildTags();
    if (auto reopened = reopenFiles(); !reopened) {
        m_open = false;
        return fail(reopened.error());
    }
    if (auto written = writeIndex(); !written)
        return fail(written.error());
    return Status::Ok;
}

Status TableImpl::reindex()
{
    if (m_open && m_readOnly)
        return refuseReadOnly();
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    rebuildTags();
    // The index is marked dirty only when an index is known and there are tags to write.
    m_indexDirty = m_indexKnown && !m_tags.empty();
    if (auto written = writeIndex(); !written)
        return fail(written.error());
    if (auto synced = syncFiles(); !synced) // a durability point, like close
        return fail(synced.error());
    return Status::Ok;
}

} // namespace xbase
