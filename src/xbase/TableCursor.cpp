// The record pointer, field access and index lookups of TableImpl.
#include "TableImpl.h"

#include "KeyBytes.h"
#include "LegacyText.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstring>

namespace xbase {

namespace {

// What a walk through records not kept reads at a time: the window stays in the heap's reused memory.
constexpr int VisitWindowBytes = 64 << 10;

// N and F both count as numeric; any letter not listed, unknown ones included, is treated as
// character.
FieldType typeOf(char type)
{
    switch (type) {
    case 'D': return FieldType::Date;
    case 'M': return FieldType::Memo;
    case 'N':
    case 'F': return FieldType::Numeric;
    case 'L': return FieldType::Logical;
    default: return FieldType::Character;
    }
}

} // namespace

int TableImpl::fieldIndex(const QString &name) const
{
    // Callers mostly ask by the name as stored (upper case): an exact
    // comparison, which mostly stops at the length, finds it before the
    // case-blind search would.
    const QList<DbfField> &fields = m_header.fields();
    for (int i = 0; i < fieldCount(); ++i) {
        if (fields[i].name == name)
            return i;
    }
    // Only the wanted name is trimmed for the second pass, so " name " finds a field stored as
    // "NAME"; the first match in field order wins.
    const QString wanted = name.trimmed();
    for (int i = 0; i < fieldCount(); ++i) {
        if (fields[i].name.compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

FieldSpec TableImpl::field(int index) const
{
    // An index out of range gives a default FieldSpec rather than failing.
    if (index < 0 || index >= fieldCount())
        return {};
    const DbfField &f = m_header.fields()[index];
    return {f.name, typeOf(f.type), f.width, f.decimals};
}

// Precedence: the append buffer, then the record under a visit walk, then the buffered record;
// record() may read a deferred block first, and recno 0 gives null.
const char *TableImpl::current() const
{
    if (!m_open)
        return nullptr;
    if (m_appending)
        return m_appendRecord.constData();
    if (m_visiting)
        return m_visiting;
    return m_recno > 0 ? m_records.record(m_recno) : nullptr;
}

// Writes the pending change of the current record and ends an unfinished append.
Status TableImpl::leaveRecord()
{
    // An unfinished append is dropped by every move, even when nothing is dirty; a failed write
    // leaves m_dirty set, so the next move tries again.
    if (!m_open)
        return fail(QStringLiteral("Tabelle nicht offen"));
    m_appending = false;
    if (!m_dirty)
        return Status::Ok;
    if (auto written = writeRecord(m_recno); !written)
        return fail(written.error());
    m_dirty = false;
    return Status::Ok;
}

Status TableImpl::atEnd()
{
    // Recno 0 is the past-the-end state that skip and seekNext test for.
    m_recno = 0;
    return Status::Eof;
}

TagIndex *TableImpl::selected() const
{
    return m_selected >= 0 ? m_tags[size_t(m_selected)].get() : nullptr;
}

// Requires a selected tag. The cached position lets the next skip avoid positionOf while the tag's
// version and the record stay the same.
Status TableImpl::moveToPosition(int position)
{
    const TagIndex *tag = selected();
    if (position < 0 || position >= tag->size())
        return atEnd();
    m_recno = tag->recnoAt(position);
    m_position = {m_selected, tag->version(), m_recno, position};
    return Status::Ok;
}

// A negative position means the record is not found in the tag; callers turn it into Eof or a
// fresh seek.
int TableImpl::currentPosition(const TagIndex &tag)
{
    if (m_position.tag == m_selected && m_position.version == tag.version() && m_position.recno == m_recno)
        return m_position.position;
    const int position = tag.positionOf(m_recno);
    m_position = {m_selected, tag.version(), m_recno, position};
    return position;
}

Status TableImpl::top()
{
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    // An empty tag gives Eof through moveToPosition's range check.
    if (selected())
        return moveToPosition(0);
    if (m_records.count() == 0)
        return atEnd();
    m_recno = 1;
    return Status::Ok;
}

Status TableImpl::bottom()
{
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    // With an empty tag size() - 1 is -1, which moveToPosition turns into Eof.
    if (const TagIndex *tag = selected())
        return moveToPosition(tag->size() - 1);
    if (m_records.count() == 0)
        return atEnd();
    m_recno = m_records.count();
    return Status::Ok;
}

Status TableImpl::skip(int count)
{
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    if (m_recno == 0) { // past the end: only a step back leads onto a record
        if (count >= 0)
            return Status::Eof;
        // From past the end, skip(-1) lands on the last row with count 0; skip(-3) lands on the
        // last row and then goes two back.
        if (const Status last = bottom(); last != Status::Ok)
            return last;
        ++count;
    }
    if (const TagIndex *tag = selected()) {
        const int position = currentPosition(*tag);
        if (position < 0)
            return atEnd();
        // Clamping to -1..size keeps the sum in range and sends any overshoot to Eof: size 5,
        // position 3, count 10 gives 5, so Eof.
        return moveToPosition(int(std::clamp<qint64>(qint64(position) + count, -1, tag->size())));
    }
    // Computed in qint64 so that recno plus a large count cannot overflow.
    const qint64 target = qint64(m_recno) + count;
    if (target < 1 || target > m_records.count())
        return atEnd();
    m_recno = int(target);
    return Status::Ok;
}

Status TableImpl::visitRecords(const std::function<void()> &visit)
{
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    const int length = m_header.recordLength();
    // A 200-byte record gives 327 records per window; a record larger than the window still gets
    // one.
    const int perWindow = std::max(1, VisitWindowBytes / std::max(1, length));
    std::vector<char> window;
    // The guard clears m_visiting even when visit throws, so current() goes back to the buffer.
    const auto off = qScopeGuard([this] { m_visiting = nullptr; });
    for (int first = 1; first <= m_records.count(); first += perWindow) {
        const int count = std::min(perWindow, m_records.count() - first + 1);
        // m_visiting points into window or into the buffer and is valid only during its own visit;
        // recno is set for each record so recno() reports it, and the walk ends past the end with
        // Eof.
        const char *records = m_records.peek(first, count, window);
        for (int i = 0; i < count; ++i) {
            m_recno = first + i;
            m_visiting = records + qint64(i) * length;
            visit();
        }
    }
    return atEnd();
}

Status TableImpl::go(int recno)
{
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    // An out-of-range recno still writes the pending change first, then leaves the pointer past
    // the end.
    if (recno < 1 || recno > m_records.count())
        return atEnd();
    m_recno = recno;
    return Status::Ok;
}

QByteArrayView TableImpl::view(int field) const
{
    const char *record = current();
    // The view points into whichever record current() chose, so it lives only as long as that
    // record does.
    if (!record || !validField(field))
        return {};
    const DbfField &f = m_header.fields()[field];
    return QByteArrayView(record + f.offset, f.width);
}

int TableImpl::width(int field) const
{
    return field >= 0 && field < fieldCount() ? m_header.fields()[field].width : 0;
}

Status TableImpl::assign(int field, const QString &text)
{
    if (!validField(field))
        return fail(QStringLiteral("Unbekanntes Feld"));
    // Memo fields hold a block reference, so they change only through setMemo.
    if (m_header.fields()[field].type == 'M')
        return fail(QStringLiteral("Memofelder werden als Memo geschrieben"));
    QByteArray bytes;
    if (!m_codePage.encode(text, bytes))
        return refuseCharacters(text);
    const int w = m_header.fields()[field].width;
    // Cut first, then padded, on the encoded bytes: width 5 turns "AB" into "AB   " and "ABCDEFG"
    // into "ABCDE".
    return store(field, bytes.left(w).leftJustified(w, ' '));
}

QByteArray TableImpl::recordBytes() const
{
    // Empty while appending, so restoreRecord cannot target the append buffer.
    const char *record = m_appending ? nullptr : current();
    return record ? QByteArray(record, m_records.recordLength()) : QByteArray();
}

Status TableImpl::restoreRecord(const QByteArray &record)
{
    const char *now = m_appending ? nullptr : current();
    if (!now || record.size() != m_records.recordLength())
        return fail(QStringLiteral("Kein aktueller Satz"));
    // Identical bytes leave m_dirty and the tags untouched.
    if (std::memcmp(now, record.constData(), size_t(record.size())) == 0)
        return Status::Ok;
    return changeCurrent(record);
}

// Nothing is stored: a "?" in place of a character would lose it unnoticed.
Status TableImpl::refuseCharacters(const QString &text) const
{
    return fail(Error::user(LegacyText::refusal(m_codePage.outside(text))));
}

Status TableImpl::store(int field, const QByteArray &bytes)
{
    if (!current())
        return fail(QStringLiteral("Kein aktueller Satz"));
    const DbfField &f = m_header.fields()[field];
    // An append only edits its own buffer; unique tags are checked when append() runs.
    if (m_appending) {
        m_appendRecord.replace(f.offset, f.width, bytes);
        return Status::Ok;
    }
    QByteArray record = m_records.bytes(m_recno);
    record.replace(f.offset, f.width, bytes);
    return changeCurrent(record);
}

// Replaces the current record in memory and moves its tag entries; a key that
// a unique tag already holds for another record refuses the whole change.
Status TableImpl::changeCurrent(const QByteArray &record)
{
    // Every key is checked before anything is touched, so a Duplicate leaves both the record and
    // the tags as they were; afterwards entries are erased while the record still holds its old
    // bytes and inserted once the new bytes are in place.
    std::vector<TagIndex *> moved;
    for (const auto &tag : m_tags) {
        const QByteArray key = tag->expression().keyOf(record.constData());
        if (key == tag->keyOf(m_recno))
            continue;
        if (tag->isUnique() && tag->holderOf(key, m_recno) != 0) {
            fail(QStringLiteral("Schlüssel schon vorhanden im Index %1").arg(tag->name()));
            return Status::Duplicate;
        }
        moved.push_back(tag.get());
    }
    for (TagIndex *tag : moved)
        tag->erase(m_recno);
    rememberRecordOnDisk();
    std::memcpy(m_records.record(m_recno), record.constData(), size_t(record.size()));
    for (TagIndex *tag : moved)
        tag->insert(m_recno);
    // The index counts as dirty only when m_indexKnown is set and some key actually moved.
    if (!moved.empty())
        m_indexDirty = m_indexKnown;
    m_dirty = true;
    return Status::Ok;
}

std::optional<quint32> TableImpl::memoReference(const char *record, int field) const
{
    const DbfField &f = m_header.fields()[field];
    // Nullopt for a field that is not a memo; a blank or unreadable reference gives 0, such as "
    // " with nothing in it, while "        12" gives 12.
    if (f.type != 'M')
        return std::nullopt;
    bool ok = false;
    const quint32 block = QByteArrayView(record + f.offset, f.width).trimmed().toUInt(&ok);
    return ok ? block : 0; // blank or unreadable: no memo
}

Result<void> TableImpl::readEveryMemo()
{
    QList<int> memoFields;
    for (int f = 0; f < m_header.fields().size(); ++f) {
        if (m_header.fields()[f].type == 'M')
            memoFields.append(f);
    }
    // A table without memo fields passes, even without a memo file.
    if (memoFields.isEmpty())
        return {};
    if (!m_memo || !m_memo->isSound())
        return Error::corrupt(QStringLiteral("Memodatei nicht lesbar"), m_memoPath);
    Result<void> outcome;
    const Status walked = visitRecords([&] {
        // Rows marked deleted are skipped, and once one reference has failed the remaining visits
        // return at once, so the first broken reference is the one reported.
        if (!outcome || m_visiting[0] == '*')
            return;
        for (const int field : std::as_const(memoFields)) {
            const auto block = memoReference(m_visiting, field);
            if (block && *block != 0 && !m_memo->read(*block))
                outcome = Error::corrupt(QStringLiteral("Memo nicht lesbar"),
                                         QStringLiteral("%1, Satz %2, Feld %3: Block %4")
                                             .arg(m_memoPath)
                                             .arg(m_recno)
                                             .arg(m_header.fields()[field].name)
                                             .arg(*block));
        }
    });
    // A Failed walk comes from leaveRecord before any row was visited; it is reported as the
    // table's own error.
    if (walked == Status::Failed && outcome)
        return Error::corrupt(QStringLiteral("Tabelle nicht lesbar"), m_path + QStringLiteral(": ") + lastError());
    return outcome;
}

QString TableImpl::memo(int field) const
{
    return m_codePage.decode(memoBytes(field));
}

QByteArray TableImpl::memoBytes(int field) const
{
    const char *record = current();
    if (!record || !validField(field) || !m_memo)
        return {};
    const auto block = memoReference(record, field);
    // Yields empty bytes for no record, a bad field, no memo file, a non-memo field or reference
    // 0; an unreadable block is also empty through value_or.
    if (!block || *block == 0)
        return {};
    return m_memo->read(*block).value_or(QByteArray());
}

Status TableImpl::setMemo(int field, const QString &text)
{
    if (!validField(field) || m_header.fields()[field].type != 'M' || !m_memo)
        return fail(QStringLiteral("Kein Memofeld"));
    const char *record = current();
    if (!record)
        return fail(QStringLiteral("Kein aktueller Satz"));
    const int w = m_header.fields()[field].width;
    QByteArray data;
    if (!m_codePage.encode(text, data))
        return refuseCharacters(text);
    // Empty text blanks the reference without writing to the memo file.
    if (data.isEmpty())
        return store(field, QByteArray(w, ' '));
    m_unsynced = true;
    ++m_ownWrites;
    const auto written = m_memo->append(data);
    if (!written)
        return fail(written.error());
    // The new block number is right-aligned in the field: block 37 in a width of 10 becomes eight
    // blanks then "37".
    return store(field, QByteArray::number(written.value()).rightJustified(w, ' '));
}

void TableImpl::appendStart()
{
    if (leaveRecord() != Status::Ok)
        return;
    // If leaveRecord fails no append begins; the all-blank buffer starts with a blank deletion
    // byte, so the new row is not deleted.
    m_appendRecord = QByteArray(m_records.recordLength(), ' ');
    m_appending = true;
}

void TableImpl::blank()
{
    if (m_appending) {
        // Byte 0, the deletion mark, is kept; only the fields are blanked.
        std::fill(m_appendRecord.begin() + 1, m_appendRecord.end(), ' ');
        return;
    }
    // For a stored record the blanking goes through changeCurrent, whose result is dropped: a
    // Duplicate there simply leaves the record as it was.
    if (current()) {
        QByteArray record = m_records.bytes(m_recno);
        std::fill(record.begin() + 1, record.end(), ' ');
        (void)changeCurrent(record);
    }
}

Status TableImpl::append()
{
    if (!m_open || !m_appending)
        return fail(QStringLiteral("Kein Anhängen begonnen"));
    // Every unique tag is checked before anything is written, and a Duplicate ends the append.
    for (const auto &tag : m_tags) {
        if (tag->isUnique() && tag->holderOf(tag->expression().keyOf(m_appendRecord.constData())) != 0) {
            m_appending = false;
            fail(QStringLiteral("Schlüssel schon vorhanden im Index %1").arg(tag->name()));
            return Status::Duplicate;
        }
    }
    const int recno = m_records.count() + 1;
    // Header length 290, record length 100, recno 4 give offset 590.
    const qint64 offset = m_header.headerLength() + qint64(recno - 1) * m_records.recordLength();
    if (auto refused = mayWrite(); !refused) {
        m_appending = false;
        return fail(refused.error());
    }
    m_modified = true;
    m_unsynced = true;
    // The old end marker stays until the count is written, so that a kill
    // leaves a file every reader takes to end where the count says (TableImpl).
    if (auto written = m_file.write(offset + 1, m_appendRecord.mid(1) + '\x1A'); !written)
        return fail(written.error());
    // The record went to offset + 1 without its first byte, followed by the end marker; the first
    // byte is written only after the header's count was raised.
    noteOwnWrite();
    m_records.append(m_appendRecord);
    recordWritten(recno);
    // On failure the record is taken out of memory again, so memory matches a file whose count was
    // not raised.
    if (auto written = writeHeader(); !written) {
        // The count on disk was not raised, so the file still ends before this record.
        m_records.removeLast();
        recordsReplaced();
        return fail(written.error());
    }
    // Counted from here: should this last write fail, the next open completes it.
    const auto flagged = m_file.write(offset, m_appendRecord.left(1));
    // Tags take the row only after the count was written; a failed last write still leaves the row
    // appended, indexed and current, but the call returns Failed.
    noteOwnWrite();
    m_appending = false;
    for (const auto &tag : m_tags)
        tag->insert(recno);
    m_indexDirty = m_indexKnown && !m_tags.empty();
    m_recno = recno;
    return flagged ? Status::Ok : fail(flagged.error());
}

Status TableImpl::deleteRecord()
{
    return setDeletionMark('*');
}

Status TableImpl::recall()
{
    return setDeletionMark(' ');
}

// Only byte 0 changes, without changeCurrent's key checks, and no tag entry is moved.
Status TableImpl::setDeletionMark(char mark)
{
    if (m_appending || !current())
        return fail(QStringLiteral("Kein aktueller Satz"));
    rememberRecordOnDisk();
    m_records.record(m_recno)[0] = mark;
    m_dirty = true;
    return Status::Ok;
}

bool TableImpl::isDeleted() const
{
    const char *record = current();
    return record && record[0] == '*';
}

// A block of records not read yet is as the first pass found it.
bool TableImpl::holdsDeletedRecords() const
{
    // An unread block is judged by what the first pass found; a block without an entry in
    // m_deletedInPass counts as holding one. recno then jumps to the block's last record: with
    // perFill 1000, recno 1 unread sets recno to 1000, and the loop goes on at 1001.
    const int perFill = recordsPerFill(m_records.recordLength());
    for (int recno = 1; recno <= m_records.count(); ++recno) {
        if (!m_records.isRead(recno)) {
            const size_t fill = size_t((recno - 1) / perFill);
            if (fill >= m_deletedInPass.size() || m_deletedInPass[fill])
                return true;
            recno = int(fill + 1) * perFill;
        } else if (m_records.record(recno)[0] == '*') {
            return true;
        }
    }
    return false;
}

int TableImpl::tagIndex(const QString &name) const
{
    // Names are matched on their first 10 characters: "CUSTOMERNAME" looks for "CUSTOMERNA".
    const QString wanted = name.left(10);
    for (size_t i = 0; i < m_tags.size(); ++i) {
        if (m_tags[i]->name().compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

TagSpec TableImpl::tag(int index) const
{
    if (index < 0 || index >= tagCount())
        return {};
    const TagIndex &t = *m_tags[size_t(index)];
    return {t.name(), t.expression().text(), t.isUnique()};
}

void TableImpl::selectTag(int index)
{
    // Any index out of range selects record order.
    m_selected = index >= 0 && index < tagCount() ? index : -1;
}

Status TableImpl::seek(const QString &key)
{
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    const TagIndex *tag = selected();
    if (!tag)
        return fail(QStringLiteral("Kein Index gewählt"));
    const KeyBytes keyBytes(key, tag->keyLength(), m_codePage);
    const QByteArray &text = keyBytes.bytes();
    // lowerBound gives the first key not below the search key, and the match is a prefix test, so
    // a short key finds the first row whose key starts with it; a miss leaves the pointer past the
    // end.
    const int position = tag->lowerBound(text);
    if (position >= tag->size() || !tag->keyAtStartsWith(position, text)) {
        atEnd();
        return Status::NotFound;
    }
    return moveToPosition(position);
}

// Moves on only while the current record still carries the key; a record
// whose key changed since the seek makes this a fresh seek, so loops that
// blank or change the keys they find still visit every matching row.
Status TableImpl::seekNext(const QString &key)
{
    if (const Status left = leaveRecord(); left != Status::Ok)
        return left;
    const TagIndex *tag = selected();
    if (!tag)
        return fail(QStringLiteral("Kein Index gewählt"));
    const KeyBytes keyBytes(key, tag->keyLength(), m_codePage);
    const QByteArray &text = keyBytes.bytes();
    if (m_recno == 0 || !tag->keyStartsWith(m_recno, text))
        return seek(key);
    const int position = currentPosition(*tag);
    if (position < 0)
        return seek(key);
    // When the next position no longer starts with the key, the pointer is left past the end with
    // NotFound.
    if (position + 1 >= tag->size() || !tag->keyAtStartsWith(position + 1, text)) {
        atEnd();
        return Status::NotFound;
    }
    return moveToPosition(position + 1);
}

int TableImpl::findExact(int tag, const QString &key) const
{
    // As a const lookup it does not call leaveRecord, so a pending change of the current record is
    // not yet reflected in the tags.
    if (!m_open || tag < 0 || tag >= tagCount())
        return 0;
    const TagIndex &index = *m_tags[size_t(tag)];
    // The key's bytes may be the converter's own buffer: it lives as long as the lookup.
    const KeyBytes bytes(key, index.keyLength(), m_codePage);
    // Padded to the full key length so only an exact key matches, unlike the prefix match of seek.
    const QByteArray text = bytes.bytes().leftJustified(index.keyLength(), ' ');
    return index.holderOf(text);
}

} // namespace xbase
