#pragma once

#include "Result.h"
#include "CdxPages.h"
#include "CdxStamp.h"
#include "CdxTagReader.h"
#include "CdxWriter.h"
#include "CodePage.h"
#include "DbfHeader.h"
#include "DiskFile.h"
#include "MemoFile.h"
#include "RecordBuffer.h"
#include "TagIndex.h"
#include "Types.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace xbase {

class TableRegistry;

// The working parts of a table: the DBF held in memory and written through,
// its memo file, its tags in memory, the record pointer and the one pending
// change of the current record.
//
// Rules kept here:
// - Records in memory equal the file, except the current record while it has a
//   pending change; that change is written before the pointer moves and on
//   flush and close.
// - Tags always reflect the records in memory, pending change included, so a
//   seek sees what the next flush will write.
// - An append writes the record after the end marker but its first byte,
//   with a new end marker, then the header count (the commit point), then the
//   record's first byte over the old marker. What a kill leaves is therefore
//   this engine's own and told apart from damage: exactly one record behind
//   the old marker is dropped at open, a last counted record still beginning
//   with the marker gets its first byte. Any other bytes beyond the count are
//   damage (a count lowered by a bit flip or by another program): reported,
//   every byte kept, the counted records read, and the table refuses changes.
// - The table file is written last when a table is created (memo and index
//   files first), so a table file that exists is complete; an empty table
//   whose memo file is missing gets a new empty one at open.
// - A table and its memo file are replaced together under an intent record
//   (DiskFile); open first completes an interrupted replacement, then removes
//   the temporaries that kills may have left beside the table.
// - Opening writes only what is missing or stale: an interrupted replacement,
//   records beyond the count, a missing memo file of an empty table, an index
//   file that is missing, stale or damaged. Nothing else, and never the header.
// - What open finds damaged but readable is kept as it is and told once
//   through takeNotices().
// - Tags are taken from the index file only when the file is intact and its
//   stamp names the table as it is (count, size, hash of the records);
//   otherwise they are rebuilt from the records.
// - Every change reaches the file when it is made (the current record when the
//   pointer moves); syncs wait for the durability points: flush, close, pack,
//   memo compaction and reindex. A pack syncs the memo file before the new
//   table replaces the old one.
// - The index file follows the records when asked (writeIndex(): the data
//   store does after each of its operations, or once after a bulk write), by
//   the changed pages alone, those on the paths of the changed entries,
//   written under a journal (CdxJournal) that the next open finishes should a
//   kill come among them; written whole only when its pages are not known
//   (an index of another writer, a new one, after a pack, memo compaction or
//   reindex). Flushing writes records and header and syncs. An index left
//   stale by a kill before its pages went out is detected at the next open.
// - A table the user may read but not write is opened read-only; every write
//   then fails with an error saying so.
// - The records are read into memory, never mapped: another program that
//   truncates or rewrites the file cannot pull records from under a reader.
//   Such a change (size, time, another file under the name) is noticed before
//   every write, which it then refuses, and by the Table on navigation, which
//   then reads the table anew.
// - A table opened for later (openLater) holds only its header until its
//   first use reads records and tags all at once (load()): a folder's tables
//   cost what is used of them. A change by another program before then is
//   simply what that first use reads.
// - A table whose files failed to open never exists as an object, so it is never written.
class TableImpl
{
public:
    // tags: the declared tags; without them the definitions are read from the index file.
    static Result<std::unique_ptr<TableImpl>> open(const QString &path, const std::optional<QList<TagSpec>> &tags);
    // open() in three steps: start() reads the header and finishes what a
    // kill left, loadContents() reads records and tags and writes nothing,
    // finishOpen() writes an index found missing or stale.
    static Result<std::unique_ptr<TableImpl>> start(const QString &path);
    Result<void> loadContents(const std::optional<QList<TagSpec>> &tags);
    void finishOpen();
    // open() but for its reading: the records and tags wait for load(), which
    // every use that needs them calls first. Until then the table holds no
    // more than its header, and nothing of it can be pending.
    static Result<std::unique_ptr<TableImpl>> openLater(const QString &path, const std::optional<QList<TagSpec>> &tags);
    bool isLoaded() const { return m_loaded; }
    // What loading found wrong closes the table (told by the error and lastError()).
    Result<void> load();
    // A table file of this size or more has its records read as they are
    // looked at (RecordBuffer::defer); tests lower it.
    static inline qint64 deferRecordsFrom = qint64(1) << 20;
    // Every record is about to be looked at: read them whole, at the load
    // when it is still to come, else what is still deferred, at once.
    void readWhole();
    void keepMemoReads(bool keep);
    static Result<std::unique_ptr<TableImpl>> create(const QString &path, const QList<FieldSpec> &fields,
                                                     const QList<TagSpec> &tags);
    ~TableImpl();

    void attach(std::shared_ptr<TableRegistry> registry);

