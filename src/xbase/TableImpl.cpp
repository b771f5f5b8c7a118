#include "TableImpl.h"

#include "Clock.h"
#include "CdxJournal.h"
#include "CdxWriter.h"
#include "FileNames.h"
#include "FileTransaction.h"
#include "FolderSnapshot.h"
#include "TableRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <future>

// Opening a table: what kills left is finished or removed, the header and the
// end of the records are reconciled, the records, memo references and tags read
// (the stored index adopted when its stamp fits); and the close.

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
