#include "TableImpl.h"

#include "Clock.h"
#include "CdxJournal.h"
#include "CdxTagReader.h"
#include "CdxWriter.h"
#include "ContentHash.h"
#include "FileNames.h"
#include "FileTransaction.h"
#include "FolderSnapshot.h"
#include "TableRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QVarLengthArray>

#include <chrono>
#include <future>

#include <algorithm>

namespace xbase {

namespace {

QString storedTagName(const QString &name)
{
    QString stored = name.left(10).toUpper();
    while (stored.endsWith(QLatin1Char(' ')))
        stored.chop(1);
    return stored;
}

} // namespace

QString TableImpl::intentPath(const QString &tablePath)
{
    const QFileInfo table(tablePath);
    return table.absolutePath() + QStringLiteral("/.") + table.fileName() + QStringLiteral(".replace");
}

// Completes a replacement a kill interrupted, then removes what kills left of
// temporary files of this table (pack, memo compaction, index writes). A
// listing of the folder taken for this open answers without asking the disk:
// what kills leave behind was there before it.
Result<void> TableImpl::finishInterrupted(const QString &tablePath)
{
    const QFileInfo table(tablePath);
    const FolderSnapshot *listing = FolderSnapshot::covering(table.absolutePath());
    if (!listing || listing->holdsFormerIndexTemporaries()) {
        // The former index writer's temporaries: "name.cdx.XXXXXX".
        const QDir folder = table.absoluteDir();
        const QString pattern = table.completeBaseName() + QStringLiteral(".cdx.??????");
        for (const QString &name : folder.entryList({pattern}, QDir::Files | QDir::Hidden)) {
            if (FileNames::isFormerIndexTemporary(name))
                QFile::remove(folder.filePath(name)); // best effort: a leftover is harmless
        }
    }
    if (listing && !listing->holdsHiddenFiles())
        return {}; // intent records, journals and temporaries all begin with a dot
    auto mayExist = [listing](const QString &path) {
        return listing ? !listing->find(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)).isEmpty()
                       : QFileInfo::exists(path);
    };
    // A transaction a kill cut short goes first: it puts back files the steps below look at.
    if (mayExist(table.absolutePath() + QLatin1Char('/') + FileTransaction::journalName())) {
        if (auto recovered = FileTransaction::recover(table.absolutePath()); !recovered)
            return recovered;
    }
    const QString intent = intentPath(tablePath);
    if (mayExist(intent)) {
        if (auto finished = DiskFile::finishReplacement(intent); !finished)
            return finished;
    }
    if (const QString journal = CdxJournal::pathFor(tablePath); mayExist(journal)) {
        if (auto finished = CdxJournal::finish(journal); !finished)
            return finished;
    }
    // Companions are named in either case; looking for both spares a listing of the folder.
    const QString base = table.absolutePath() + QLatin1Char('/') + table.completeBaseName() + QLatin1Char('.');
    for (const QString &target : {tablePath, intent, base + QStringLiteral("fpt"), base + QStringLiteral("FPT"),
                                  base + QStringLiteral("cdx"), base + QStringLiteral("CDX")}) {
        const QString temporary = DiskFile::temporaryFor(target);
        if (mayExist(temporary) && QFileInfo::exists(temporary))
            QFile::remove(temporary); // best effort: a leftover is harmless
    }
    return {};
}

Result<std::unique_ptr<TableImpl>> TableImpl::open(const QString &path, const std::optional<QList<TagSpec>> &tags)
{
    auto table = start(path);
    if (!table)
        return table.error();
    if (auto loaded = table.value()->loadContents(tags); !loaded)
        return loaded.error();
    table.value()->finishOpen();
    return std::move(table.value());
}

Result<std::unique_ptr<TableImpl>> TableImpl::start(const QString &path)
{
    const QString resolved = FileNames::findExisting(path);
    if (resolved.isEmpty())
        return Error::io(QStringLiteral("Tabelle nicht gefunden"), path);
    if (auto finished = finishInterrupted(resolved); !finished)
        return finished.error();
    std::unique_ptr<TableImpl> table(new TableImpl);
    if (auto opened = table->openFiles(resolved); !opened)
        return opened.error();
    return table;
}

Result<std::unique_ptr<TableImpl>> TableImpl::openLater(const QString &path, const std::optional<QList<TagSpec>> &tags)
{
    auto table = start(path);
    if (!table)
        return table.error();
    TableImpl &t = *table.value();
    t.m_declared = tags;
    t.m_open = true;
    t.m_writesAtOpen = t.m_ownWrites;
    return table;
}

Result<void> TableImpl::load()
{
    if (m_loaded || !m_open)
        return {};
    if (auto loaded = loadContents(m_declared); !loaded) {
        abandon(loaded.error());
        return loaded.error();
    }
    finishOpen();
    return {};
}

