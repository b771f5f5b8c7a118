/*
 * Wraps a POSIX file descriptor and sends every change through one gate, mayChange. That gate
 * refuses closed or read-only files, files with a stored refusal and folders left stranded by a
 * failed take-back, and it can fail a change on purpose through the global counters. When a
 * FileTransaction covering the file's folder is running, writes, sizes and reads pass through it,
 * and in durable mode the file stays untouched until commit. Whole files are replaced by writing a
 * dot-prefixed .new temporary and renaming it over the target. replaceTogether first records an
 * intent file naming every pair, so finishReplacement can complete an interrupted set on the next
 * open.
 */
#include "DiskFile.h"

#include "DiskSync.h"
#include "FileNames.h"
#include "SystemFiles.h"

#include <QDir>

#include <algorithm>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace xbase {

namespace {

// Counts down to the change that fails; 0 means no failure is armed.
int g_writesUntilFailure = 0;
bool g_failingOn = false; // every write from the counted one on fails, as a disk that stays away
bool g_away = false;      // the counted write came: every one fails now
QString g_failedPath;
std::function<bool()> g_beforeReplace;
std::function<void(const char *)> g_step;
std::function<void(const QString &, qint64)> g_written;

const QByteArray IntentFirstLine = "quiek-replace";
const QByteArray IntentLastLine = "end";

void step(const char *name)
{
    if (g_step)
        g_step(name);
}

using SystemFiles::exists;
using SystemFiles::nativePath;

// A name the intent record may use: a plain file name in the table's folder.
bool plainName(const QString &name)
{
    // Rejecting slashes and dot entries keeps every name from an intent record inside that
    // record's own folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

// Syncs the folder's list of names; a failure names path.
Result<void> syncDirectory(const QString &folder, const QString &path)
{
    if (!DiskSync::enabled())
        return {};
    const int fd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return SystemFiles::failure(QStringLiteral("Ordner nicht lesbar"), path);
    const int syncError = ::fsync(fd) == 0 ? 0 : errno; // close may overwrite errno
    ::close(fd);
    if (syncError != 0)
        return SystemFiles::failure(QStringLiteral("Ordner nicht gesichert"), path, syncError);
    return {};
}

// For example one pair gives three lines: the first line, ".T.DBF.new" and "T.DBF" joined by a
// tab, and the end line, each ended by a newline.
QByteArray intentText(const QList<std::pair<QString, QString>> &temporaryAndTarget)
{
    QByteArray text = IntentFirstLine + '\n';
    for (const auto &[temporary, target] : temporaryAndTarget)
        text += QFile::encodeName(QFileInfo(temporary).fileName()) + '\t'
            + QFile::encodeName(QFileInfo(target).fileName()) + '\n';
    return text + IntentLastLine + '\n';
}

std::optional<QList<std::pair<QString, QString>>> parseIntent(const QByteArray &text, const QString &folder)
{
    QList<QByteArray> lines = text.split('\n');
    // Because the text ends with a newline, split yields an empty last element; a record without
    // it was cut short and is not used.
    if (lines.size() < 3 || lines.first() != IntentFirstLine || !lines.last().isEmpty()
        || lines[lines.size() - 2] != IntentLastLine)
        return std::nullopt;
    QList<std::pair<QString, QString>> pairs;
    for (int i = 1; i < lines.size() - 2; ++i) {
        const QList<QByteArray> names = lines[i].split('\t');
        if (names.size() != 2)
            return std::nullopt;
        const QString temporary = QFile::decodeName(names[0]);
        const QString target = QFile::decodeName(names[1]);
        // Only names shaped like those temporaryFor makes are accepted as sources, so a record can
        // only rename dot-prefixed .new files.
        if (!plainName(temporary) || !plainName(target) || !temporary.startsWith(QLatin1Char('.'))
            || !temporary.endsWith(QLatin1String(".new")))
            return std::nullopt;
        pairs.append({folder + QLatin1Char('/') + temporary, folder + QLatin1Char('/') + target});
    }
    return pairs;
}


FileKey diskKeyOf(int fd)
{
    // A zeroed key results when the descriptor is closed or fstat fails.
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return {};
    return {quint64(info.st_dev), quint64(info.st_ino)};
}

} // namespace

DiskFile::DiskFile(int fd, QString path, bool readOnly)
    : m_fd(fd), m_path(std::move(path)), m_readOnly(readOnly), m_key(diskKeyOf(fd))
{
}

FileTransaction *DiskFile::transaction() const
{
    FileTransaction *running = FileTransaction::current();
    // Temporary files stay outside every transaction; the folder is computed once and then kept in
    // m_folder.
    if (!running || m_temporary)
        return nullptr;
    if (m_folder.isEmpty())
        m_folder = FileNames::folderOf(m_path);
    return running->covers(m_folder) ? running : nullptr;
}

FileTransaction *DiskFile::transactionFor(const QString &path)
{
    FileTransaction *running = FileTransaction::current();
    return running && running->covers(FileNames::folderOf(path)) ? running : nullptr;
}

Result<void> DiskFile::beforeNameChange(const QString &path)
{
    if (FileTransaction *running = transactionFor(path))
        return running->beforeNameChange(path);
    return {};
}

Result<void> DiskFile::remove(const QString &path)
{
    // Removing a file that does not exist counts as success.
    if (!exists(path))
        return {};
    if (auto refused = refusedWhileStranded(path); !refused)
        return refused;
    // A running transaction that covers the folder is told of the name change before unlink runs.
    if (auto kept = beforeNameChange(path); !kept)
        return kept;
    if (::unlink(nativePath(path).constData()) != 0)
        return SystemFiles::failure(QStringLiteral("Datei kann nicht entfernt werden"), path);
    return {};
}

DiskFile::~DiskFile()
{
    close();
}

// The moved-from object is left with fd -1, so its destructor closes nothing.
DiskFile::DiskFile(DiskFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)), m_readOnly(other.m_readOnly),
      m_temporary(other.m_temporary), m_key(other.m_key), m_folder(std::move(other.m_folder)),
      m_native(std::move(other.m_native)), m_refusal(std::move(other.m_refusal))
{
}

