#include "TagIndex.h"

#include "CdxWriter.h"

#include <algorithm>
#include <cstring>

namespace xbase {

TagIndex::TagIndex(QString name, KeyExpression expression, bool unique, const RecordBuffer &records)
    : m_name(std::move(name)), m_expression(std::move(expression)), m_unique(unique), m_records(records)
{
}

quint64 TagIndex::prefixOf(const char *key, int length)
{
    quint64 prefix = 0;
    for (int i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < length ? quint8(key[i]) : 0);
    return prefix;
}

TagIndex::Entry TagIndex::entryFor(quint32 recno) const
{
    return {m_expression.prefixOf(m_records.record(int(recno))), recno};
}

bool TagIndex::less(const Entry &a, const Entry &b) const
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix;
    if (keyLength() > 8) {
        if (const int c = m_expression.compareRecords(m_records.record(int(a.recno)), m_records.record(int(b.recno))))
            return c < 0;
    }
    return a.recno < b.recno;
}

TagIndex::Probe TagIndex::probe(const QByteArray &key, quint32 recno) const
{
    const int length = std::min(int(key.size()), keyLength());
    return {key.constData(), length, prefixOf(key.constData(), length), recno};
}

// Orders an entry against a probe over the probe's length, then by record number.
int TagIndex::compare(const Entry &entry, const Probe &probe) const
{
    const int head = std::min(probe.length, 8);
    if (head > 0) {
        const int shift = 64 - 8 * head;
        const quint64 a = entry.prefix >> shift, b = probe.prefix >> shift;
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (probe.length > 8) {
        if (const int c = m_expression.compare(m_records.record(int(entry.recno)), probe.key, probe.length); c != 0)
            return c;
    }
    if (entry.recno != probe.recno)
        return entry.recno < probe.recno ? -1 : 1;
    return 0;
}

std::vector<TagIndex::Entry>::const_iterator TagIndex::lowerBound(const Probe &probe) const
{
    if (!m_fencesValid) {
        m_fences.clear();
        for (size_t i = 0; i < m_entries.size(); i += FenceStep)
            m_fences.push_back(m_entries[i].prefix);
        m_topFences.clear();
        for (size_t i = 0; i < m_fences.size(); i += FenceStep)
            m_topFences.push_back(m_fences[i]);
        m_fencesValid = true;
    }
    // Only entries between the fences below and above the probe's prefix can
    // be the answer; equal prefixes may span several fences. The top fences
    // narrow the search of the fences the same way.
    const int head = std::min(probe.length, 8);
    const int shift = head > 0 ? 64 - 8 * head : 0;
    auto masked = [&](quint64 prefix) { return head > 0 ? prefix >> shift : 0; };
    const quint64 wanted = masked(probe.prefix);
    auto isBelow = [&](quint64 f) { return masked(f) < wanted; };
    auto notAbove = [&](quint64 f) { return masked(f) <= wanted; };
    const auto topBelow = std::partition_point(m_topFences.begin(), m_topFences.end(), isBelow);
    const auto topAbove = std::partition_point(topBelow, m_topFences.end(), notAbove);
    const size_t first = topBelow == m_topFences.begin() ? 0 : size_t(topBelow - m_topFences.begin() - 1) * FenceStep;
    const size_t last = topAbove == m_topFences.end() ? m_fences.size()
                                                      : size_t(topAbove - m_topFences.begin()) * FenceStep;
    const auto below = std::partition_point(m_fences.begin() + qsizetype(first), m_fences.begin() + qsizetype(last),
                                            isBelow);
    const auto above = std::partition_point(below, m_fences.begin() + qsizetype(last), notAbove);
    const size_t from = below == m_fences.begin() ? 0 : size_t(below - m_fences.begin() - 1) * FenceStep;
    const size_t to = above == m_fences.end() ? m_entries.size() : size_t(above - m_fences.begin()) * FenceStep;
    return std::partition_point(m_entries.begin() + qsizetype(from), m_entries.begin() + qsizetype(to),
                                [&](const Entry &e) { return compare(e, probe) < 0; });
}

void TagIndex::changed()
{
    m_fencesValid = false;
    ++m_version;
}

void TagIndex::rebuild()
{
    m_entries.clear();
    m_entries.reserve(size_t(m_records.count()));
    for (int recno = 1; recno <= m_records.count(); ++recno)
        m_entries.push_back(entryFor(quint32(recno)));
    std::sort(m_entries.begin(), m_entries.end(), [this](const Entry &a, const Entry &b) { return less(a, b); });
    if (m_unique) {
        const auto last = std::unique(m_entries.begin(), m_entries.end(), [this](const Entry &a, const Entry &b) {
            return a.prefix == b.prefix
                && m_expression.compareRecords(m_records.record(int(a.recno)), m_records.record(int(b.recno))) == 0;
        });
        m_entries.erase(last, m_entries.end());
    }
    changed();
}

bool TagIndex::adopt(const QByteArray &keys, const std::vector<quint32> &recnos, bool dateKey)
{
    const int count = m_records.count();
    const int length = keyLength();
    if (m_unique || int(recnos.size()) != count || keys.size() != qint64(count) * length)
        return false;
    std::vector<bool> seen(size_t(count) + 1);
    std::vector<Entry> entries;
    entries.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const quint32 recno = recnos[size_t(i)];
        if (recno < 1 || recno > quint32(count) || seen[recno])
            return false;
        seen[recno] = true;
        const char *stored = keys.constData() + qint64(i) * length;
        const char *record = m_records.record(int(recno));
        const bool same = dateKey ? CdxWriter::dateKey(m_expression.keyOf(record)) == QByteArrayView(stored, length)
                                  : m_expression.compare(record, stored, length) == 0;
        if (!same)
            return false;
        entries.push_back({m_expression.prefixOf(record), recno});
    }
    // The stored order is byte order of the stored keys; date keys that differ
    // only in unreadable dates may need sorting here.
    if (!std::is_sorted(entries.begin(), entries.end(), [this](const Entry &a, const Entry &b) { return less(a, b); }))
        std::sort(entries.begin(), entries.end(), [this](const Entry &a, const Entry &b) { return less(a, b); });
    m_entries = std::move(entries);
    changed();
    return true;
}

