#include "TagIndex.h"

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

int TagIndex::compareRest(size_t position, const Probe &probe) const
{
    const quint32 recno = m_recnos[position];
    if (probe.length > 8) {
        if (const int c = m_expression.compare(m_records.record(int(recno)), probe.key, probe.length); c != 0)
            return c;
    }
    if (recno != probe.recno)
        return recno < probe.recno ? -1 : 1;
    return 0;
}

void TagIndex::buildLevels() const
{
    m_levels.clear();
    const Prefixes *below = &m_prefixes;
    while (below->size() > Fanout) {
        Prefixes level;
        level.reserve(below->size() / Fanout + 1);
        for (size_t i = 0; i < below->size(); i += Fanout)
            level.push_back((*below)[i]);
        m_levels.push_back(std::move(level));
        below = &m_levels.back();
    }
    m_levelsValid = true;
}

// The first position whose prefix is not below, for a predicate that holds
// for a leading run of prefixes. Each level narrows the answer down to the
// Fanout entries under one sample of it.
template<class Below> size_t TagIndex::firstNotBelow(Below below) const
{
    // A run of changes searches the entries plainly; the next seek builds the levels.
    if (!m_levelsValid)
        return size_t(std::partition_point(m_prefixes.begin(), m_prefixes.end(), below) - m_prefixes.begin());
    const Prefixes &top = m_levels.empty() ? m_prefixes : m_levels.back();
    size_t i = size_t(std::partition_point(top.begin(), top.end(), below) - top.begin());
    for (size_t level = m_levels.size(); level-- > 0;) {
        const Prefixes &lower = level == 0 ? m_prefixes : m_levels[level - 1];
        // Sample i - 1 is below and sample i is not: the answer lies between them.
        const size_t from = i == 0 ? 0 : (i - 1) * Fanout + 1;
        const size_t to = std::min(i * Fanout, lower.size());
        if (level >= 1) {
            // What lies under these samples is searched next: its lines are
            // fetched while the samples are compared.
            const Prefixes &next = level == 1 ? m_prefixes : m_levels[level - 2];
            const size_t first = from * Fanout, last = std::min(to * Fanout, next.size());
            for (size_t j = first; j < last; j += 64 / sizeof(quint64))
                __builtin_prefetch(&next[j]);
            for (size_t j = first; level == 1 && j < last; j += 64 / sizeof(quint32))
                __builtin_prefetch(&m_recnos[j]);
        }
        // Counting the samples below, without branches, beats a binary search of a few.
        size_t count = 0;
        for (size_t j = from; j < to; ++j)
            count += below(lower[j]) ? 1 : 0;
        i = from + count;
    }
    return i;
}