DiskFile &DiskFile::operator=(DiskFile &&other) noexcept
{
    if (this != &other) {
        // The descriptor held so far is closed before the other's is taken over.
        close();
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_readOnly = other.m_readOnly;
        m_temporary = other.m_temporary;
        m_key = other.m_key;
        m_folder = std::move(other.m_folder);
        m_native = std::move(other.m_native);
        m_refusal = std::move(other.m_refusal);
    }
    return *this;
}

Result<DiskFile> DiskFile::openExisting(const QString &path)
{
    bool readOnly = false;
    int fd = ::open(nativePath(path).constData(), O_RDWR | O_CLOEXEC);
    // Only permission and read-only-filesystem errors fall back to a read-only open; any other
    // error is reported as it is.
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC);
        readOnly = true;
    }
    if (fd < 0)
        return SystemFiles::failure(QStringLiteral("Datei kann nicht geöffnet werden"), path);
    struct stat info {};
    // Folders, devices and other non-regular files are refused, and their descriptor is closed.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error::io(QStringLiteral("Keine Datei"), path);
    }
    return DiskFile(fd, path, readOnly);
}

qint64 DiskFile::size() const
{
    // While a transaction holds writes for this file, its pending size counts instead of the size
    // on disk.
    if (const FileTransaction *running = transaction(); running && running->holds(m_key))
        return running->size(m_key);
    struct stat info {};
    // A closed descriptor or a failed fstat reports size 0.
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return 0;
    return info.st_size;
}