    QString path() const { return m_path; }
    QString lastError() const { return m_lastError; }
    bool isOpen() const { return m_open; }
    bool unchangedSinceOpen();
    // Damage found and kept, each told once: the caller reports them.
    QList<Error> takeNotices() { return std::exchange(m_notices, {}); }
    void notice(const Error &found);

    // Another program changed the table file since this engine last read or
    // wrote it. Looked at no more often than every few milliseconds, unless now.
    bool changedOutside(bool now);
    // Closes without writing anything: the file is no longer what was read.
    void abandon(const Error &why);
    // Writes of this table that waited in a transaction reached the files.
    void noteWrittenOut(const QSet<FileKey> &files);
    static Error changedOutsideError(const QString &path);
    const std::optional<QList<TagSpec>> &declaredTags() const { return m_declared; }
    const std::shared_ptr<TableRegistry> &registry() const { return m_registry; }

    int fieldCount() const { return int(m_header.fields().size()); }
    int fieldIndex(const QString &name) const;
    FieldSpec field(int index) const;

    int recordCount() const { return m_records.count(); }
    int recno() const { return m_appending ? 0 : m_recno; }
    bool eof() const { return !m_appending && m_recno == 0; }
    Status top();
    Status bottom();
    Status skip(int count);
    Status go(int recno);
    // Puts the table on each record in record order, deleted ones included,
    // and calls visit there, which may only read it; records not yet in
    // memory are read in a small window and not kept. Ends past the end.
    Status visitRecords(const std::function<void()> &visit);

    const CodePage &codePage() const { return m_codePage; }
    QByteArray raw(int field) const { return view(field).toByteArray(); }
    QByteArrayView view(int field) const; // valid until the table changes
    int width(int field) const;
    Status assign(int field, const QString &text);
    QString memo(int field) const;
    QByteArray memoBytes(int field) const;
    Status setMemo(int field, const QString &text);
    QByteArray recordBytes() const;
    Status restoreRecord(const QByteArray &record);

    void appendStart();
    void blank();
    Status append();

    Status deleteRecord();
    Status recall();
    Status setDeletionMark(char mark);
    bool isDeleted() const;
    bool holdsDeletedRecords() const;
    Result<void> readEveryMemo();
    Status pack();
    Status memoCompress();

    int tagCount() const { return int(m_tags.size()); }
    int tagIndex(const QString &name) const;
    TagSpec tag(int index) const;
    void selectTag(int index);
    int selectedTag() const { return m_selected; }
    Status seek(const QString &key);
    Status seekNext(const QString &key);
    int findExact(int tag, const QString &key) const;
    Status reindex();

    // withIndex: write the index file too when a key changed (a checkpoint).
    Result<void> flush(bool withIndex = false);
    // Brings the index file up to the records now, without a sync.
    Result<void> writeIndexNow() { return writeIndex(); }
    // The index write finishOpen() held back (Engine::holdIndexWrites), if still due.
    void writeHeldIndex();
    Result<void> close();

private:
    TableImpl() = default;
    Result<void> openFiles(const QString &resolvedPath);
    qint64 recordsToRead() const;
    Result<void> readRecords(bool large, bool hashAlong);
    bool fillRecords(char *to, qint64 offset, qint64 length) const;
    void noteDeletedInPass(const char *records, qint64 first, qint64 count);
    // A deferred table's records come into memory by the page, as a search touches them here and there.
    static int recordsPerFill(int recordLength) { return std::max(1, 4096 / std::max(1, recordLength)); }
    struct StoredIndex
    {
        bool exists = false;
        std::optional<CdxTagReader> reader;
        std::vector<std::optional<CdxTagReader::Keys>> keys; // by tag, as far as walked
    };
    StoredIndex readStoredIndex(const std::optional<QList<TagSpec>> &tags) const;
    Result<void> loadTags(const std::optional<QList<TagSpec>> &tags, StoredIndex &&stored);
    Result<void> reconcileEnd(qint64 fileSize);
    Result<void> mayWrite(); // fails, writing nothing, when another program changed the file
    void noteOwnWrite();
    void refuseChanges(const Error &why);
    Result<void> openMemo();
    void tellMemoReferences();
    void collectMemoReferences(const char *records, int count, std::vector<quint32> &blocks) const;
    bool adoptStoredTags(StoredIndex &index); // takes the keys over
    quint64 fieldsHash() const;
    quint64 recordsHash() const;
    void recordWritten(int recno);
    void recordsReplaced() { m_recordHashesLost = true; }
    static QString intentPath(const QString &tablePath);
    static Result<void> finishInterrupted(const QString &tablePath);
    Status refuseReadOnly();
    Result<void> reopenFiles();
    void rememberRecordOnDisk(); // before the current record first changes in memory
    void forgetOnDisk();
    void rebuildTags();

