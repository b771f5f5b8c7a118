/*
 * Writes the current record and the header in place in the table file, and syncs the table and
 * memo files. writePending writes a dirty record and then a modified header; flush also writes the
 * index unless the registry holds index writes, and ends with syncFiles. rememberRecordOnDisk
 * keeps the bytes of a clean current record, and writeHeader the last header written; each is
 * passed to DiskFile::write with the new bytes, and forgetOnDisk drops both. m_unsynced is set by
 * each write and cleared only by a sync that succeeds.
 */
#include "TableImpl.h"

#include "Clock.h"
#include "TableRegistry.h"

// The pending record and the header written through to the table file, and
// the files synced.

namespace xbase {

Result<void> TableImpl::writeRecord(int recno)
{
    // With a header length of 322 and a record length of 50, record 3 starts at 322 + 2 × 50 =
    // 422.
    const qint64 offset = m_header.headerLength() + qint64(recno - 1) * m_header.recordLength();
    if (auto refused = mayWrite(); !refused)
        return refused;
    m_modified = true;
    m_unsynced = true;
    m_stampCurrent = false;
    recordWritten(recno);
    const QByteArray record = QByteArray::fromRawData(std::as_const(m_records).record(recno), m_header.recordLength());
    // The saved bytes are passed only when they belong to this same record.
    auto written = recno == m_recordOnDiskNo ? m_file.write(offset, record, m_recordOnDisk) : m_file.write(offset, record);
    noteOwnWrite();
    if (written && recno == m_recordOnDiskNo)
        m_recordOnDiskNo = 0; // a partly written record keeps what was there
    return written;
}

void TableImpl::rememberRecordOnDisk()
{
    // Only a clean, positioned record is saved, since a dirty one no longer matches the disk.
    if (m_dirty || m_recno <= 0)
        return;
    m_recordOnDisk = QByteArray(std::as_const(m_records).record(m_recno), m_header.recordLength());
    m_recordOnDiskNo = m_recno;
}

void TableImpl::forgetOnDisk()
{
    m_recordOnDiskNo = 0;
    m_recordOnDisk.clear();
    m_headOnDisk.clear();
}

Result<void> TableImpl::writeHeader()
{
    if (auto refused = mayWrite(); !refused)
        return refused;
    // A null date is passed when the records are unchanged.
    const QDate updated = m_modified ? Clock::today() : QDate();
    m_unsynced = true;
    m_stampCurrent = false;
    m_truncated = false;
    const QByteArray head = m_header.fixedBytes(quint32(m_records.count()), updated, m_indexFlag);
    auto written = m_file.write(0, head, m_headOnDisk);
    noteOwnWrite();
    m_headOnDisk = written ? head : QByteArray(); // a failed write may have left part of it
    return written;
}

Result<void> TableImpl::writePending()
{
    // The record goes before the header; each flag is cleared only after its write succeeds, so a
    // failed write is tried again on the next call.
    if (m_dirty) {
        if (auto written = writeRecord(m_recno); !written)
            return written.error();
        m_dirty = false;
    }
    if (m_modified) {
        if (auto written = writeHeader(); !written)
            return written.error();
        m_modified = false;
    }
    return {};
}

Result<void> TableImpl::flush(bool withIndex)
{
    if (!m_open)
        return Error::io(QStringLiteral("Tabelle nicht offen"), m_path);
    if (auto written = writePending(); !written)
        return written.error();
    // A held index file waits for the holding's end or the close.
    if (withIndex && !(m_indexHeld && m_registry && m_registry->holdsIndexWrites())) {
        if (auto written = writeIndex(); !written)
            return written.error();
    }
    return syncFiles();
}

Result<void> TableImpl::syncFiles()
{
    // Nothing was written since the last sync, so neither file is synced.
    if (!m_unsynced)
        return {};
    if (auto synced = m_file.sync(); !synced)
        return synced.error();
    if (m_memo) {
        if (auto synced = m_memo->sync(); !synced)
            return synced.error();
    }
    m_unsynced = false;
    return {};
}

} // namespace xbase
