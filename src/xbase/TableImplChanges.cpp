#include "TableImpl.h"

#include <chrono>

// Changes by other programs: the file as last seen is compared with the file
// as it is now, and a table changed outside refuses every write.

namespace xbase {

Error TableImpl::changedOutsideError(const QString &path)
{
    return Error::io(QStringLiteral("Die Tabelle wurde von einem anderen Programm geändert"), path);
}

bool TableImpl::changedOutside(bool now)
{
    if (!m_open)
        return false;
    if (m_fillFailed)
        return true;
    const qint64 time = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    if (!now && time - m_checkedAt < 10'000'000)
        return false;
    m_checkedAt = time;
    const DiskFile::Identity current = m_file.identity();
    // A name that leads nowhere (the folder moved away) is no other file: nothing
    // else could be read, and writes reach no other program's file.
    const bool otherFileNamed = current.namedInode != 0
        && (current.namedDevice != current.device || current.namedInode != current.inode);
    return otherFileNamed || current.size != m_seen.size || current.modifiedNs != m_seen.modifiedNs;
}

Result<void> TableImpl::mayWrite()
{
    if (changedOutside(true))
        return changedOutsideError(m_path);
    return {};
}

bool TableImpl::unchangedSinceOpen()
{
    return m_open && m_ownWrites == m_writesAtOpen && !m_dirty && !m_appending && !m_modified
        && !changedOutside(true);
}

// Only size and time are compared with what is seen later; the name is looked at then.
void TableImpl::noteOwnWrite()
{
    ++m_ownWrites;
    m_seen = m_file.identity(false);
}

void TableImpl::noteWrittenOut(const QSet<FileKey> &files)
{
    if (m_open && files.contains(m_file.key()))
        m_seen = m_file.identity(false);
}

void TableImpl::abandon(const Error &why)
{
    m_lastError = why.text + QStringLiteral(": ") + why.detail;
    m_open = false;
    m_dirty = false;
    m_appending = false;
    m_recno = 0;
    m_file.close();
    if (m_memo)
        m_memo->close();
}

// Every later change fails with why, before anything reaches a file.
void TableImpl::refuseChanges(const Error &why)
{
    m_refusal = why;
    m_readOnly = true;
    m_file.refuseChanges(why);
    if (m_memo)
        m_memo->refuseChanges(why);
}

} // namespace xbase
