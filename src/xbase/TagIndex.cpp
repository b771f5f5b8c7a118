#include "TagIndex.h"

#include "CdxWriter.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

namespace xbase {

namespace {

// Counting the prefixes of a cache line that lie below, without branches,
// beats a binary search of a few.
inline size_t countBelow(const quint64 *line, quint64 bound)
{
    size_t count = 0;
#pragma GCC unroll 8
    for (size_t j = 0; j < 64 / sizeof(quint64); ++j)
        count += line[j] < bound ? 1 : 0;
    return count;
}

// The line of a level below the first sample not below the bound.
inline size_t lineUnder(size_t firstNotBelow)
{
    return firstNotBelow == 0 ? 0 : firstNotBelow - 1;
}

} // namespace

TagIndex::TagIndex(QString name, KeyExpression expression, bool unique, const RecordBuffer &records)
    : m_name(std::move(name)), m_expression(std::move(expression)), m_unique(unique), m_records(records)
{
}

quint64 TagIndex::prefixOf(const char *key, int length)
{
    if (length >= 8)
        return qFromBigEndian<quint64>(key);
    if (length >= 4) {
        // Two loads that overlap when the key is shorter than 8 bytes.
        const quint64 head = quint64(qFromBigEndian<quint32>(key)) << 32;
        return head | quint64(qFromBigEndian<quint32>(key + length - 4)) << (64 - 8 * length);
    }
    quint64 prefix = 0;
    for (int i = 0; i < length; ++i)
        prefix |= quint64(quint8(key[i])) << (56 - 8 * i);
    return prefix;
}

TagIndex::Entry TagIndex::entryFor(quint32 recno) const
{
    return {m_expression.prefixOf(m_records.record(int(recno))), recno};
}

TagIndex::Entry TagIndex::storedDateEntry(quint64 storedKey, quint32 recno) const
{
    char key[8];
    char digits[8];
    qToBigEndian(storedKey, key);
    if (keyLength() != 8 || !CdxWriter::dateOfKey(key, digits))
        return entryFor(recno);
    return {qFromBigEndian<quint64>(digits), recno};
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

int TagIndex::compareRestOf(quint32 recno, const Probe &probe) const
{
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
    m_samples.clear();
    m_samples.reserve(m_prefixes.size() / (Fanout - 1) + 8 * Fanout);
    m_levelStarts.clear();
    // Level 0 exists for every tag with entries: its samples are the bases of the blocks.
    size_t below = m_prefixes.size();
    while (below > 0 && (m_levelStarts.empty() || below > Fanout)) {
        const size_t count = (below + Fanout - 1) / Fanout;
        const size_t start = m_samples.size();
        m_samples.resize(start + (count + Fanout - 1) / Fanout * Fanout, ~quint64(0));
        const quint64 *from = m_levelStarts.empty() ? m_prefixes.data() : m_samples.data() + m_levelStarts.back();
        for (size_t i = 0; i < count; ++i)
            m_samples[start + i] = from[i * Fanout];
        m_levelStarts.push_back(start);
        below = count;
    }
    m_blocks.clear();
    m_searchesWithoutBlocks = 0;
    m_levelsValid = true;
}

void TagIndex::buildBlocks() const
{
    m_blocks.resize((m_prefixes.size() + Fanout - 1) / Fanout);
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        Block &block = m_blocks[b];
        const size_t first = b * Fanout;
        bool spread = false;
        for (size_t j = 0; j < Fanout; ++j) {
            if (first + j >= m_prefixes.size()) {
                block.offsets[j] = Spread;
                block.recnos[j] = 0;
                continue;
            }
            const quint64 offset = m_prefixes[first + j] - m_prefixes[first];
            spread = spread || offset >= Spread;
            block.offsets[j] = quint32(offset);
            block.recnos[j] = m_recnos[first + j];
        }
        block.offsets[0] = spread ? Spread : 0;
    }
}

// The entries of one block below bound.
size_t TagIndex::countBelowInBlock(size_t block, quint64 bound) const
{
    const size_t first = block * Fanout;
    if (!m_blocks.empty() && m_blocks[block].offsets[0] != Spread) {
        const Block &entries = m_blocks[block];
        const quint64 base = m_samples[block];
        // base + offset < bound, in offsets; past entries hold Spread, never below.
        const quint32 limit = bound > base ? quint32(std::min(bound - base, quint64(Spread))) : 0;
        size_t count = base < bound ? 1 : 0;
#pragma GCC unroll 7
        for (size_t j = 1; j < Fanout; ++j)
            count += entries.offsets[j] < limit ? 1 : 0;
        return count;
    }
    if (first + Fanout <= m_prefixes.size())
        return countBelow(m_prefixes.data() + first, bound);
    size_t count = 0;
    while (first + count < m_prefixes.size() && m_prefixes[first + count] < bound)
        ++count;
    return count;
}

// The number of entries whose prefix lies below bound. The samples of a
// level below bound number i; the answer in the level under it then lies in
// the line of sample i - 1, or in the first line when i is 0.
size_t TagIndex::firstNotBelow(quint64 bound) const
{
    // A run of changes searches the entries plainly; the next seek builds the levels.
    if (!m_levelsValid) {
        return size_t(std::partition_point(m_prefixes.begin(), m_prefixes.end(),
                                           [bound](quint64 p) { return p < bound; })
                      - m_prefixes.begin());
    }
    if (m_levelStarts.empty())
        return 0;
    const quint64 *samples = m_samples.data();
    const size_t *starts = m_levelStarts.data();
    size_t line = 0; // the first sample of the line to search in this level
    for (size_t level = m_levelStarts.size() - 1; level > 0; --level)
        line = lineUnder(line + countBelow(samples + starts[level] + line, bound)) * Fanout;
    // The blocks under this line of level 0 are fetched while it is compared:
    // the search then waits for memory once, not twice. The plain arrays of
    // a smaller tag stay in the cache.
    if (line + Fanout <= m_blocks.size()) {
#pragma GCC unroll 8
        for (size_t j = 0; j < Fanout; ++j)
            __builtin_prefetch(&m_blocks[line + j]);
    }
    const size_t block = lineUnder(line + countBelow(samples + line, bound)); // level 0 starts the array
    return block * Fanout + countBelowInBlock(block, bound);
}

// From the block when there is one: the seek that found the position has it at hand.
quint64 TagIndex::mainPrefixAt(size_t index) const
{
    if (m_levelsValid && !m_blocks.empty()) {
        const Block &block = m_blocks[index / Fanout];
        if (block.offsets[0] != Spread)
            return m_samples[index / Fanout] + (index % Fanout == 0 ? 0 : block.offsets[index % Fanout]);
    }
    return m_prefixes[index];
}

quint64 TagIndex::prefixAt(size_t position) const
{
    if (m_added.empty())
        return mainPrefixAt(position);
    const Place place = placeOf(position);
    return place.added ? m_added[place.index].prefix : mainPrefixAt(place.index);
}

// The added entry at index i stands at position before + i; those positions rise.
TagIndex::Place TagIndex::placeOf(size_t position) const
{
    size_t low = 0, high = m_added.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (m_added[middle].before + middle < position)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < m_added.size() && m_added[low].before + low == position)
        return {true, low};
    return {false, position - low};
}