void TableImpl::finishOpen()
{
    m_writesAtOpen = m_ownWrites; // the files as they opened; what follows here counts as a change
    // Stale or missing; a failure shows again on close. The new file needs no
    // sync: a power cut can only leave it torn or the old one back, and
    // neither passes the stamp check at the next open, which then rebuilds it.
    if (!m_indexDirty || m_readOnly)
        return;
    if (m_registry && m_registry->holdsIndexWrites())
        m_indexHeld = true; // the file as found until then: what a kill would leave too
    else
        (void)writeIndex(DiskFile::Durability::Unsynced);
}

void TableImpl::writeHeldIndex()
{
    if (!std::exchange(m_indexHeld, false) || !m_open || !m_loaded || m_readOnly)
        return;
    (void)writeIndex(DiskFile::Durability::Unsynced); // a failure shows again on close
}

Result<std::unique_ptr<TableImpl>> TableImpl::create(const QString &path, const QList<FieldSpec> &fields,
                                                     const QList<TagSpec> &tags)
{
    const auto header = DbfHeader::forNewTable(fields, path);
    if (!header)
        return header.error();
    QStringList names;
    QList<CdxTag> emptyTags;
    for (const TagSpec &tag : tags) {
        const QString name = storedTagName(tag.name);
        if (name.isEmpty() || names.contains(name))
            return Error::user(QStringLiteral("Ungültiger Indexname: %1").arg(tag.name));
        const auto key = KeyExpression::parse(tag.expression, header->fields());
        if (!key)
            return key.error();
        names.append(name);
        emptyTags.append({name, key->text(), key->length(), key->isDate(), tag.unique, {}});
    }
    // The table file is the commit point: an old one goes first, the new one comes last.
    if (QFileInfo::exists(path)) {
        if (!DiskFile::remove(path))
            return Error::io(QStringLiteral("Tabelle kann nicht ersetzt werden"), path);
        if (auto synced = DiskFile::syncFolderOf(path); !synced)
            return synced.error();
    }
    if (header->hasMemoFields()) {
        const QString memoPath = FileNames::companion(path, QStringLiteral("fpt"));
        if (auto written = DiskFile::replaceWhole(memoPath, MemoFile::emptyFile()); !written)
            return written.error();
    }
    if (!tags.isEmpty()) {
        if (auto written = CdxWriter::write(FileNames::companion(path, QStringLiteral("cdx")), emptyTags); !written)
            return written.error();
    }
    QByteArray bytes = header->bytes(0, Clock::today(), !tags.isEmpty());
    bytes.append('\x1A');
    if (auto written = DiskFile::replaceWhole(path, bytes); !written)
        return written.error();
    std::unique_ptr<TableImpl> table(new TableImpl);
    if (auto opened = table->openFiles(path); !opened)
        return opened.error();
    if (auto loaded = table->loadContents(tags); !loaded)
        return loaded.error();
    if (auto written = table->writeIndex(); !written) // now with the stamp of the new table
        return written.error();
    return table;
}

TableImpl::~TableImpl()
{
    if (m_open)
        (void)close();
    if (m_registry)
        m_registry->remove(this);
}

void TableImpl::attach(std::shared_ptr<TableRegistry> registry)
{
    m_registry = std::move(registry);
    m_registry->add(this);
}

// Everything of opening that may write: the header is read, records beyond
// the count dropped, a missing memo file of an empty table made.
Result<void> TableImpl::openFiles(const QString &resolvedPath)
{
    m_path = resolvedPath;
    auto file = DiskFile::openExisting(m_path);
    if (!file)
        return file.error();
    m_file = std::move(file.value());
    forgetOnDisk();
    m_readOnly = m_file.isReadOnly();
    const qint64 fileSize = m_file.size();
    const auto start = m_file.read(0, DbfHeader::FixedSize);
    if (!start)
        return start.error();
    const int headerLength = start->size() >= 10 ? (quint8(start->at(8)) | (quint8(start->at(9)) << 8)) : 0;
    const auto head = m_file.read(0, std::max(headerLength, int(start->size())));
    if (!head)
        return head.error();
    auto header = DbfHeader::parse(head.value(), fileSize, m_path);
    if (!header)
        return header.error();
    m_header = header.value();
    if (start->size() == DbfHeader::FixedSize)
        m_headOnDisk = start.value();
    m_codePage = CodePage(m_header.codePageMark());
    m_indexFlag = m_header.indexFlag();
    if (auto reconciled = reconcileEnd(fileSize); !reconciled)
        return reconciled;
    m_openedSize = m_file.size();
    if (auto opened = openMemo(); !opened)
        return opened;
    if (m_refusal)
        refuseChanges(*m_refusal); // the memo file too
    noteOwnWrite();
    const QString index = FileNames::existingCompanion(m_path, QStringLiteral("cdx"));
    m_indexExists = !index.isEmpty();
    m_indexPath = m_indexExists ? index : FileNames::companionName(m_path, QStringLiteral("cdx"));
    return {};
}

