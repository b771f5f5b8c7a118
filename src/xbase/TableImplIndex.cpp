#include "TableImpl.h"

#include "CdxJournal.h"
#include "CdxWriter.h"
#include "ContentHash.h"

#include <QFileInfo>
#include <QVarLengthArray>

#include <algorithm>

// The index file kept in step with the tags: the stamp's hashes, the pages
// the tags' changes touched, or the whole file written anew.

namespace xbase {

void TableImpl::writeHeldIndex()
{
    if (!std::exchange(m_indexHeld, false) || !m_open || !m_loaded || m_readOnly)
        return;
    (void)writeIndex(DiskFile::Durability::Unsynced); // a failure shows again on close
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

} // namespace xbase