int TagIndex::recnoAmongAdded(size_t position) const
{
    const Place place = placeOf(position);
    return place.added ? int(m_added[place.index].recno) : mainRecnoAt(place.index);
}

// Entries whose prefixes agree with the probe's over its length form one run;
// the rest of the key and the record number settle the place inside it. The
// probe's prefix is zero past its length, so the run starts at the first
// prefix not below it, and ends at the first not below the next value of
// those leading bytes.
size_t TagIndex::mainLowerBound(const Probe &probe) const
{
    const size_t first = firstNotBelow(probe.prefix);
    if (probe.length <= 8 && probe.recno == 0)
        return first; // every entry of the run has a record number above 0
    const int head = std::min(probe.length, 8);
    quint64 next = 0;
    const bool toEnd = head == 0 || __builtin_add_overflow(probe.prefix, quint64(1) << (64 - 8 * head), &next);
    const size_t end = toEnd ? m_prefixes.size() : firstNotBelow(next);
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

// The added entries ordered before the probe, by the rule of mainLowerBound.
size_t TagIndex::addedBelow(const Probe &probe) const
{
    if (m_added.empty())
        return 0;
    const int head = std::min(probe.length, 8);
    quint64 next = 0;
    const bool toEnd = head == 0 || __builtin_add_overflow(probe.prefix, quint64(1) << (64 - 8 * head), &next);
    const auto below = [&](const Added &added) {
        if (added.prefix < probe.prefix)
            return true;
        if (!toEnd && added.prefix >= next)
            return false;
        return compareRestOf(added.recno, probe) < 0;
    };
    return size_t(std::partition_point(m_added.begin(), m_added.end(), below) - m_added.begin());
}

// One pass over the arrays: the positions stay as they were.
void TagIndex::mergeAdded()
{
    if (m_added.empty())
        return;
    const size_t total = m_prefixes.size() + m_added.size();
    Prefixes prefixes;
    std::vector<quint32, PageAlignedAllocator<quint32>> recnos;
    prefixes.reserve(total);
    recnos.reserve(total);
    size_t from = 0;
    for (const Added &added : m_added) {
        prefixes.insert(prefixes.end(), m_prefixes.begin() + qsizetype(from), m_prefixes.begin() + added.before);
        recnos.insert(recnos.end(), m_recnos.begin() + qsizetype(from), m_recnos.begin() + added.before);
        from = added.before;
        prefixes.push_back(added.prefix);
        recnos.push_back(added.recno);
    }
    prefixes.insert(prefixes.end(), m_prefixes.begin() + qsizetype(from), m_prefixes.end());
    recnos.insert(recnos.end(), m_recnos.begin() + qsizetype(from), m_recnos.end());
    m_prefixes = std::move(prefixes);
    m_recnos = std::move(recnos);
    m_added.clear();
    m_levelsValid = false;
}

void TagIndex::takeEntries(std::vector<Entry> &&entries)
{
    m_added.clear();
    m_prefixes.resize(entries.size());
    m_recnos.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        m_prefixes[i] = entries[i].prefix;
        m_recnos[i] = entries[i].recno;
    }
    entries = {};
    changed();
    m_changes.clear();
    m_changesLost = true;
}