// Trust the count, but read only the records the file really holds.
qint64 TableImpl::recordsToRead() const
{
    const qint64 whole = (m_openedSize - m_header.headerLength()) / m_header.recordLength();
    return std::min<qint64>({qint64(m_header.storedCount()), whole, qint64(INT_MAX - 1)});
}

// The records and the tags; writes nothing. The index file of a large table
// is read and walked on a thread of its own while the records are read and
// hashed.
Result<void> TableImpl::loadContents(const std::optional<QList<TagSpec>> &tags)
{
    m_declared = tags;
    const bool aside = m_openedSize >= (qint64(1) << 20);
    auto index = std::async(aside ? std::launch::async : std::launch::deferred,
                            [this, &tags] { return readStoredIndex(tags); });
    m_fieldsHash = fieldsHash();
    // The stamp wants the records' hash either way: an index is taken or written.
    const bool large = m_openedSize >= deferRecordsFrom;
    if (auto read = readRecords(large && !m_wholeAtLoad, large && (tags ? !tags->isEmpty() : true)); !read) {
        index.wait();
        return read.error();
    }
    m_truncated = m_records.count() < qint64(m_header.storedCount());
    if (m_truncated)
        notice(Error::corrupt(QStringLiteral("Tabelle beschädigt"),
                              QStringLiteral("%1: die Datei hält %2 von %3 gezählten Sätzen")
                                  .arg(m_path)
                                  .arg(m_records.count())
                                  .arg(m_header.storedCount())));

    m_open = true;
    if (auto loaded = loadTags(tags, index.get()); !loaded) {
        m_open = false;
        return loaded.error();
    }
    m_loaded = true;
    return {};
}

// Beyond the counted records a kill of this engine's append can leave only
// one record behind the old end marker (the count not yet written), or the
// marker still in place of the last counted record's first byte (the count
// written): the first is dropped, the second finished. Anything else there
// is not ours to judge: every byte is kept and reported.
Result<void> TableImpl::reconcileEnd(qint64 fileSize)
{
    const qint64 length = m_header.recordLength();
    const qint64 end = m_header.headerLength() + qint64(m_header.storedCount()) * length;
    if (fileSize < end)
        return {}; // cut short: the records the file holds are read, and reported at load
    const auto tail = m_file.read(end, std::min<qint64>(fileSize - end, length + 1));
    if (!tail)
        return tail.error();
    const qint64 surplus = fileSize - end;
    const bool markerAtEnd = !tail->isEmpty() && tail->at(0) == '\x1A';
    if (surplus <= 1 && (surplus == 0 || markerAtEnd)) {
        if (m_header.storedCount() == 0 || m_readOnly)
            return {};
        const qint64 lastFlag = end - length;
        const auto flag = m_file.read(lastFlag, 1);
        if (!flag)
            return flag.error();
        if (*flag != "\x1A")
            return {};
        if (auto written = m_file.write(lastFlag, QByteArray(" ")); !written)
            return written;
        return m_file.sync();
    }
    if (surplus == length + 1 && markerAtEnd && tail->at(length) == '\x1A') {
        if (m_readOnly)
            return {};
        if (auto cut = m_file.truncate(end + 1); !cut)
            return cut;
        return m_file.sync();
    }
    const Error damage = Error::corrupt(
        QStringLiteral("Tabelle beschädigt"),
        QStringLiteral("%1, Byte %2: %3 Bytes hinter dem letzten gezählten Satz (Kopf: %4 Sätze); sie bleiben "
                       "erhalten, die Tabelle wird nicht verändert")
            .arg(m_path)
            .arg(end)
            .arg(surplus)
            .arg(m_header.storedCount()));
    notice(damage);
    refuseChanges(damage);
    return {};
}

void TableImpl::notice(const Error &found)
{
    m_notices.append(found);
}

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

Result<void> TableImpl::openMemo()
{
    if (!m_header.hasMemoFields())
        return {};
    const QString existing = FileNames::existingCompanion(m_path, QStringLiteral("fpt"));
    m_memoPath = existing.isEmpty() ? FileNames::companionName(m_path, QStringLiteral("fpt")) : existing;
    if (existing.isEmpty() && recordsToRead() == 0 && !m_readOnly) {
        // A create cut short before the table file was complete cannot leave this;
        // an older engine's could. An empty table loses nothing by a new memo file.
        if (auto written = DiskFile::replaceWhole(m_memoPath, MemoFile::emptyFile()); !written)
            return written;
    }
    auto memo = MemoFile::open(m_memoPath);
    if (!memo)
        return memo.error();
    m_memo.emplace(std::move(memo.value()));
    m_memo->keepReads(m_keepMemoReads);
    m_readOnly = m_readOnly || m_memo->isReadOnly();
    if (m_memo->nextFreeIsLow())
        notice(Error::corrupt(QStringLiteral("Memodatei beschädigt"),
                              QStringLiteral("%1, Byte 0: nächster freier Block %2 vor dem Dateiende; alle Memos "
                                             "werden gelesen, neue kommen hinter das Dateiende")
                                  .arg(m_memoPath)
                                  .arg(m_memo->nextFree())));
    return {};
}