int TagIndex::lowerBound(const QByteArray &key) const
{
    return int(lowerBound(probe(key, 0)) - m_entries.begin());
}

bool TagIndex::keyStartsWith(int recno, const QByteArray &prefix) const
{
    const int len = std::min(int(prefix.size()), keyLength());
    return m_expression.compare(m_records.record(recno), prefix.constData(), len) == 0;
}

bool TagIndex::keyAtStartsWith(int position, const QByteArray &prefix) const
{
    const Entry &entry = m_entries[size_t(position)];
    const Probe p = probe(prefix, 0);
    if (p.length > 8)
        return keyStartsWith(int(entry.recno), prefix);
    return p.length == 0 || (entry.prefix >> (64 - 8 * p.length)) == (p.prefix >> (64 - 8 * p.length));
}

int TagIndex::positionOf(int recno) const
{
    const QByteArray key = keyOf(recno);
    const auto it = lowerBound(probe(key, quint32(recno)));
    if (it == m_entries.end() || it->recno != quint32(recno))
        return -1;
    return int(it - m_entries.begin());
}

int TagIndex::holderOf(const QByteArray &key, int exceptRecno) const
{
    if (key.size() != keyLength())
        return 0;
    for (int p = lowerBound(key); p < size(); ++p) {
        const int recno = recnoAt(p);
        if (!keyAtStartsWith(p, key))
            return 0;
        if (recno != exceptRecno)
            return recno;
    }
    return 0;
}

void TagIndex::insert(int recno)
{
    const QByteArray key = keyOf(recno);
    const auto it = lowerBound(probe(key, quint32(recno)));
    if (it != m_entries.end() && it->recno == quint32(recno))
        return;
    m_entries.insert(it, Entry{prefixOf(key.constData(), int(key.size())), quint32(recno)});
    changed();
}

void TagIndex::erase(int recno)
{
    const int position = positionOf(recno);
    if (position < 0)
        return;
    m_entries.erase(m_entries.begin() + position);
    changed();
}

} // namespace xbase