    bool validField(int field) const { return m_open && field >= 0 && field < fieldCount(); }
    const char *current() const;
    Status leaveRecord();
    Status fail(const Error &error) const;
    Status fail(const QString &text) const;
    Status atEnd();
    Status moveToPosition(int position);
    int currentPosition(const TagIndex &tag);
    TagIndex *selected() const;

    Status changeCurrent(const QByteArray &record);
    Status store(int field, const QByteArray &bytes);
    Status refuseCharacters(const QString &text) const;
    std::optional<quint32> memoReference(const char *record, int field) const;

    Result<void> writeRecord(int recno);
    Result<void> writeHeader();
    Result<void> writePending();
    // Unsynced only where a torn file costs nothing but a rebuild (see finishOpen).
    Result<void> writeIndex(DiskFile::Durability durability = DiskFile::Durability::Synced);
    Result<bool> followIndex(); // false: the index file must be written whole
    bool plainDates(size_t tag);
    void takePages(const QByteArray &file, const std::vector<quint32> &headers);
    Result<void> syncFiles(); // table and memo file, when written since the last sync
    std::vector<QByteArray> keysByRecord() const;
    // The tag's entries, their keys views of keys, which must outlive them.
    static CdxTag cdxTagOf(const TagIndex &index, const QByteArray &keys);
    CdxStamp currentStamp() const;
    QByteArray fileBytes(const QByteArray &records, int count) const;
    Result<void> replaceRecords(QByteArray records, int count);

    QString m_path;
    QString m_memoPath;
    QString m_indexPath;
    bool m_indexExists = false; // when the files were opened
    DbfHeader m_header;
    CodePage m_codePage;
    DiskFile m_file;
    std::optional<MemoFile> m_memo;
    RecordBuffer m_records;
    std::vector<std::unique_ptr<TagIndex>> m_tags;
    std::shared_ptr<TableRegistry> m_registry;
    mutable QString m_lastError;
    QList<Error> m_notices;
    std::optional<QList<TagSpec>> m_declared; // as opened
    DiskFile::Identity m_seen;                // of the table file as last read or written here
    qint64 m_checkedAt = 0;                   // steady clock, nanoseconds
    quint64 m_ownWrites = 0;                  // to the table or memo file through this table
    quint64 m_writesAtOpen = ~quint64(0);     // m_ownWrites once opened; a created table never was
    std::optional<Error> m_refusal; // changes refused: the files are kept as found

    int m_selected = -1;
    int m_recno = 0;
    bool m_dirty = false;
    // What the file holds, known from reading or writing it, so that a running
    // transaction need not read it again before it is overwritten: the current
    // record as it was when it became dirty, and the fixed header.
    QByteArray m_recordOnDisk;
    int m_recordOnDiskNo = 0;
    QByteArray m_headOnDisk;
    bool m_appending = false;
    QByteArray m_appendRecord;
    const char *m_visiting = nullptr; // the record visitRecords() is on, when not kept

    bool m_open = false;
    bool m_loaded = false; // records and tags read
    bool m_keepMemoReads = false;
    bool m_wholeAtLoad = false; // readWhole() came before the load: no deferring
    bool m_readOnly = false;
    bool m_truncated = false;    // the file holds fewer records than its header counts; only a change rewrites that
    bool m_modified = false;     // the header date is brought up to today on the next header write
    bool m_unsynced = false;     // written since the last sync
    bool m_indexKnown = false;   // tag definitions known: the index file may be written
    bool m_indexDirty = false;   // a key changed since the index file was written
    bool m_stampCurrent = false; // the index file's stamp describes the table file as it is
    bool m_indexFlag = false;
    bool m_indexHeld = false;    // finishOpen() left a stale index file for later (holdIndexWrites)

    qint64 m_openedSize = 0; // of the table file once opened, before any change
    quint64 m_fieldsHash = 0;
    // The records' hash (CdxStamp) as a sum of each block's share, brought
    // up to date by the blocks of the records written since it was last taken.
    mutable std::vector<quint64> m_blockHashes; // by block of CdxStamp::recordsPerBlock records
    mutable int m_hashedCount = 0;              // records when last taken
    mutable quint64 m_recordsHash = 0;
    mutable std::vector<int> m_recordsWritten;
    mutable bool m_recordHashesLost = true; // all records to be hashed anew
    std::vector<bool> m_deletedInPass;        // by fill of deferred records: one was marked deleted
    mutable bool m_fillFailed = false;       // a deferred block of records was no longer in the file
    quint64 m_indexHash = 0;                       // of the index file as last written or taken
    std::optional<CdxPages> m_pages;               // of the index file, when it may follow page by page
    std::vector<signed char> m_plainDates;         // by tag: stored order is the tag's (1), not (0), unknown (-1)

    struct Position
    {
        int tag = -1;
        quint64 version = 0;
        int recno = 0;
        int position = -1;
    } m_position;
};

} // namespace xbase