// With hashAlong, each block of records is hashed for the stamp as soon as it
// is read, while it is still in the processor's cache: the records pass
// through memory once. A large table's records are read in one pass through a
// small buffer, for the hash and the memo references, and come into memory
// block by block when looked at.
Result<void> TableImpl::readRecords(bool large, bool hashAlong)
{
    const qint64 count = recordsToRead();
    const qint64 length = m_header.recordLength();
    const int perBlock = CdxStamp::recordsPerBlock(int(length));
    const qint64 blockBytes = perBlock * length;
    const qint64 chunk = large ? blockBytes * std::max<qint64>(1, (qint64(256) << 10) / blockBytes) : count * length;
    char *records = nullptr;
    std::vector<char> passing;
    m_fillFailed = false;
    m_deletedInPass.clear();
    try {
        if (large) {
            m_records.defer(int(length), int(count), recordsPerFill(int(length)),
                            [this](char *to, qint64 offset, qint64 bytes) { return fillRecords(to, offset, bytes); });
            passing.resize(size_t(std::min(chunk, count * length)));
        } else {
            records = m_records.reset(int(length), int(count));
        }
        recordsReplaced();
    } catch (const std::bad_alloc &) {
        return Error::io(QStringLiteral("Zu wenig Speicher"), m_path);
    }
    std::vector<quint64> blockHashes;
    if (hashAlong)
        blockHashes.reserve(size_t(count / perBlock + 1));
    std::vector<quint32> memoBlocks;
    qint64 done = 0;
    while (done < count * length) {
        const qint64 want = std::min(chunk, count * length - done);
        char *to = records ? records + done : passing.data();
        const auto read = m_file.readInto(m_header.headerLength() + done, to, want);
        if (!read)
            return read.error();
        collectMemoReferences(to, int(read.value() / length), memoBlocks);
        if (large)
            noteDeletedInPass(to, done / length, read.value() / length);
        if (read.value() < want) {
            done += read.value();
            break; // the file is shorter than counted
        }
        for (qint64 at = 0; hashAlong && at < want; at += blockBytes)
            blockHashes.push_back(CdxStamp::blockHash(to + at, std::min(blockBytes, want - at),
                                                      quint64(blockHashes.size()), m_fieldsHash));
        done += want;
    }
    m_records.truncate(int(done / length));
    if (m_memo)
        m_memo->setReferences(std::move(memoBlocks));
    if (hashAlong && done == count * length) {
        m_blockHashes = std::move(blockHashes);
        m_hashedCount = int(count);
        m_recordsWritten.clear();
        m_recordHashesLost = false;
        m_recordsHash = m_fieldsHash;
        for (const quint64 hash : m_blockHashes)
            m_recordsHash += hash;
    }
    return {};
}

// Read whole before any block is, the records land on huge pages at once:
// no block is read twice and no page gathered afterwards.
void TableImpl::readWhole()
{
    if (m_loaded)
        m_records.readAll();
    else
        m_wholeAtLoad = true;
}

void TableImpl::keepMemoReads(bool keep)
{
    m_keepMemoReads = keep;
    if (m_memo)
        m_memo->keepReads(keep);
}

// records: count records of the pass from the first (0-based).
void TableImpl::noteDeletedInPass(const char *records, qint64 first, qint64 count)
{
    const qint64 length = m_header.recordLength();
    const int perFill = recordsPerFill(int(length));
    m_deletedInPass.resize(size_t((first + count + perFill - 1) / perFill), false);
    for (qint64 r = 0; r < count; ++r) {
        if (records[r * length] == '*')
            m_deletedInPass[size_t((first + r) / perFill)] = true;
    }
}

// A deferred block of records, from the file as it is now. A file that no
// longer holds it was changed by another program: the table says so at its
// next look (changedOutside()), refuses writes and is read anew.
bool TableImpl::fillRecords(char *to, qint64 offset, qint64 length) const
{
    const auto read = m_file.readInto(m_header.headerLength() + offset, to, length);
    if (read && read.value() == length)
        return true;
    m_fillFailed = true;
    return false;
}

// The index file and, when its stamp may fit, the keys of its tags in index order.
TableImpl::StoredIndex TableImpl::readStoredIndex(const std::optional<QList<TagSpec>> &tags) const
{
    StoredIndex index;
    index.exists = m_indexExists;
    if (!index.exists)
        return index;
    if (auto reader = CdxTagReader::open(m_indexPath))
        index.reader.emplace(std::move(reader.value()));
    if (!index.reader || !index.reader->isIntact() || index.reader->stamp().count != quint64(recordsToRead())
        || (tags && tags->size() != index.reader->tags().size()))
        return index;
    for (qsizetype t = 0; t < index.reader->tags().size(); ++t) {
        const auto key = KeyExpression::parse(index.reader->tags()[t].expression, m_header.fields());
        if (!key)
            break;
        auto keys = index.reader->keys(int(t), key->isDate() ? '\0' : ' ', int(recordsToRead()));
        index.keys.push_back(keys ? std::optional(std::move(keys.value())) : std::nullopt);
    }
    return index;
}