// Entries whose prefixes agree with the probe's over its length form one run;
// the rest of the key and the record number settle the place inside it.
size_t TagIndex::lowerBound(const Probe &probe) const
{
    const int head = std::min(probe.length, 8);
    const int shift = head > 0 ? 64 - 8 * head : 0;
    auto masked = [&](quint64 prefix) { return head > 0 ? prefix >> shift : 0; };
    const quint64 wanted = masked(probe.prefix);
    const size_t first = firstNotBelow([&](quint64 p) { return masked(p) < wanted; });
    if (probe.length <= 8 && probe.recno == 0)
        return first; // every entry of the run has a record number above 0
    const size_t end = firstNotBelow([&](quint64 p) { return masked(p) <= wanted; });
    size_t low = first, high = end;
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (compareRest(middle, probe) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void TagIndex::takeEntries(std::vector<Entry> &&entries)
{
    m_prefixes.resize(entries.size());
    m_recnos.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        m_prefixes[i] = entries[i].prefix;
        m_recnos[i] = entries[i].recno;
    }
    entries = {};
    changed();
}

void TagIndex::changed()
{
    m_levelsValid = false;
    ++m_version;
}

void TagIndex::rebuild()
{
    std::vector<Entry> entries;
    entries.reserve(size_t(m_records.count()));
    for (int recno = 1; recno <= m_records.count(); ++recno)
        entries.push_back(entryFor(quint32(recno)));
    std::sort(entries.begin(), entries.end(), [this](const Entry &a, const Entry &b) { return less(a, b); });
    if (m_unique) {
        const auto last = std::unique(entries.begin(), entries.end(), [this](const Entry &a, const Entry &b) {
            return a.prefix == b.prefix
                && m_expression.compareRecords(m_records.record(int(a.recno)), m_records.record(int(b.recno))) == 0;
        });
        entries.erase(last, entries.end());
    }
    takeEntries(std::move(entries));
}

bool TagIndex::adopt(const std::vector<quint64> &storedPrefixes, const std::vector<quint32> &recnos, bool dateKey)
{
    const int count = m_records.count();
    const size_t stored = recnos.size();
    if ((m_unique ? stored > size_t(count) : stored != size_t(count)) || storedPrefixes.size() != stored)
        return false;
    std::vector<bool> seen(size_t(count) + 1);
    std::vector<Entry> entries;
    entries.reserve(stored);
    for (size_t i = 0; i < stored; ++i) {
        const quint32 recno = recnos[i];
        if (recno < 1 || recno > quint32(count) || seen[recno])
            return false;
        seen[recno] = true;
        entries.push_back(dateKey ? entryFor(recno) : Entry{storedPrefixes[i], recno});
    }
    if (dateKey) {
        // Blank and unreadable dates share one stored key: their order is settled here.
        auto less = [this](const Entry &a, const Entry &b) { return this->less(a, b); };
        if (!std::is_sorted(entries.begin(), entries.end(), less))
            std::sort(entries.begin(), entries.end(), less);
    } else if (!std::is_sorted(entries.begin(), entries.end(),
                               [](const Entry &a, const Entry &b) { return a.prefix < b.prefix; })) {
        return false;
    }
    takeEntries(std::move(entries));
    if (m_unique && !holdsFirstOfEachKey(seen)) {
        m_prefixes.clear();
        m_recnos.clear();
        changed();
        return false;
    }
    return true;
}

// Every key once, and every record left out finds its key held by an earlier one.
bool TagIndex::holdsFirstOfEachKey(const std::vector<bool> &held) const
{
    for (size_t p = 1; p < m_recnos.size(); ++p) {
        if (m_prefixes[p - 1] == m_prefixes[p]
            && (keyLength() <= 8
                || m_expression.compareRecords(m_records.record(int(m_recnos[p - 1])),
                                               m_records.record(int(m_recnos[p])))
                       == 0))
            return false;
    }
    for (int recno = 1; recno <= m_records.count(); ++recno) {
        if (held[size_t(recno)])
            continue;
        const int holder = holderOf(keyOf(recno));
        if (holder == 0 || holder > recno)
            return false;
    }
    return true;
}

int TagIndex::lowerBound(const QByteArray &key) const
{
    if (!m_levelsValid)
        buildLevels();
    return int(lowerBound(probe(key, 0)));
}

bool TagIndex::keyStartsWith(int recno, const QByteArray &prefix) const
{
    const int len = std::min(int(prefix.size()), keyLength());
    return m_expression.compare(m_records.record(recno), prefix.constData(), len) == 0;
}

bool TagIndex::keyAtStartsWith(int position, const QByteArray &prefix) const
{
    const Probe p = probe(prefix, 0);
    if (p.length > 8)
        return keyStartsWith(recnoAt(position), prefix);
    const quint64 stored = m_prefixes[size_t(position)];
    return p.length == 0 || (stored >> (64 - 8 * p.length)) == (p.prefix >> (64 - 8 * p.length));
}

int TagIndex::positionOf(int recno) const
{
    const QByteArray key = keyOf(recno);
    const size_t position = lowerBound(probe(key, quint32(recno)));
    if (position >= m_recnos.size() || m_recnos[position] != quint32(recno))
        return -1;
    return int(position);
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
    const size_t position = lowerBound(probe(key, quint32(recno)));
    if (position < m_recnos.size() && m_recnos[position] == quint32(recno))
        return;
    m_prefixes.insert(m_prefixes.begin() + qsizetype(position), prefixOf(key.constData(), int(key.size())));
    m_recnos.insert(m_recnos.begin() + qsizetype(position), quint32(recno));
    changed();
}

void TagIndex::erase(int recno)
{
    const int position = positionOf(recno);
    if (position < 0)
        return;
    m_prefixes.erase(m_prefixes.begin() + position);
    m_recnos.erase(m_recnos.begin() + position);
    changed();
}

} // namespace xbase
