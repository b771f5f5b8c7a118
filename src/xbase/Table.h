#pragma once

#include "CodePage.h"
#include "Result.h"
#include "Types.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace xbase {

class TableImpl;

// One open DBF table with its FPT memo file and its index tags.
//
// Record numbers are 1-based. Navigation follows the selected tag, or record
// order while no tag is selected. A changed field of the current record is
// written when the record pointer moves, on flush and on close. Rows marked
// deleted stay visible to navigation until the table is packed.
//
// Damage in any of the files gives an error value naming the file and the
// offset, or a table that reads what is sound; never a crash or an abort.
// When another program changes the table file while it is open, the next
// top, bottom, go, seek or change reads the table anew and tells it once;
// answers never mix the file as it was with the file as it is.
class Table
{
public:
    ~Table(); // closes; errors of this last write are lost, call close() to see them
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    // Fails without creating when the file is missing, and without touching it
    // when it cannot be read. The file name is matched case-insensitively.
    // Opening writes only what is missing or stale (see TableImpl); a file the
    // user may not write opens read-only and refuses every change.
    static Result<std::unique_ptr<Table>> open(const QString &path);
    // The same with the declared tags: they are taken from the index file when it
    // holds exactly these tags written from the table as it is, else built from
    // the table, and the index file is written anew.
    static Result<std::unique_ptr<Table>> open(const QString &path, const QList<TagSpec> &tags);
    // Creates (replacing) the table, its memo file when it has memo fields, and
    // its index; the table file comes last, so a table file that exists is whole.
    static Result<std::unique_ptr<Table>> create(const QString &path, const QList<FieldSpec> &fields,
                                                 const QList<TagSpec> &tags);

    QString path() const;
    QString lastError() const;
    // What opening found damaged and kept as it is (e.g. bytes beyond the
    // counted records), each told once; such a table refuses every change.
    QList<Error> takeNotices();
    // Reads the records and tags now. A table opened by Engine::openAll reads
    // them on its first use that needs them; what that finds wrong closes the
    // table, told here or by that use's lastError().
    Result<void> load();
    // A walk through every record follows: a large table reads its records
    // whole now, which costs less than reading them as they are looked at.
    void readWhole();
    // A walk reading the memos of many records begins or ends (walks nest):
    // meanwhile memos are read ahead in large reads and what was read is kept,
    // so that another program's changes to the memo file may go unseen.
    void beginMemoWalk();
    void endMemoWalk();

    // Fields
    int fieldCount() const;
    int fieldIndex(const QString &name) const; // -1 when absent; case ignored
    FieldSpec field(int index) const;

    // Records
    int recordCount() const; // deleted rows included
    int recno() const;       // 0 when not on a record
    bool eof() const;
    Status top();
    Status bottom();
    Status skip(int count = 1);
    Status go(int recno);
    // Puts the table on each record in record order, deleted ones included,
    // and calls visit there, which may only read that record (and move other
    // tables). Records not yet read stay unread: they pass through a small
    // window, so that a walk reading a few fields of a large table does not
    // hold its records. Eof once every record was visited.
    Status visitRecords(const std::function<void()> &visit);

    // Reads the memo of each memo field of every row not marked deleted: a
    // reference that leads to no memo is the failure, naming the row. For a
    // check of a table's files before they are taken for others.
    Result<void> readEveryMemo();

    // Field values of the current record
    // Texts are in the code page the header declares (Windows-1252 for ours).
    QString str(int field) const;           // as stored, with trailing blanks
    QString str(const QString &name) const; // convenience, by field name
    const CodePage &codePage() const;
    QByteArray raw(int field) const;
    QByteArrayView view(int field) const; // the stored bytes in place, valid until the table changes
    int width(int field) const;
    long toLong(int field) const;
    double toDouble(int field) const;
    // Stores the text blank-padded or cut to the width. Duplicate: a unique tag
    // already holds the resulting key; Failed: the code page cannot hold a
    // character, named in lastError(). The record is left unchanged either way.
    Status assign(int field, const QString &text);
    Status assign(const QString &name, const QString &text);
    QString memo(int field) const;
    QByteArray memoBytes(int field) const; // the memo's stored bytes, in the table's code page
    Status setMemo(int field, const QString &text);
    // The current record as it stands, and putting such bytes back, so that a
    // write refused halfway leaves the row as it was.
    QByteArray recordBytes() const;
    Status restoreRecord(const QByteArray &record);

    // Append sequence: appendStart, blank, assign fields, append.
    void appendStart();
    void blank();
    Status append(); // Duplicate: refused by a unique tag, nothing added

    // Deletion
    Status deleteRecord(); // marks the current row
    Status recall();
    bool isDeleted() const;
    bool holdsDeletedRecords() const; // any record marked deleted, without moving the pointer
    Status pack();         // new file renamed over the old one
    Status memoCompress(); // memo file and table replaced together, or neither

    // Tags
    int tagCount() const;
    int tagIndex(const QString &name) const; // first 10 characters, case ignored; -1 when absent
    TagSpec tag(int index) const;
    void selectTag(int index); // -1: record order
    int selectedTag() const;
    Status seek(const QString &key);
    Status seekNext(const QString &key);
    // First row whose key in the tag equals key (blank-padded); 0 when none. Does
    // not move the record pointer or change the selected tag.
    int findExact(int tag, const QString &key) const;
    // Rows reached by top, bottom, skip, go, seek and findExact in every table
    // since the program started: what the benchmarks weigh a walk by.
    static quint64 rowsVisited();
    Status reindex();

    // Writes the pending change and syncs; the index file waits for writeIndex(),
    // close, pack, reindex or the engine's flushAll.
    Result<void> flush();
    // Writes the pending change and brings the index file up to the records
    // by its changed pages, without a sync: from here every reader of the
    // folder, and the next open after a kill, finds records and index agreeing.
    Result<void> writeIndex();
    Result<void> close();
    bool isOpen() const;
    // Drops what is in memory, pending change included, without writing it,
    // and reads the files anew (after a transaction was taken back).
    void reload();
    // Closes without writing anything: its files are gone or no longer its own.
    void discard();
    // The table and memo files are as they were when the table opened: nothing
    // written through it since, no change pending and none by another program
    // seen. A copy of them opens as they did. False for a created table.
    bool unchangedSinceOpen();

private:
    friend class Engine;
    explicit Table(std::unique_ptr<TableImpl> impl);
    // When another program changed the table file, the table is read anew
    // (told once through takeNotices); when it cannot be, it stays closed.
    void followOutsideChange(bool now = false) const;
    // Replaces the contents by the files as they are now; why is told when tell is set.
    void readAnew(const Error &why, bool tell) const;
    // The table with its records and tags read.
    TableImpl &contents() const;
    mutable std::unique_ptr<TableImpl> m_impl; // replaced when the file is read anew
    int m_memoWalks = 0;
};

} // namespace xbase