Result<void> TableImpl::loadTags(const std::optional<QList<TagSpec>> &tags, StoredIndex &&stored)
{
    QList<TagSpec> definitions;
    if (tags) {
        definitions = *tags;
        m_indexKnown = true;
    } else if (stored.reader) {
        definitions = stored.reader->tags();
        m_indexKnown = true;
    } else if (stored.exists) {
        // Without declared tags the definitions come from the index file; when
        // it cannot be read the table opens without tags and the file is left alone.
        return {};
    }
    for (const TagSpec &declared : std::as_const(definitions)) {
        auto key = KeyExpression::parse(declared.expression, m_header.fields());
        if (!key) {
            m_tags.clear();
            m_indexKnown = false;
            if (tags)
                return key.error();
            return {};
        }
        m_tags.push_back(std::make_unique<TagIndex>(storedTagName(declared.name), key.value(), declared.unique, m_records));
    }
    if (stored.reader && adoptStoredTags(stored)) {
        m_indexDirty = false;
        m_stampCurrent = true;
        return {};
    }
    rebuildTags();
    return {};
}

// Takes the tags from the index file when it is intact and was written from
// this very table with the same tags; a tag whose entries break its rules is
// rebuilt. True when nothing had to be rebuilt.
bool TableImpl::adoptStoredTags(StoredIndex &index)
{
    const CdxTagReader &stored = *index.reader;
    const CdxStamp &then = stored.stamp();
    if (!stored.isIntact() || then.count != quint32(m_records.count()) || then.size != m_openedSize
        || m_header.storedCount() != quint32(m_records.count()) || stored.tags().size() != qsizetype(m_tags.size()))
        return false;
    for (size_t t = 0; t < m_tags.size(); ++t) {
        const TagSpec &declared = stored.tags()[qsizetype(t)];
        const TagIndex &tag = *m_tags[t];
        if (storedTagName(declared.name) != tag.name() || declared.expression != tag.expression().text()
            || declared.unique != tag.isUnique() || stored.keyLength(int(t)) != tag.keyLength())
            return false;
    }
    if (then.records != recordsHash())
        return false;
    bool all = true;
    for (size_t t = 0; t < m_tags.size(); ++t) {
        TagIndex &tag = *m_tags[t];
        const bool dateKey = tag.expression().isDate();
        CdxTagReader::Keys *keys = t < index.keys.size() && index.keys[t] ? &*index.keys[t] : nullptr;
        if (keys && tag.adopt(std::move(keys->prefixes), std::move(keys->recnos), dateKey))
            continue;
        tag.rebuild();
        all = false;
    }
    if (all) {
        m_indexHash = then.index;
        std::vector<quint32> headers;
        for (size_t t = 0; t < m_tags.size(); ++t)
            headers.push_back(stored.headerOffset(int(t)));
        takePages(stored.bytes(), headers);
    }
    return all;
}

// The field layout goes into the records' hash: the same bytes under other
// columns are another table.
quint64 TableImpl::fieldsHash() const
{
    quint64 hash = 0;
    for (const DbfField &field : m_header.fields()) {
        const QByteArray name = field.name.toLatin1();
        const qint32 shape[] = {field.type, field.width, field.decimals};
        hash = ContentHash::of(name.constData(), name.size(), hash);
        hash = ContentHash::of(reinterpret_cast<const char *>(shape), sizeof shape, hash);
    }
    return hash;
}

quint64 TableImpl::recordsHash() const
{
    const int count = m_records.count();
    const int length = m_records.recordLength();
    const int perBlock = CdxStamp::recordsPerBlock(length);
    const size_t blocks = count == 0 ? 0 : size_t((count - 1) / perBlock) + 1;
    auto share = [&](size_t block) {
        const int first = int(block) * perBlock + 1;
        const int records = std::min(perBlock, count - first + 1);
        return CdxStamp::blockHash(m_records.records(first, records), qint64(records) * length, block, m_fieldsHash);
    };
    if (!m_recordHashesLost && (count < m_hashedCount || m_blockHashes.size() > blocks))
        m_recordHashesLost = true; // records gone: only a replacement does that, and it rehashes all
    if (!m_recordHashesLost) {
        std::vector<size_t> touched;
        for (const int recno : m_recordsWritten) {
            if (recno < 1 || recno > count) {
                m_recordHashesLost = true;
                break;
            }
            touched.push_back(size_t((recno - 1) / perBlock));
        }
        // Appended records: the former last block grew, and the blocks after it are new.
        for (size_t block = m_hashedCount == 0 ? 0 : size_t((m_hashedCount - 1) / perBlock);
             count != m_hashedCount && block < blocks; ++block)
            touched.push_back(block);
        if (!m_recordHashesLost) {
            std::sort(touched.begin(), touched.end());
            touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
            m_blockHashes.resize(blocks, 0);
            for (const size_t block : touched)
                m_blockHashes[block] = share(block);
        }
    }
    m_recordsWritten.clear();
    if (m_recordHashesLost) {
        m_blockHashes.resize(blocks);
        for (size_t block = 0; block < blocks; ++block)
            m_blockHashes[block] = share(block);
        m_recordHashesLost = false;
    }
    m_hashedCount = count;
    m_recordsHash = m_fieldsHash;
    for (const quint64 hash : m_blockHashes)
        m_recordsHash += hash;
    return m_recordsHash;
}