qint64 DiskFile::modifiedNs() const
{
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return 0;
    // For example 5 s and 250 ns give 5000000250.
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

DiskFile::Identity DiskFile::identity(bool namedToo) const
{
    Identity identity;
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        return identity;
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.size = info.st_size;
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    struct stat named {};
    if (m_native.isEmpty())
        m_native = nativePath(m_path); // asked for at every write: converted once
    // With namedToo, the inode now behind the path is reported beside the open one, so a caller
    // can see whether the name points elsewhere.
    if (namedToo && ::stat(m_native.constData(), &named) == 0) {
        identity.namedDevice = named.st_dev;
        identity.namedInode = named.st_ino;
    }
    return identity;
}

Result<QByteArray> DiskFile::read(qint64 offset, qint64 length, qint64 spare) const
{
    if (m_fd < 0 || offset < 0 || length < 0 || spare < 0)
        return Error::io(QStringLiteral("Lesefehler"), m_path);
    // A length taken from a damaged file must not decide the allocation.
    length = std::max<qint64>(0, std::min(length, size() - offset));
    // For example offset 100 and length 1000 on a 300-byte file read 200 bytes; an offset past the
    // end reads 0.
    QByteArray out;
    try {
        // spare reserves room for up to length more bytes, for a caller that appends to the
        // result.
        if (spare > 0)
            out.reserve(length + std::min(spare, length));
        out.resize(length); // as yet unwritten
    } catch (const std::bad_alloc &) {
        return Error::io(QStringLiteral("Zu wenig Speicher"),
                         QStringLiteral("%1, Byte %2: %3 Bytes").arg(m_path).arg(offset).arg(length));
    }
    const auto done = readInto(offset, out.data(), length);
    if (!done)
        return done.error();
    // A short read shrinks the result to the bytes actually obtained.
    out.truncate(done.value());
    return out;
}

bool DiskFile::hasPendingWrites() const
{
    const FileTransaction *running = transaction();
    return running && running->holds(m_key);
}

Result<qint64> DiskFile::readInto(qint64 offset, char *to, qint64 length) const
{
    if (m_fd < 0 || offset < 0 || length < 0)
        return Error::io(QStringLiteral("Lesefehler"), m_path);
    const FileTransaction *running = transaction();
    if (running && !running->holds(m_key))
        running = nullptr;
    // For example pending size 500, offset 450 and length 100 read 50 bytes.
    if (running) // the waiting writes decide the size
        length = std::clamp<qint64>(running->size(m_key) - offset, 0, length);
    const auto done = SystemFiles::readAt(m_fd, offset, to, length, m_path);
    if (!done || !running)
        return done;
    // patchRead lays the pending writes over the bytes read from disk, and the length set from the
    // pending size is returned even when fewer bytes lay on disk.
    running->patchRead(m_key, offset, to, length, done.value());
    return length;
}

Result<void> DiskFile::injectedFailure(const QString &path, const char *stepName)
{
    step(stepName);
    // Once failEveryWriteFrom has armed it, g_away keeps every later call failing after the
    // counted one; ENOSPC makes the error read like a full disk.
    if (g_away || (g_writesUntilFailure > 0 && --g_writesUntilFailure == 0)) {
        g_away = g_failingOn;
        g_failedPath = path;
        errno = ENOSPC;
        return SystemFiles::failure(QStringLiteral("Schreibfehler"), path);
    }
    return {};
}

// A folder a failed take-back stranded keeps its files as they are until its journal is put back.
Result<void> DiskFile::refusedWhileStranded(const QString &path)
{
    // anyStranded is asked first, so the folder lookup runs only when some folder is stranded.
    if (FileTransaction::anyStranded() && FileTransaction::stranded(FileNames::folderOf(path)))
        return Error::io(QStringLiteral("Änderung kann nicht zurückgenommen werden"), path);
    return {};
}

// Every change of the file passes here first.
Result<void> DiskFile::mayChange() const
{
    // A write a durable transaction keeps in memory reaches no file yet.
    const FileTransaction *running = transaction();
    // The step name lets the step hook tell writes held in memory from writes that reach the file.
    const char *stepName = running && running->mode() == FileTransaction::Mode::Durable ? "pending" : "write";
    if (m_fd < 0)
        return Error::io(QStringLiteral("Datei nicht offen"), m_path);
    if (m_readOnly)
        return Error::io(QStringLiteral("Datei schreibgeschützt"), m_path);
    // Once set, m_refusal turns down every change with the same error.
    if (m_refusal)
        return *m_refusal;
    if (auto refused = refusedWhileStranded(m_path); !refused)
        return refused;
    return injectedFailure(m_path, stepName);
}

Result<void> DiskFile::write(qint64 offset, const char *data, qint64 length)
{
    return write(offset, data, length, nullptr);
}

Result<void> DiskFile::write(qint64 offset, const QByteArray &data, const QByteArray &before)
{
    // before is passed on only when it has the same length as data; otherwise it is dropped.
    return write(offset, data.constData(), data.size(), before.size() == data.size() ? &before : nullptr);
}

Result<void> DiskFile::write(qint64 offset, const char *data, qint64 length, const QByteArray *before)
{
    if (auto refused = mayChange(); !refused)
        return refused;
    if (FileTransaction *running = transaction()) {
        // In durable mode the transaction's answer ends the write; otherwise the transaction has
        // recorded it and the bytes still go to the file.
        if (auto kept = running->write(*this, offset, data, length, before);
            !kept || running->mode() == FileTransaction::Mode::Durable)
            return kept;
    }
    if (auto written = SystemFiles::writeAt(m_fd, offset, data, length, m_path); !written)
        return written;
    if (g_written)
        g_written(m_path, length);
    return {};
}

Result<void> DiskFile::truncate(qint64 size)
{
    if (auto refused = mayChange(); !refused)
        return refused;
    if (FileTransaction *running = transaction()) {
        if (auto kept = running->truncate(*this, size); !kept || running->mode() == FileTransaction::Mode::Durable)
            return kept;
    }
    if (::ftruncate(m_fd, size) != 0)
        return SystemFiles::failure(QStringLiteral("Schreibfehler"), m_path);
    return {};
}

Result<void> DiskFile::sync()
{
    if (m_fd < 0)
        return Error::io(QStringLiteral("Datei nicht offen"), m_path);
    // With syncing switched off through DiskSync, or on a read-only file, nothing is flushed.
    if (m_readOnly || !DiskSync::enabled())
        return {};
    if (const FileTransaction *running = transaction(); running && running->mode() == FileTransaction::Mode::Durable)
        return {}; // the commit syncs what reached the file

    if (::fsync(m_fd) != 0)
        return SystemFiles::failure(QStringLiteral("Schreibfehler beim Sichern"), m_path);
    return {};
}

void DiskFile::close()
{
    // A second call does nothing, since the descriptor is -1 after the first.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

Result<void> DiskFile::syncFolderOf(const QString &path)
{
    return syncDirectory(QFileInfo(path).absolutePath(), path);
}

Result<void> DiskFile::move(const QString &from, const QString &to)
{
    for (const QString &path : {from, to}) {
        if (auto refused = refusedWhileStranded(path); !refused)
            return refused;
    }
    // The injected failure comes before the existence test, so a failing move leaves both names as
    // they were.
    if (auto refused = injectedFailure(to, "move"); !refused)
        return refused;
    if (exists(to)) // rename(2) would replace it
        return SystemFiles::failure(QStringLiteral("Datei kann nicht verschoben werden"), to, EEXIST);
    return SystemFiles::rename(from, to);
}

Result<void> DiskFile::syncFolder(const QString &folder)
{
    // Passes through the failure counters like a write, under the step name "folder sync".
    if (auto refused = injectedFailure(folder, "folder sync"); !refused)
        return refused;
    return syncDirectory(folder, folder);
}

Result<DiskFile> DiskFile::create(const QString &path)
{
    if (auto refused = refusedWhileStranded(path); !refused)
        return refused.error();
    if (auto refused = injectedFailure(path); !refused)
        return refused.error();
    // The old file keeps its bytes for a transaction: a new one takes the name.
    if (transactionFor(path) && exists(path)) {
        if (auto kept = beforeNameChange(path); !kept)
            return kept.error();
        if (::unlink(nativePath(path).constData()) != 0)
            return SystemFiles::failure(QStringLiteral("Datei kann nicht angelegt werden"), path);
    } else if (auto kept = beforeNameChange(path); !kept) {
        return kept.error();
    }
    // Outside a transaction, O_TRUNC empties an existing file in place under the same inode.
    const int fd = ::open(nativePath(path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return SystemFiles::failure(QStringLiteral("Datei kann nicht angelegt werden"), path);
    return DiskFile(fd, path, false);
}

QString DiskFile::temporaryFor(const QString &targetPath)
{
    const QString absolute = QDir::isAbsolutePath(targetPath) ? targetPath : QFileInfo(targetPath).absoluteFilePath();
    const qsizetype slash = absolute.lastIndexOf(QLatin1Char('/'));
    // For example /data/T.DBF gives /data/.T.DBF.new; a relative path is made absolute first.
    return absolute.left(slash) + QStringLiteral("/.") + absolute.mid(slash + 1) + QStringLiteral(".new");
}

Result<QString> DiskFile::writeTemporary(const QString &targetPath, const QByteArray &data, Durability durability)
{
    const QString temporary = temporaryFor(targetPath);
    // Opened directly rather than through create, so no name change is reported to a transaction
    // for the temporary.
    const int fd = ::open(nativePath(temporary).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return SystemFiles::failure(QStringLiteral("Datei kann nicht angelegt werden"), temporary);
    DiskFile file(fd, temporary, false);
    // Marked temporary so that transaction() returns null and its write goes straight to the file.
    file.m_temporary = true;
    auto written = file.write(0, data);
    if (written && durability == Durability::Synced)
        written = file.sync();
    file.close();
    // A failed write or sync removes the temporary, so no partly written .new file is left behind.
    if (!written) {
        ::unlink(nativePath(temporary).constData());
        return written.error();
    }
    return temporary;
}

Result<void> DiskFile::renameAll(const QList<std::pair<QString, QString>> &temporaryAndTarget)
{
    for (const auto &[temporary, target] : temporaryAndTarget) {
        if (auto refused = refusedWhileStranded(target); !refused)
            return refused;
        // Each rename first passes the stranded check and the transaction; a failure stops the
        // loop, with earlier targets already replaced.
        if (auto kept = beforeNameChange(target); !kept)
            return kept;
        if (::rename(nativePath(temporary).constData(), nativePath(target).constData()) != 0)
            return SystemFiles::failure(QStringLiteral("Datei kann nicht ersetzt werden"), target);
        step("rename");
    }
    return {};
}

Result<void> DiskFile::replace(const QList<std::pair<QString, QString>> &temporaryAndTarget, Durability durability)
{
    if (g_beforeReplace && !g_beforeReplace()) {
        // A refusal from the hook drops the temporaries and leaves every target untouched.
        for (const auto &[temporary, target] : temporaryAndTarget)
            ::unlink(nativePath(temporary).constData());
        return Error::io(QStringLiteral("Ersetzen abgebrochen"), temporaryAndTarget.value(0).second);
    }
    step("replace");
    // After a failed rename every temporary is unlinked; those already renamed no longer exist
    // under their temporary names.
    if (auto renamed = renameAll(temporaryAndTarget); !renamed) {
        for (const auto &[temporary, target] : temporaryAndTarget)
            ::unlink(nativePath(temporary).constData());
        return renamed;
    }
    // Only the folder of the first target is synced.
    if (!temporaryAndTarget.isEmpty() && durability == Durability::Synced)
        return syncFolderOf(temporaryAndTarget.first().second);
    return {};
}

Result<void> DiskFile::replaceWhole(const QString &targetPath, const QByteArray &data, Durability durability)
{
    const auto temporary = writeTemporary(targetPath, data, durability);
    if (!temporary)
        return temporary.error();
    return replace({{temporary.value(), targetPath}}, durability);
}

Result<void> DiskFile::replaceTogether(const QList<std::pair<QString, QString>> &temporaryAndTarget,
                                       const QString &intentPath)
{
    auto dropTemporaries = [&] {
        for (const auto &[temporary, target] : temporaryAndTarget)
            ::unlink(nativePath(temporary).constData());
    };
    if (g_beforeReplace && !g_beforeReplace()) {
        dropTemporaries();
        return Error::io(QStringLiteral("Ersetzen abgebrochen"), temporaryAndTarget.value(0).second);
    }
    // The intent record goes through a temporary of its own and is renamed into place, so the
    // record name shows either a whole record or none.
    const auto intent = writeTemporary(intentPath, intentText(temporaryAndTarget));
    if (!intent) {
        dropTemporaries();
        return intent.error();
    }
    // Any failure before the intent record is in place removes all temporaries, so the targets
    // stay as they were.
    if (auto kept = beforeNameChange(intentPath); !kept) {
        ::unlink(nativePath(intent.value()).constData());
        dropTemporaries();
        return kept;
    }
    if (::rename(nativePath(intent.value()).constData(), nativePath(intentPath).constData()) != 0) {
        const Error error = SystemFiles::failure(QStringLiteral("Datei kann nicht ersetzt werden"), intentPath);
        ::unlink(nativePath(intent.value()).constData());
        dropTemporaries();
        return error;
    }
    if (auto synced = syncFolderOf(intentPath); !synced)
        return synced; // the record stands: the next open completes or repeats this
    step("intent");
    // From here the replacement is decided: a failure leaves it to the next open.
    if (auto renamed = renameAll(temporaryAndTarget); !renamed)
        return renamed;
    if (auto synced = syncFolderOf(intentPath); !synced)
        return synced;
    step("replace");
    // The record is removed only after the renamed names are synced; remove reports the name
    // change to a transaction like any other.
    return remove(intentPath);
}

Result<void> DiskFile::finishReplacement(const QString &intentPath)
{
    if (!exists(intentPath))
        return {};
    auto file = openExisting(intentPath);
    if (!file)
        return file.error();
    DiskFile record = std::move(file.value());
    // A record longer than 64 KiB is read only in part.
    const auto text = record.read(0, 64 * 1024);
    record.close();
    if (!text)
        return text.error();
    const auto pairs = parseIntent(text.value(), QFileInfo(intentPath).absolutePath());
    if (pairs) {
        for (const auto &[temporary, target] : *pairs) {
            // A missing temporary is taken as already renamed and skipped.
            if (!exists(temporary))
                continue;
            if (auto kept = beforeNameChange(target); !kept)
                return kept;
            if (::rename(nativePath(temporary).constData(), nativePath(target).constData()) != 0)
                return SystemFiles::failure(QStringLiteral("Unterbrochenes Ersetzen kann nicht abgeschlossen werden"), target);
        }
        if (auto synced = syncFolderOf(intentPath); !synced)
            return synced;
    }
    // A record that does not parse is removed without renaming anything.
    if (auto removed = remove(intentPath); !removed)
        return removed;
    return syncFolderOf(intentPath);
}

void DiskFile::failWriteAfter(int writes)
{
    g_writesUntilFailure = writes;
    // failWriteAfter arms a single failure, while failEveryWriteFrom arms one that persists.
    g_failingOn = g_away = false;
    // Disarming with 0 keeps the path of an earlier injected failure.
    if (writes > 0)
        g_failedPath.clear();
}

QString DiskFile::failedPath()
{
    return g_failedPath;
}

void DiskFile::failEveryWriteFrom(int writes)
{
    g_writesUntilFailure = writes;
    g_failingOn = writes > 0;
    g_away = false;
}

void DiskFile::setBeforeReplace(std::function<bool()> hook)
{
    // A hook returning false cancels replace and replaceTogether before any rename and drops their
    // temporaries.
    g_beforeReplace = std::move(hook);
}

void DiskFile::setStepHook(std::function<void(const char *step)> hook)
{
    g_step = std::move(hook);
}

void DiskFile::setWriteHook(std::function<void(const QString &path, qint64 length)> hook)
{
    g_written = std::move(hook);
}

} // namespace xbase
