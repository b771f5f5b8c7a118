/*
 * Makes the file changes in one folder all or nothing, with one transaction per process at a time
 * (s_current). In Durable mode, writes wait in 4096-byte pages per file and reads are patched from
 * them. A checkpoint first journals, synced, the old bytes and sizes those pages replace, and only
 * then writes the pages; a commit empties the journal. In Light mode, write() only keeps in memory
 * the bytes a file held before. beforeNameChange guards renames and creations, rollback replays
 * the undo entries newest first, and recover replays a journal that a killed process left behind.
 */
#include "FileTransaction.h"

#include "ContentHash.h"
#include "DiskFile.h"
#include "FileNames.h"
#include "DiskSync.h"
#include "SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Journal layout: "QKTX0001", then entries, each: kind (1 byte), LE16 name
// length and name (UTF-8, no folder), LE64 offset, LE16 kept-name length and
// kept name, LE32 byte count and bytes, LE64 hash of the entry before it.

namespace xbase {

// The one running transaction: begin refuses a second one, and commit and rollback clear it.
std::unique_ptr<FileTransaction> FileTransaction::s_current;
// Clean folders whose journal could not be put back. begin refuses them, and recover leaves them
// for the next start.
QSet<QString> FileTransaction::s_stranded;
// A committed, emptied journal kept open together with its folder. The next record() in that
// folder takes it over instead of creating a new one.
FileTransaction::EmptyJournal FileTransaction::s_empty;

namespace {

// recover reads no entries from a journal that does not start with this mark, but still removes
// the journal.
const QByteArray TxJournalMark = "QKTX0001";
// Unit of the buffered durable writes: a write at offset 5000 of 200 bytes lands in page 1, which
// covers 4096..8191.
constexpr qint64 TxPageSize = 4096;
// Prefix of the transaction's own files (kept copies). isOwnFile and removeLeftovers go by it.
const QString TxOwnPrefix = QStringLiteral(".quiek-tx.");



// Accepts only a name within the folder: not empty, no slash, not "." or "..".
bool txPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

// A failed fstat reads as size 0.
qint64 txFileSize(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? qint64(info.st_size) : 0;
}

// The bytes and the size; a file's times may follow later.
Result<void> txSyncDescriptor(int fd, const QString &path)
{
    // When DiskSync is disabled this does nothing and succeeds.
    if (DiskSync::enabled() && ::fdatasync(fd) != 0)
        return SystemFiles::failure(QStringLiteral("Schreibfehler beim Sichern"), path);
    return {};
}

// The result may be shorter than length near the end of the file, because it is cut to what readAt
// returned.
Result<QByteArray> txReadBefore(int fd, qint64 offset, qint64 length, const QString &path)
{
    QByteArray bytes(length, Qt::Uninitialized);
    const auto done = SystemFiles::readAt(fd, offset, bytes.data(), length, path);
    if (!done)
        return done.error();
    bytes.truncate(done.value());
    return bytes;
}

// Keeps only the low `bytes` bytes of value, little-endian.
void txAppendLe(QByteArray &to, quint64 value, int bytes)
{
    char word[8];
    qToLittleEndian<quint64>(value, word);
    to.append(word, bytes);
}

// The trailing hash covers all bytes of this entry from kind through bytes, which recover computes
// again to find the first damaged entry.
template<typename Entry>
QByteArray txEncode(const Entry &entry)
{
    const QByteArray name = entry.name.toUtf8();
    const QByteArray kept = entry.kept.toUtf8();
    QByteArray out;
    out.append(char(entry.kind));
    txAppendLe(out, quint64(name.size()), 2);
    out.append(name);
    txAppendLe(out, quint64(entry.offset), 8);
    txAppendLe(out, quint64(kept.size()), 2);
    out.append(kept);
    txAppendLe(out, quint64(entry.bytes.size()), 4);
    out.append(entry.bytes);
    txAppendLe(out, ContentHash::of(out.constData(), out.size()), 8);
    return out;
}

// The old file stays reachable under kept: a second name for it, or a copy
// where the file system has no hard links.
Result<void> txKeepFile(const QString &path, const QString &kept)
{
    ::unlink(SystemFiles::nativePath(kept).constData());
    // The unlink before it lets a leftover of the same name not make link fail. When the hard link
    // fails, the whole file is read into memory and written as a synced copy.
    if (::link(SystemFiles::nativePath(path).constData(), SystemFiles::nativePath(kept).constData()) == 0)
        return {};
    QFile from(path);
    if (!from.open(QIODevice::ReadOnly))
        return Error::io(QStringLiteral("Datei kann nicht gesichert werden"), path + QStringLiteral(": ") + from.errorString());
    const QByteArray bytes = from.readAll();
    const int fd = ::open(SystemFiles::nativePath(kept).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return SystemFiles::failure(QStringLiteral("Datei kann nicht gesichert werden"), kept);
    auto written = SystemFiles::writeAt(fd, 0, bytes.constData(), bytes.size(), kept);
    if (written)
        written = txSyncDescriptor(fd, kept);
    ::close(fd);
    return written;
}

// A path inside the folder is passed, so that it is the folder's own entries that get synced.
Result<void> txSyncFolder(const QString &folder)
{
    return DiskFile::syncFolderOf(folder + QStringLiteral("/x"));
}

} // namespace

// The folder is stored clean, so it compares equal with the s_stranded and s_empty names.
FileTransaction::FileTransaction(const QString &folder, Mode mode, WrittenOut writtenOut)
    : m_folder(FileNames::cleanFolder(folder)), m_mode(mode), m_writtenOut(std::move(writtenOut))
{
}

// Closes the duplicated descriptors and a journal still held. After a commit, the journal has
// already been handed to s_empty.
FileTransaction::~FileTransaction()
{
    closeDescriptors();
    if (m_journal >= 0)
        ::close(m_journal);
}

bool FileTransaction::isOwnFile(const QString &name) { return name.startsWith(TxOwnPrefix); }

// Refusals in order: a transaction already running, a stranded folder, and in Durable mode a
// journal on disk that is not this process's own empty one. Light mode does not look at the
// journal.
Result<void> FileTransaction::begin(const QString &folder, Mode mode, WrittenOut writtenOut)
{
    if (s_current)
        return Error::io(QStringLiteral("Eine Änderung läuft schon"), folder);
    std::unique_ptr<FileTransaction> made(new FileTransaction(folder, mode, std::move(writtenOut)));
    const QString journal = made->m_folder + QLatin1Char('/') + journalName();
    if (s_stranded.contains(made->m_folder))
        return Error::io(QStringLiteral("Änderung kann nicht zurückgenommen werden"), journal);
    if (mode == Mode::Durable && !made->ownsEmptyJournal() && SystemFiles::exists(journal)) {
        // Only a failed take-back leaves one while the folder is open: the next open puts it back.
        s_stranded.insert(made->m_folder);
        return Error::io(QStringLiteral("Unvollständige Änderung im Ordner"), journal);
    }
    s_current = std::move(made);
    return {};
}

// Durable writes fill m_touched and Light keeps fill m_kept. The union removes duplicates; the
// list order is unspecified.
QStringList FileTransaction::touchedNames() const
{
    QSet<QString> names = m_touched;
    for (const Kept &kept : m_kept)
        names.insert(kept.name);
    return QStringList(names.cbegin(), names.cend());
}

// Gives up the reusable empty journal when it belongs to one of the folders.
void FileTransaction::releaseJournal(const QSet<QString> &folders)
{
    if (folders.contains(s_empty.folder))
        dropEmptyJournal();
}

// Closes and unlinks the empty journal; a failed unlink is ignored.
void FileTransaction::dropEmptyJournal()
{
    if (s_empty.fd < 0)
        return;
    ::close(std::exchange(s_empty.fd, -1));
    ::unlink(SystemFiles::nativePath(s_empty.folder + QLatin1Char('/') + journalName()).constData()); // an empty one may stay
}

// The isEmpty check skips cleanFolder in the usual case, where nothing is stranded.
bool FileTransaction::stranded(const QString &folder)
{
    return !s_stranded.isEmpty() && s_stranded.contains(FileNames::cleanFolder(folder));
}

void FileTransaction::releaseStranded(const QString &folder)
{
    if (!s_stranded.isEmpty())
        s_stranded.remove(FileNames::cleanFolder(folder));
}

void FileTransaction::strand(const QString &folder)
{
    s_stranded.insert(FileNames::cleanFolder(folder));
}

// Without a transaction this succeeds. When finish fails, `failed` sees the transaction before it
// is rolled back, so its touched names can still be read. If the rollback fails too, the error
// carries the rollback's text and both details. Either way s_current is empty afterwards.
Result<void> FileTransaction::commit(const std::function<void(const FileTransaction &)> &failed)
{
    if (!s_current)
        return {};
    if (auto finished = s_current->finish(); !finished) {
        if (failed)
            failed(*s_current);
        if (auto undone = rollback(); !undone)
            return Error::io(undone.error().text, finished.error().detail + QStringLiteral("; ") + undone.error().detail);
        return finished;
    }
    s_current.reset();
    return {};
}

// s_current is moved out first, so it is empty whatever putBack returns. A failed putBack strands
// the folder only when a Durable journal is still on disk.
Result<void> FileTransaction::rollback()
{
    if (!s_current)
        return {};
    std::unique_ptr<FileTransaction> running = std::move(s_current);
    running->m_pending.clear(); // waiting pages never reach a file
    running->m_pendingOrder.clear();
    auto done = running->putBack();
    if (!done)
        running->strandIfJournalLeft();
    return done;
}

void FileTransaction::strandIfJournalLeft()
{
    if (m_mode == Mode::Durable && SystemFiles::exists(m_folder + QLatin1Char('/') + journalName()))
        s_stranded.insert(m_folder);
}

// The first call for a file duplicates its descriptor and takes the current size as both physical
// and logical size. m_pendingOrder keeps the order of first touch, which checkpoint follows.
// Returns null when the duplicate fails.
FileTransaction::Pending *FileTransaction::pendingFor(const DiskFile &file)
{
    const FileKey key = file.key();
    auto found = m_pending.find(key);
    if (found != m_pending.end())
        return &found.value();
    Pending pending;
    pending.name = FileNames::plainName(file.path());
    pending.fd = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
    if (pending.fd < 0)
        return nullptr;
    pending.physical = txFileSize(pending.fd);
    pending.logical = pending.physical;
    m_pendingOrder.append(key);
    return &m_pending.insert(key, std::move(pending)).value();
}

// Light hands everything to keepBefore. Durable copies data into pages only, and no file changes.
// For offset 4000 and length 200, page 0 takes bytes 4000..4095 from data[0..95] and page 1 takes
// 4096..4199 from data[96..199]; logical grows to 4200 if it was smaller.
Result<void> FileTransaction::write(const DiskFile &file, qint64 offset, const char *data, qint64 length,
                                    const QByteArray *before)
{
    if (m_mode == Mode::Light)
        return keepBefore(file, offset, length, before);
    m_touched.insert(FileNames::plainName(file.path()));
    Pending *pending = pendingFor(file);
    if (!pending)
        return SystemFiles::failure(QStringLiteral("Schreibfehler"), file.path());
    for (qint64 page = offset / TxPageSize; page * TxPageSize < offset + length; ++page) {
        auto [at, made] = pending->pages.try_emplace(page);
        QByteArray &bytes = at->second;
        const qint64 start = page * TxPageSize;
        if (made) {
            bytes = QByteArray(TxPageSize, '\0');
            // A new page is read from disk only below the physical size and below a pending cut;
            // the rest stays zero, so bytes behind a truncate never come back.
            qint64 readable = std::min(start + TxPageSize, pending->physical);
            if (pending->zeroFrom >= 0)
                readable = std::min(readable, pending->zeroFrom);
            if (readable > start) {
                if (auto read = SystemFiles::readAt(pending->fd, start, bytes.data(), readable - start, file.path()); !read)
                    return read.error();
            }
        }
        const qint64 from = std::max(offset, start);
        const qint64 to = std::min(offset + length, start + TxPageSize);
        std::memcpy(bytes.data() + (from - start), data + (from - offset), size_t(to - from));
    }
    pending->logical = std::max(pending->logical, offset + length);
    return {};
}

// Light keeps everything from size to the old end; keepBefore clips the huge length to the size at
// begin. Durable lowers zeroFrom to the smallest cut, drops pages wholly past size and zeroes the
// tail of the page holding it. For size 5000, pages from 2 on go and page 1 is zeroed from byte
// 904.
Result<void> FileTransaction::truncate(const DiskFile &file, qint64 size)
{
    if (m_mode == Mode::Light) // only the bytes the file held at begin are put back; the rest goes with its size
        return keepBefore(file, size, std::numeric_limits<qint64>::max() - size);
    m_touched.insert(FileNames::plainName(file.path()));
    Pending *pending = pendingFor(file);
    if (!pending)
        return SystemFiles::failure(QStringLiteral("Schreibfehler"), file.path());
    pending->logical = size;
    pending->zeroFrom = pending->zeroFrom < 0 ? size : std::min(pending->zeroFrom, size);
    pending->pages.erase(pending->pages.lower_bound((size + TxPageSize - 1) / TxPageSize), pending->pages.end());
    if (auto last = pending->pages.find(size / TxPageSize); last != pending->pages.end())
        std::memset(last->second.data() + size % TxPageSize, 0, size_t(TxPageSize - size % TxPageSize));
    return {};
}

// Returns 0 for a file with no pending entry.
qint64 FileTransaction::size(const FileKey &key) const
{
    const auto found = m_pending.constFind(key);
    return found == m_pending.constEnd() ? 0 : found->logical;
}

// Precondition: the key is pending, because find is dereferenced unchecked. `to` holds
// physicalDone bytes read from disk. Bytes past that, or past a pending cut, become zero, and then
// the pages are laid over them. Example: offset 4000, length 200, physicalDone 200, zeroFrom 4100
// → to[100..199] zeroed, then page 0 supplies 4000..4095 and page 1 supplies 4096..4199 where they
// exist.
void FileTransaction::patchRead(const FileKey &key, qint64 offset, char *to, qint64 length, qint64 physicalDone) const
{
    const Pending &pending = *m_pending.constFind(key);
    qint64 zeroFrom = physicalDone;
    if (pending.zeroFrom >= 0)
        zeroFrom = std::min(zeroFrom, std::max<qint64>(0, pending.zeroFrom - offset));
    if (zeroFrom < length)
        std::memset(to + zeroFrom, 0, size_t(length - zeroFrom));
    for (auto at = pending.pages.lower_bound(offset / TxPageSize); at != pending.pages.end(); ++at) {
        const qint64 start = at->first * TxPageSize;
        if (start >= offset + length)
            break;
        const qint64 from = std::max(offset, start);
        const qint64 end = std::min(offset + length, start + TxPageSize);
        std::memcpy(to + (from - offset), at->second.constData() + (from - start), size_t(end - from));
    }
}

// Light: the bytes a write is about to overwrite, and the size the file had.
// Only what the file held at begin is kept, each byte once: putting back the
// size cuts what grew, and the first bytes kept are the ones to put back.
Result<void> FileTransaction::keepBefore(const DiskFile &file, qint64 offset, qint64 length, const QByteArray *before)
{
    auto found = m_kept.find(file.key());
    if (found == m_kept.end()) {
        // The first touch of a file records its size at begin as a Size entry. A file made in this
        // transaction keeps nothing, since the rollback removes it.
        if (m_undo.isEmpty())
            m_undo.reserve(32); // a row's writes: a few files, a few ranges each
        Kept kept;
        kept.name = FileNames::plainName(file.path());
        kept.made = m_created.contains(kept.name);
        if (!kept.made) {
            kept.sizeAtBegin = txFileSize(file.descriptor());
            m_undo.append({Undo::Size, kept.name, kept.sizeAtBegin, {}, {}, -1});
        }
        found = m_kept.insert(file.key(), std::move(kept));
    }
    Kept &kept = found.value();
    if (kept.made)
        return {};
    // end is clipped to the size at begin, and the comparison never forms offset + length when it
    // could pass that size. sizeAtBegin 1000, offset 900, length 500 → end 1000; offset 1200 →
    // nothing is kept.
    const qint64 end = offset >= kept.sizeAtBegin || length > kept.sizeAtBegin - offset ? kept.sizeAtBegin : offset + length;
    auto &saved = kept.saved;
    // saved holds sorted, disjoint ranges. With {[0,100),[300,400)} and a write of 50..450, the
    // loop skips 50..100, keeps 100..300, skips 300..400, and keeps 400..450.
    for (qint64 from = offset; from < end;) {
        // The first kept range that ends after from: either it covers from, or the gap before it is new.
        auto next = std::upper_bound(saved.begin(), saved.end(), from,
                                     [](qint64 at, const std::pair<qint64, qint64> &range) { return at < range.second; });
        if (next != saved.end() && next->first <= from) {
            from = next->second;
            continue;
        }
        const qint64 to = next == saved.end() ? end : std::min(end, next->first);
        QByteArray bytes;
        // before holds the old bytes of [offset, offset + length). It is taken whole when the gap
        // is exactly that range, and sliced otherwise; only without it is the disk read.
        if (before && from == offset && to - from == before->size()) {
            bytes = *before; // shared, not copied
        } else if (before) {
            bytes = before->mid(from - offset, to - from);
        } else {
            auto read = txReadBefore(file.descriptor(), from, to - from, file.path());
            if (!read)
                return read.error();
            bytes = std::move(read.value());
        }
        // Light entries live only in memory, and nothing is journaled.
        m_undo.append({Undo::Bytes, kept.name, from, std::move(bytes), {}, -1});
        saved.insert(next, {from, to});
        from = to;
    }
    return {};
}

// Durable writes the waiting pages first, so they reach the files under their current names. A
// name made in this transaction needs nothing more. A missing file gets a Created entry, which
// putBack unlinks. An existing file is kept under the own prefix with the process id and a
// counter, and a Kept entry renames it back. The copy exists before its entry does: after a kill
// between the two, removeLeftovers deletes it.
Result<void> FileTransaction::beforeNameChange(const QString &path)
{
    if (m_mode == Mode::Durable) {
        if (auto written = checkpoint(); !written)
            return written;
    }
    const QString name = FileNames::plainName(path);
    m_touched.insert(name);
    if (m_created.contains(name))
        return {};
    if (!SystemFiles::exists(path)) {
        // Marked as made only once recorded: a name marked is never recorded again.
        if (auto recorded = record({{Undo::Created, name, 0, {}, {}, -1}}); !recorded)
            return recorded;
        m_created.insert(name);
        return {};
    }
    const QString kept = TxOwnPrefix + QString::number(::getpid()) + QLatin1Char('.')
        + QString::number(m_keptNames.size() + 1) + QStringLiteral(".kept");
    if (auto saved = txKeepFile(path, m_folder + QLatin1Char('/') + kept); !saved)
        return saved;
    m_keptNames.append(kept);
    return record({{Undo::Kept, name, 0, {}, kept, -1}});
}

// The entries reach the journal (durable), synced, before anything they protect changes.
Result<void> FileTransaction::record(QList<Undo> entries)
{
    if (entries.isEmpty())
        return {};
    if (m_mode == Mode::Durable) {
        const QString path = m_folder + QLatin1Char('/') + journalName();
        bool made = false;
        // The own empty journal is taken over, or else one is created exclusively. The mark starts
        // it while its size is 0, and each entry's journalOffset is its start, where putBack cuts.
        if (m_journal < 0 && ownsEmptyJournal()) {
            m_journal = std::exchange(s_empty.fd, -1);
        } else if (m_journal < 0) {
            dropEmptyJournal(); // another folder's
            // Never over another journal: what it holds is still owed to the files.
            m_journal = ::open(SystemFiles::nativePath(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (m_journal < 0)
                return SystemFiles::failure(QStringLiteral("Journal kann nicht angelegt werden"), path);
            made = true;
        }
        QByteArray bytes = m_journalSize == 0 ? TxJournalMark : QByteArray();
        for (Undo &entry : entries) {
            entry.journalOffset = m_journalSize + bytes.size();
            bytes.append(txEncode(entry));
        }
        // A failure injected for the journal's path ends the record before any byte is written.
        if (auto failed = DiskFile::injectedFailure(path); !failed)
            return failed;
        if (auto written = SystemFiles::writeAt(m_journal, m_journalSize, bytes.constData(), bytes.size(), path); !written)
            return written;
        m_journalSize += bytes.size();
        if (auto synced = txSyncDescriptor(m_journal, path); !synced)
            return synced;
        // The journal's name must outlast a power cut before any file changes.
        if (made) {
            if (auto synced = txSyncFolder(m_folder); !synced)
                return synced;
        }
    }
    m_undo.append(entries);
    return {};
}

// Durable: what the waiting pages overwrite goes to the journal, then the pages to their files.
Result<void> FileTransaction::checkpoint()
{
    QList<Undo> entries;
    QList<FileKey> changed;
    // Files with no waiting page, no cut and no change in size are skipped. Files made in this
    // transaction are written but get no undo entries.
    for (const FileKey &key : std::as_const(m_pendingOrder)) {
        Pending &p = m_pending[key];
        if (p.pages.empty() && p.zeroFrom < 0 && p.logical == p.physical)
            continue;
        changed.append(key);
        if (m_created.contains(p.name))
            continue;
        const QString path = m_folder + QLatin1Char('/') + p.name;
        // The Size entry is recorded only once per file, before its first write-out, so it holds
        // the size before the transaction.
        if (!m_sized.contains(key)) {
            m_sized.insert(key);
            entries.append({Undo::Size, p.name, p.physical, {}, {}, -1});
        }
        // A pending cut below the physical size saves the cut tail whole. Pages then save old
        // bytes only below that point, because the rest is already saved or did not exist.
        const qint64 keptEnd = p.zeroFrom >= 0 ? std::min(p.zeroFrom, p.physical) : p.physical;
        if (keptEnd < p.physical) {
            auto before = txReadBefore(p.fd, keptEnd, p.physical - keptEnd, path);
            if (!before)
                return before.error();
            entries.append({Undo::Bytes, p.name, keptEnd, std::move(before.value()), {}, -1});
        }
        for (const auto &[page, bytes] : p.pages) {
            const qint64 start = page * TxPageSize;
            const qint64 end = std::min(start + TxPageSize, keptEnd);
            if (end <= start)
                continue;
            auto before = txReadBefore(p.fd, start, end - start, path);
            if (!before)
                return before.error();
            entries.append({Undo::Bytes, p.name, start, std::move(before.value()), {}, -1});
        }
    }
    if (changed.isEmpty())
        return {};
    // Later checkpoints may journal the same bytes again. putBack runs newest first, so the oldest
    // image is written last and wins.
    if (auto recorded = record(std::move(entries)); !recorded)
        return recorded;
    QSet<FileKey> written;
    for (const FileKey &key : std::as_const(changed)) {
        Pending &p = m_pending[key];
        const QString path = m_folder + QLatin1Char('/') + p.name;
        if (auto failed = DiskFile::injectedFailure(path); !failed)
            return failed;
        // Cut first, then write the pages clipped to logical, then set the size to logical. The
        // last step also grows a file that a truncate lengthened past its pages.
        if (p.zeroFrom >= 0 && p.zeroFrom < p.physical && ::ftruncate(p.fd, p.zeroFrom) != 0)
            return SystemFiles::failure(QStringLiteral("Schreibfehler"), path);
        for (const auto &[page, bytes] : p.pages) {
            const qint64 start = page * TxPageSize;
            const qint64 end = std::min(start + TxPageSize, p.logical);
            if (end <= start)
                continue;
            if (auto done = SystemFiles::writeAt(p.fd, start, bytes.constData(), end - start, path); !done)
                return done;
        }
        if (txFileSize(p.fd) != p.logical && ::ftruncate(p.fd, p.logical) != 0)
            return SystemFiles::failure(QStringLiteral("Schreibfehler"), path);
        // The pending state now matches the file. m_writtenOutKeys marks the file for the sync in
        // finish, and m_writtenOut is told which files this checkpoint wrote.
        p.pages.clear();
        p.physical = p.logical;
        p.zeroFrom = -1;
        written.insert(key);
        m_writtenOutKeys.insert(key);
    }
    if (m_writtenOut)
        m_writtenOut(written);
    return {};
}

Result<void> FileTransaction::finish()
{
    // Durable: write the last pages, sync every file written during the transaction, and only then
    // empty and sync the journal. Light writes nothing here, and its undo entries go with the
    // object.
    if (m_mode == Mode::Durable) {
        if (auto written = checkpoint(); !written)
            return written;
        for (const FileKey &key : std::as_const(m_writtenOutKeys)) {
            const Pending &p = m_pending[key];
            if (auto synced = txSyncDescriptor(p.fd, m_folder + QLatin1Char('/') + p.name); !synced)
                return synced;
        }
        if (m_journal >= 0) {
            // The commit point: an empty journal puts nothing back. It stays for the next transaction.
            const QString path = m_folder + QLatin1Char('/') + journalName();
            if (::ftruncate(m_journal, 0) != 0)
                return SystemFiles::failure(QStringLiteral("Journal kann nicht geleert werden"), path);
            if (auto synced = txSyncDescriptor(m_journal, path); !synced)
                return synced;
            s_empty = {m_folder, std::exchange(m_journal, -1)};
            m_journalSize = 0;
        }
    }
    closeDescriptors();
    removeKept();
    return {};
}

// Clearing m_pending as well means a later putBack or the destructor does not close these
// descriptors again.
void FileTransaction::closeDescriptors()
{
    for (const Pending &p : std::as_const(m_pending)) {
        if (p.fd >= 0)
            ::close(p.fd);
    }
    m_pending.clear();
    m_pendingOrder.clear();
}

void FileTransaction::removeKept()
{
    for (const QString &kept : std::as_const(m_keptNames))
        ::unlink(SystemFiles::nativePath(m_folder + QLatin1Char('/') + kept).constData());
    m_keptNames.clear();
}

// Newest first. After a kept file is renamed back, the journal is cut before
// its entry: a repeat after a kill starts from what is still to be put back.
Result<void> FileTransaction::putBack()
{
    // Bytes entries write the old bytes back and Size entries cut to the old size, each synced. A
    // file that is gone is skipped.
    closeDescriptors();
    QSet<QString> restored;
    const QString journal = m_folder + QLatin1Char('/') + journalName();
    for (qsizetype i = m_undo.size() - 1; i >= 0; --i) {
        const Undo &entry = m_undo[i];
        const QString path = m_folder + QLatin1Char('/') + entry.name;
        switch (entry.kind) {
        case Undo::Bytes:
        case Undo::Size: {
            if (auto failed = DiskFile::injectedFailure(path, "putback"); !failed)
                return failed;
            const int fd = ::open(SystemFiles::nativePath(path).constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0) {
                if (errno == ENOENT || errno == ENOTDIR)
                    break; // made in this transaction and already gone, or no longer reachable here
                return SystemFiles::failure(QStringLiteral("Änderung kann nicht zurückgenommen werden"), path);
            }
            Result<void> done = entry.kind == Undo::Bytes
                ? SystemFiles::writeAt(fd, entry.offset, entry.bytes.constData(), entry.bytes.size(), path)
                : (::ftruncate(fd, entry.offset) == 0 ? Result<void>()
                                                      : SystemFiles::failure(QStringLiteral("Schreibfehler"), path));
            if (done)
                done = txSyncDescriptor(fd, path);
            ::close(fd);
            if (!done)
                return done;
            break;
        }
        // Removing a file that is already gone counts as done.
        case Undo::Created:
            if (auto failed = DiskFile::injectedFailure(path, "putback"); !failed)
                return failed;
            if (::unlink(SystemFiles::nativePath(path).constData()) != 0 && errno != ENOENT && errno != ENOTDIR)
                return SystemFiles::failure(QStringLiteral("Änderung kann nicht zurückgenommen werden"), path);
            break;
        // The kept copy may be missing when a repeat after a kill already renamed it back. The
        // folder is synced before the journal is cut, so the cut never outlasts the rename.
        case Undo::Kept: {
            const QString kept = m_folder + QLatin1Char('/') + entry.kept;
            if (auto failed = DiskFile::injectedFailure(path, "putback"); !failed)
                return failed;
            if (SystemFiles::exists(kept) && ::rename(SystemFiles::nativePath(kept).constData(), SystemFiles::nativePath(path).constData()) != 0)
                return SystemFiles::failure(QStringLiteral("Änderung kann nicht zurückgenommen werden"), path);
            if (auto synced = txSyncFolder(m_folder); !synced)
                return synced;
            if (m_journal >= 0 && entry.journalOffset >= 0) {
                if (::ftruncate(m_journal, entry.journalOffset) != 0)
                    return SystemFiles::failure(QStringLiteral("Schreibfehler"), journal);
                if (auto synced = txSyncDescriptor(m_journal, journal); !synced)
                    return synced;
            }
            break;
        }
        }
        restored.insert(entry.name);
    }
    m_undo.clear();
    // With every entry put back, the journal is closed and unlinked. The folder sync result is
    // ignored, and then the kept copies are deleted.
    if (m_journal >= 0) {
        if (auto failed = DiskFile::injectedFailure(journal, "putback"); !failed)
            return failed;
        ::close(std::exchange(m_journal, -1));
        if (::unlink(SystemFiles::nativePath(journal).constData()) != 0 && errno != ENOENT)
            return SystemFiles::failure(QStringLiteral("Journal kann nicht entfernt werden"), journal);
        (void)txSyncFolder(m_folder);
    }
    removeKept();
    return {};
}

// Skips the folder of the running transaction, a stranded folder, and this process's own empty
// journal. A missing journal is success; any other open error is reported.
Result<void> FileTransaction::recover(const QString &folder)
{
    const QString clean = FileNames::cleanFolder(folder);
    if (s_current && s_current->m_folder == clean)
        return {};
    // Tables still open over the files would not see them put back: the next start does it.
    if (s_stranded.contains(clean))
        return {};
    if (s_empty.fd >= 0 && s_empty.folder == clean)
        return {}; // this process's own empty journal

    const QString path = clean + QLatin1Char('/') + journalName();
    const int fd = ::open(SystemFiles::nativePath(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Result<void>() : SystemFiles::failure(QStringLiteral("Journal nicht lesbar"), path);
    FileTransaction again(clean, Mode::Durable, {});
    again.m_journal = fd;
    const qint64 size = txFileSize(fd);
    QByteArray bytes(size, Qt::Uninitialized);
    if (auto read = SystemFiles::readAt(fd, 0, bytes.data(), size, path); !read)
        return read.error();
    const char *p = bytes.constData();
    // Example of the checks: need(3) for kind and name length; need(nameLength + 10) for the name,
    // offset and kept length; need(keptLength + 4); need(count + 8) for the bytes and the hash.
    qint64 at = bytes.startsWith(TxJournalMark) ? TxJournalMark.size() : size;
    // Entries up to the first one cut short or damaged: nothing after it was ever written.
    while (at < size) {
        const qint64 begin = at;
        auto need = [&](qint64 n) { return at + n <= size; };
        if (!need(3))
            break;
        Undo entry;
        entry.kind = Undo::Kind(quint8(p[at]));
        const qint64 nameLength = qFromLittleEndian<quint16>(p + at + 1);
        at += 3;
        if (!need(nameLength + 10))
            break;
        entry.name = QString::fromUtf8(p + at, nameLength);
        at += nameLength;
        entry.offset = qint64(qFromLittleEndian<quint64>(p + at));
        const qint64 keptLength = qFromLittleEndian<quint16>(p + at + 8);
        at += 10;
        if (!need(keptLength + 4))
            break;
        entry.kept = QString::fromUtf8(p + at, keptLength);
        at += keptLength;
        const qint64 count = qFromLittleEndian<quint32>(p + at);
        at += 4;
        if (!need(count + 8))
            break;
        entry.bytes = QByteArray(p + at, count);
        at += count;
        if (qFromLittleEndian<quint64>(p + at) != ContentHash::of(p + begin, at - begin))
            break;
        at += 8;
        // An entry must name a plain file that is not the transaction's own, have an offset of 0
        // or more, and have a kind from Bytes to Kept. A Kept entry must point to an own file.
        const bool sound = txPlainName(entry.name) && !isOwnFile(entry.name) && entry.offset >= 0
            && entry.kind >= Undo::Bytes && entry.kind <= Undo::Kept
            && (entry.kind != Undo::Kept || (txPlainName(entry.kept) && isOwnFile(entry.kept)));
        if (!sound)
            break;
        entry.journalOffset = begin;
        again.m_undo.append(entry);
    }
    // Every entry read is put back newest first, and the journal is removed. Leftovers go only
    // once that succeeds.
    if (auto done = again.putBack(); !done)
        return done;
    removeLeftovers(clean);
    return {};
}

// Deletes every file with the own prefix, hidden and system ones included. It does nothing while a
// transaction runs in the folder or while a journal is still there, because the kept files may
// still be needed.
void FileTransaction::removeLeftovers(const QString &folder)
{
    if (s_current && s_current->m_folder == FileNames::cleanFolder(folder))
        return; // its kept files are the running transaction's
    const QDir dir(folder);
    if (dir.exists(journalName()))
        return; // its kept files are still needed
    for (const QString &name : dir.entryList({TxOwnPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
}

} // namespace xbase