// Every record that reaches the file passes here (or the records are replaced
// whole), so that the records' hash follows the file.
void TableImpl::recordWritten(int recno)
{
    if (m_recordHashesLost)
        return;
    if (m_recordsWritten.size() >= 4096) {
        m_recordHashesLost = true;
        m_recordsWritten.clear();
        return;
    }
    m_recordsWritten.push_back(recno);
}

void TableImpl::rebuildTags()
{
    if (!m_tags.empty())
        m_records.readAll(); // every tag reads every record
    for (auto &tag : m_tags)
        tag->rebuild();
    m_indexDirty = m_indexKnown && !m_tags.empty();
}

void TableImpl::tellMemoReferences()
{
    if (!m_memo)
        return;
    std::vector<quint32> blocks;
    collectMemoReferences(m_records.all().data(), m_records.count(), blocks);
    m_memo->setReferences(std::move(blocks));
}

void TableImpl::collectMemoReferences(const char *records, int count, std::vector<quint32> &blocks) const
{
    if (!m_memo)
        return;
    const int length = m_header.recordLength();
    for (int f = 0; f < fieldCount(); ++f) {
        if (m_header.fields()[f].type != 'M')
            continue;
        for (int r = 0; r < count; ++r) {
            if (const auto block = memoReference(records + qint64(r) * length, f); block && *block)
                blocks.push_back(*block);
        }
    }
}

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

Result<void> TableImpl::writeRecord(int recno)
{
    const qint64 offset = m_header.headerLength() + qint64(recno - 1) * m_header.recordLength();
    if (auto refused = mayWrite(); !refused)
        return refused;
    m_modified = true;
    m_unsynced = true;
    m_stampCurrent = false;
    recordWritten(recno);
    const QByteArray record = QByteArray::fromRawData(std::as_const(m_records).record(recno), m_header.recordLength());
    auto written = recno == m_recordOnDiskNo ? m_file.write(offset, record, m_recordOnDisk) : m_file.write(offset, record);
    noteOwnWrite();
    if (written && recno == m_recordOnDiskNo)
        m_recordOnDiskNo = 0; // a partly written record keeps what was there
    return written;
}