void TagIndex::changed()
{
    m_levelsValid = false;
    ++m_version;
}

namespace {

// A key's first two 8-byte slices, taken once for sorting.
struct SlicedKey
{
    quint64 prefix;
    quint64 second;
    quint32 recno;

    bool sameSlices(const SlicedKey &other) const { return prefix == other.prefix && second == other.second; }
};

// Sorts by the slices, keys whose slices agree kept in the order given (the
// record order): a stable radix sort, a byte at a time from the last, over
// the bytes in which the keys differ. Few keys are sorted by comparing.
void sortBySlices(std::vector<SlicedKey> &keys, bool sliced)
{
    const auto less = [](const SlicedKey &a, const SlicedKey &b) {
        return std::tie(a.prefix, a.second, a.recno) < std::tie(b.prefix, b.second, b.recno);
    };
    if (keys.size() < 1024) {
        std::sort(keys.begin(), keys.end(), less);
        return;
    }
    // Byte i of the second slice, then byte i of the prefix, the lowest first.
    const auto byteOf = [](const SlicedKey &key, int digit) {
        return quint8((digit < 8 ? key.second : key.prefix) >> (8 * (digit % 8)));
    };
    const int first = sliced ? 0 : 8;
    std::vector<std::array<quint32, 256>> counts(16);
    for (const SlicedKey &key : keys) {
        for (int digit = first; digit < 16; ++digit)
            ++counts[size_t(digit)][byteOf(key, digit)];
    }
    std::vector<SlicedKey> sorted(keys.size());
    for (int digit = first; digit < 16; ++digit) {
        std::array<quint32, 256> &at = counts[size_t(digit)];
        if (std::find(at.begin(), at.end(), quint32(keys.size())) != at.end())
            continue; // one byte in every key: the order stays
        quint32 start = 0;
        for (quint32 &count : at)
            start += std::exchange(count, start);
        for (const SlicedKey &key : keys)
            sorted[at[byteOf(key, digit)]++] = key;
        keys.swap(sorted);
    }
}

// Keys sorted by their slices and record number: each run that agrees in
// both slices is ordered by the rest of the key, keeping its record order. A
// run already in order (many equal keys, say blank fields) costs one pass.
template<class RestLess> void orderRuns(std::vector<SlicedKey> &keys, RestLess restLess)
{
    for (auto run = keys.begin(); run != keys.end();) {
        const auto end = std::find_if(run + 1, keys.end(), [&](const SlicedKey &key) { return !key.sameSlices(*run); });
        if (end - run > 1 && !std::is_sorted(run, end, restLess))
            std::stable_sort(run, end, restLess);
        run = end;
    }
}

} // namespace

// Sorting reads the records only for keys longer than 16 bytes that agree in
// their first 16. The order is the tag's: by key bytes, equal keys by record number.
void TagIndex::rebuild()
{
    const bool sliced = keyLength() > 8;
    const bool longer = keyLength() > 16;
    std::vector<SlicedKey> keys;
    keys.reserve(size_t(m_records.count()));
    for (int recno = 1; recno <= m_records.count(); ++recno) {
        const char *record = m_records.record(recno);
        keys.push_back({m_expression.prefixOf(record), sliced ? m_expression.prefixOf(record, 8) : 0, quint32(recno)});
    }
    sortBySlices(keys, sliced);
    const auto restCompare = [&](const SlicedKey &a, const SlicedKey &b) {
        return longer ? m_expression.compareRecords(m_records.record(int(a.recno)), m_records.record(int(b.recno))) : 0;
    };
    if (longer)
        orderRuns(keys, [&](const SlicedKey &a, const SlicedKey &b) { return restCompare(a, b) < 0; });
    if (m_unique) {
        const auto last = std::unique(keys.begin(), keys.end(), [&](const SlicedKey &a, const SlicedKey &b) {
            return a.sameSlices(b) && restCompare(a, b) == 0;
        });
        keys.erase(last, keys.end());
    }
    std::vector<Entry> entries;
    entries.reserve(keys.size());
    for (const SlicedKey &key : keys)
        entries.push_back({key.prefix, key.recno});
    takeEntries(std::move(entries));
}