void TableImpl::rememberRecordOnDisk()
{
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

// The table is written first, so that the stamp describes it as it stays;
// a pending change that moved no key (a deletion mark, a field outside every
// key, a memo reference) too, though the index may then have nothing to follow.
Result<void> TableImpl::writeIndex(DiskFile::Durability durability)
{
    m_indexHeld = false; // written now, or failed and left to the close as any other
    if (auto written = writePending(); !written)
        return written.error();
    if (!m_indexKnown || m_tags.empty() || m_readOnly || (!m_indexDirty && m_stampCurrent))
        return {};
    if (!m_indexFlag && !m_truncated) { // the header of a cut table keeps its count as evidence
        m_indexFlag = true;
        if (auto written = writeHeader(); !written) {
            m_indexFlag = false;
            return written.error();
        }
    }
    if (m_pages) {
        const auto followed = followIndex();
        if (!followed)
            return followed.error();
        if (followed.value())
            return {};
    }
    if (!m_indexDirty && !m_pages && CdxWriter::restamp(m_indexPath, currentStamp())) {
        m_stampCurrent = true;
        return {};
    }
    // Pages of a journal left by a failed write must never land on the new file.
    if (const QString journal = CdxJournal::pathFor(m_path); QFileInfo::exists(journal) && !DiskFile::remove(journal))
        return Error::io(QStringLiteral("Der Index konnte nicht geschrieben werden."), journal);
    QList<CdxTag> tags;
    const std::vector<QByteArray> keys = keysByRecord(); // the bytes the tags' keys are views of
    for (size_t t = 0; t < m_tags.size(); ++t)
        tags.append(cdxTagOf(*m_tags[t], keys[t]));
    CdxWriter::Written file;
    const auto written = CdxWriter::write(m_indexPath, tags, currentStamp(), &file, durability);
    if (!written)
        return written.error();
    m_indexHash = written.value();
    m_indexDirty = false;
    m_stampCurrent = true;
    takePages(file.file, file.headers);
    return {};
}

// The pages of the index file as now written: from here on it follows the tags' changes.
void TableImpl::takePages(const QByteArray &file, const std::vector<quint32> &headers)
{
    std::vector<CdxPages::Tag> tags;
    for (size_t t = 0; t < m_tags.size() && t < headers.size(); ++t) {
        (void)m_tags[t]->takeChanges();
        tags.push_back({headers[t], m_tags[t]->expression().isDate() ? '\0' : ' ', m_tags[t]->size()});
    }
    m_pages = tags.size() == m_tags.size() ? CdxPages::read(file, tags) : std::nullopt;
    m_plainDates.assign(m_tags.size(), -1);
}

namespace {

// A date whose stored form sorts as its text does: blank, or a real date.
bool plainDate(const QByteArray &key)
{
    static const QByteArray noDay = CdxWriter::dateKey(QByteArray());
    return key.count(' ') == key.size() || CdxWriter::dateKey(key) != noDay;
}

} // namespace

// Unreadable dates share the stored key of the blank date, so such a tag's
// stored order is not its own: its file is written whole.
bool TableImpl::plainDates(size_t tag)
{
    if (m_plainDates[tag] < 0) {
        const TagIndex &index = *m_tags[tag];
        bool plain = true;
        for (int p = 0; plain && p < index.size(); ++p)
            plain = plainDate(index.keyOf(index.recnoAt(p)));
        m_plainDates[tag] = plain ? 1 : 0;
    }
    return m_plainDates[tag] == 1;
}

// Only the pages the tags' changes touched are written, with the stamp; a
// stamp alone goes straight into its page, which a torn write only makes disagree.
Result<bool> TableImpl::followIndex()
{
    bool follows = true;
    for (size_t t = 0; t < m_tags.size(); ++t) {
        const TagIndex &tag = *m_tags[t];
        const auto changes = m_tags[t]->takeChanges();
        if (!follows || (changes && changes->empty()))
            continue;
        const bool date = tag.expression().isDate();
        if (!changes || (date && !plainDates(t))) {
            follows = false;
            continue;
        }
        follows = m_pages->follow(int(t), *changes, [&](int position) -> std::optional<std::pair<QByteArray, quint32>> {
            if (position < 0 || position >= tag.size())
                return std::nullopt;
            const int recno = tag.recnoAt(position);
            QByteArray key = tag.keyOf(recno);
            if (date && !plainDate(key))
                return std::nullopt;
            return std::pair(date ? CdxWriter::dateKey(key) : std::move(key), quint32(recno));
        });
    }
    if (!follows) {
        m_pages.reset();
        m_indexDirty = true;
        return false;
    }
    CdxStamp stamp = currentStamp();
    const std::vector<CdxPages::Page> pages = m_pages->takeChanged(stamp);
    Result<void> written;
    if (pages.size() == 1 && pages.front().offset == 0) {
        auto found = DiskFile::openExisting(m_indexPath);
        if (found) {
            DiskFile index = std::move(found.value());
            written = index.write(0, pages.front().bytes, pages.front().before);
        } else {
            written = found.error();
        }
    } else if (!pages.empty()) {
        written = CdxJournal::write(CdxJournal::pathFor(m_path), m_indexPath, pages);
    }
    if (!written) {
        m_pages.reset(); // no longer known page by page: written whole next time
        m_indexDirty = true;
        m_stampCurrent = false;
        return written.error();
    }
    m_indexHash = stamp.index;
    m_indexDirty = false;
    m_stampCurrent = true;
    return true;
}

namespace {
// A date key is stored in 8 bytes of its own form, any other key as it reads.
int storedKeyWidth(const KeyExpression &expression)
{
    return expression.isDate() ? 8 : expression.length();
}
} // namespace

// Every tag's key of each record in one block per tag, in record order (a date
// key in its stored form): the records are read once, front to back, for all
// tags together.
std::vector<QByteArray> TableImpl::keysByRecord() const
{
    const int count = m_records.count();
    std::vector<QByteArray> keys;
    std::vector<int> widths;
    for (const auto &tag : m_tags) {
        widths.push_back(storedKeyWidth(tag->expression()));
        keys.emplace_back(qsizetype(count) * widths.back(), Qt::Uninitialized);
    }
    QVarLengthArray<char, 16> date;
    for (int recno = 1; recno <= count; ++recno) {
        const char *record = m_records.record(recno);
        for (size_t t = 0; t < m_tags.size(); ++t) {
            const KeyExpression &expression = m_tags[t]->expression();
            char *key = keys[t].data() + qsizetype(recno - 1) * widths[t];
            if (expression.isDate()) {
                date.resize(expression.length());
                expression.keyInto(record, date.data());
                CdxWriter::dateKeyInto(date.data(), expression.length(), key);
            } else {
                expression.keyInto(record, key);
            }
        }
    }
    return keys;
}

// The tag's entries in its order, each a view of its key in keys (keysByRecord).
CdxTag TableImpl::cdxTagOf(const TagIndex &index, const QByteArray &keys)
{
    CdxTag tag;
    tag.name = index.name();
    tag.expression = index.expression().text();
    tag.keyLength = index.keyLength();
    tag.dateKey = index.expression().isDate();
    tag.unique = index.isUnique();
    const int width = storedKeyWidth(index.expression());
    const char *store = keys.constData();
    tag.entries.reserve(size_t(index.size()));
    for (int p = 0; p < index.size(); ++p) {
        const int recno = index.recnoAt(p);
        tag.entries.emplace_back(QByteArray::fromRawData(store + qsizetype(recno - 1) * width, width), quint32(recno));
    }
    if (tag.dateKey) // "00000000" and blanks are both the empty date in the stored form
        std::stable_sort(tag.entries.begin(), tag.entries.end());
    return tag;
}

CdxStamp TableImpl::currentStamp() const
{
    return {quint32(m_records.count()), m_file.size(), recordsHash(), m_indexHash};
}

QByteArray TableImpl::fileBytes(const QByteArray &records, int count) const
{
    QByteArray bytes = m_header.bytes(quint32(count), Clock::today(), m_indexFlag);
    bytes.append(records);
    bytes.append('\x1A');
    return bytes;
}

// The new file replaces the old one whole; on any failure the old file and
// the records in memory stay as they were.
Result<void> TableImpl::replaceRecords(QByteArray records, int count)
{
    if (auto refused = mayWrite(); !refused)
        return refused;
    // The new table refers to memo blocks: they must be on disk before it is.
    if (auto synced = syncFiles(); !synced)
        return synced.error();
    if (auto replaced = DiskFile::replaceWhole(m_path, fileBytes(records, count)); !replaced)
        return replaced.error();
    m_records.reset(m_header.recordLength(), std::move(records), count);
    recordsReplaced();
    m_modified = false;
    rebuildTags();
    if (auto reopened = reopenFiles(); !reopened) {
        m_open = false;
        return reopened.error();
    }
    return writeIndex();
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

Result<void> TableImpl::close()
{
    if (!m_open)
        return {};
    if (!m_loaded) { // nothing read, nothing to write
        m_file.close();
        if (m_memo)
            m_memo->close();
        m_open = false;
        return {};
    }
    if (changedOutside(true)) { // nothing of this session belongs in that file now
        const Error changed = changedOutsideError(m_path);
        abandon(changed);
        notice(changed);
        return changed;
    }
    m_indexHeld = false; // the close writes it
    if (auto flushed = flush(true); !flushed) {
        m_lastError = flushed.error().text + QStringLiteral(": ") + flushed.error().detail;
        return flushed.error();
    }
    m_file.close();
    if (m_memo)
        m_memo->close();
    m_open = false;
    m_appending = false;
    m_recno = 0;
    return {};
}

Status TableImpl::refuseReadOnly()
{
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
        if (m_records.record(recno)[0] != '*') {
            kept.append(m_records.record(recno), m_records.recordLength());
            ++count;
        }
    }
    m_recno = 0;
    if (auto replaced = replaceRecords(std::move(kept), count); !replaced)
        return fail(replaced.error());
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
    if (!m_memo->isSound())
        return fail(Error::corrupt(QStringLiteral("Memodatei beschädigt"), m_memoPath + QStringLiteral(", Byte 0")));
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    if (auto refused = mayWrite(); !refused)
        return fail(refused.error());

    MemoFile::Builder builder(m_memo->blockSize());
    QByteArray records = m_records.all().toByteArray();
    for (int recno = 1; recno <= m_records.count(); ++recno) {
        char *record = records.data() + qint64(recno - 1) * m_records.recordLength();
        for (int f = 0; f < fieldCount(); ++f) {
            const DbfField &field = m_header.fields()[f];
            const auto reference = memoReference(record, f);
            if (!reference)
                continue;
            // A reference that leads nowhere is blanked rather than copied.
            const auto data = *reference ? m_memo->read(*reference) : std::nullopt;
            const QByteArray text = data ? QByteArray::number(builder.add(*data)).rightJustified(field.width, ' ')
                                         : QByteArray(field.width, ' ');
            std::copy(text.begin(), text.end(), record + field.offset);
        }
    }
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
        if (auto finished = DiskFile::finishReplacement(intent); !finished) {
            m_open = false; // the files are no longer those in memory; the next open finishes
            return fail(replaced.error());
        }
    }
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
    m_indexDirty = m_indexKnown && !m_tags.empty();
    if (auto written = writeIndex(); !written)
        return fail(written.error());
    if (auto synced = syncFiles(); !synced) // a durability point, like close
        return fail(synced.error());
    return Status::Ok;
}

Status TableImpl::fail(const Error &error) const
{
    m_lastError = error.detail.isEmpty() ? error.text : error.text + QStringLiteral(": ") + error.detail;
    return Status::Failed;
}

Status TableImpl::fail(const QString &text) const
{
    return fail(Error::io(text, m_path));
}

} // namespace xbase