bool TagIndex::adopt(Prefixes &&storedPrefixes, Recnos &&recnos, bool dateKey)
{
    const int count = m_records.count();
    const size_t stored = recnos.size();
    if ((m_unique ? stored > size_t(count) : stored != size_t(count)) || storedPrefixes.size() != stored)
        return false;
    std::vector<bool> seen(size_t(count) + 1);
    for (const quint32 recno : recnos) {
        if (recno < 1 || recno > quint32(count) || seen[recno])
            return false;
        seen[recno] = true;
    }
    if (dateKey) {
        // The stored form of a date is its day, which gives a real date's digits
        // back; blank and unreadable dates share day 0, and only their records
        // are read. Those sort apart in the tag: the order is checked.
        std::vector<Entry> entries;
        entries.reserve(stored);
        for (size_t i = 0; i < stored; ++i)
            entries.push_back(storedDateEntry(storedPrefixes[i], recnos[i]));
        auto less = [this](const Entry &a, const Entry &b) { return this->less(a, b); };
        if (!std::is_sorted(entries.begin(), entries.end(), less))
            std::sort(entries.begin(), entries.end(), less);
        takeEntries(std::move(entries));
    } else {
        if (!std::is_sorted(storedPrefixes.begin(), storedPrefixes.end()))
            return false;
        m_added.clear();
        m_prefixes = std::move(storedPrefixes);
        m_recnos = std::move(recnos);
        changed();
        m_changes.clear();
        m_changesLost = true;
    }
    if (m_unique && !holdsFirstOfEachKey(seen)) {
        m_prefixes.clear();
        m_recnos.clear();
        changed();
        m_changesLost = true;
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
    else if (m_blocks.empty() && m_prefixes.size() >= BlocksFrom && ++m_searchesWithoutBlocks > m_prefixes.size() / 16)
        buildBlocks();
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
    const quint64 stored = prefixAt(size_t(position));
    return p.length == 0 || (stored >> (64 - 8 * p.length)) == (p.prefix >> (64 - 8 * p.length));
}

int TagIndex::positionOf(int recno) const
{
    const QByteArray key = keyOf(recno);
    const size_t position = lowerBound(probe(key, quint32(recno)));
    if (position >= size_t(size()) || recnoAt(int(position)) != recno)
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
    const Probe p = probe(key, quint32(recno));
    const size_t before = mainLowerBound(p);
    if (before < m_recnos.size() && m_recnos[before] == quint32(recno))
        return;
    const size_t index = addedBelow(p);
    if (index < m_added.size() && m_added[index].recno == quint32(recno))
        return;
    m_added.insert(m_added.begin() + qsizetype(index), Added{p.prefix, quint32(recno), quint32(before)});
    ++m_version; // the arrays, and the levels over them, stay as they are
    noteChange(int(before + index) + 1);
    const size_t limit = std::max<size_t>(64, size_t(2 * std::sqrt(double(m_prefixes.size()))));
    if (m_added.size() > limit)
        mergeAdded();
}

void TagIndex::erase(int recno)
{
    const int position = positionOf(recno);
    if (position < 0)
        return;
    const Place place = placeOf(size_t(position));
    if (place.added) {
        m_added.erase(m_added.begin() + qsizetype(place.index));
        ++m_version;
    } else {
        m_prefixes.erase(m_prefixes.begin() + qsizetype(place.index));
        m_recnos.erase(m_recnos.begin() + qsizetype(place.index));
        for (Added &added : m_added) {
            if (added.before > place.index)
                --added.before;
        }
        changed();
    }
    noteChange(-position - 1);
}

void TagIndex::noteChange(int change)
{
    if (m_changesLost)
        return;
    if (m_changes.size() >= MaxChanges) {
        m_changes.clear();
        m_changesLost = true;
        return;
    }
    m_changes.push_back(change);
}

std::optional<std::vector<int>> TagIndex::takeChanges()
{
    const bool lost = std::exchange(m_changesLost, false);
    std::vector<int> changes = std::exchange(m_changes, {});
    if (lost)
        return std::nullopt;
    return changes;
}

} // namespace xbase
