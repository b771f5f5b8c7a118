#pragma once

#include "KeyExpression.h"
#include "PageAlignedAllocator.h"
#include "RecordBuffer.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace xbase {

// One index tag held in memory: entries sorted by (key, record number), so
// equal keys come in record order. Each entry carries the first 8 key bytes,
// which settle most comparisons without touching the records; the rest of a
// key is read from its record in place. An entry must therefore be taken out
// before its record's key bytes change and put back afterwards.
//
// The prefixes and the record numbers lie in two arrays of their own, and
// levels of sampled prefixes (every 8th entry, every 8th of those, ...) sit
// above them like the nodes of a tree of cache lines: a search compares the
// one aligned line of each level under the sample it came from. The upper
// levels stay in the cache, so a search of a large tag waits for memory
// about once (see the blocks below). The levels are rebuilt after a change
// when next needed.
//
// Entries put in go to a short sorted list beside the arrays, each with the
// number of array entries before it, so that an insert neither shifts the
// arrays nor makes the levels stale; the list is merged into the arrays once
// it grows past about twice the square root of their size.
//
// A unique tag holds each key once: built from a table, it keeps the first
// record of each key, and the table refuses changes that would repeat one.
class TagIndex
{
public:
    using Prefixes = std::vector<quint64, PageAlignedAllocator<quint64>>;
    using Recnos = std::vector<quint32, PageAlignedAllocator<quint32>>;

    TagIndex(QString name, KeyExpression expression, bool unique, const RecordBuffer &records);

    const QString &name() const { return m_name; }
    const KeyExpression &expression() const { return m_expression; }
    bool isUnique() const { return m_unique; }
    int keyLength() const { return m_expression.length(); }

    void rebuild();
    // Takes the entries of a stored index that was written from these very
    // records: its first 8 bytes of each key (as prefixOf() gives them; ignored
    // for date keys, whose stored form differs) and record numbers in index
    // order. What is checked keeps the tag's own rules: every record number
    // valid and held once (for a unique tag, the first record of each key) and
    // the prefixes in order. False, and the tag left empty for a rebuild,
    // otherwise. The arrays are taken over, not copied: a large table's first
    // use then touches no second copy of them.
    bool adopt(Prefixes &&storedPrefixes, Recnos &&recnos, bool dateKey);
    int size() const { return int(m_recnos.size() + m_added.size()); }
    int recordCount() const { return m_records.count(); }
    int recnoAt(int position) const
    {
        if (!m_added.empty())
            return recnoAmongAdded(size_t(position));
        return mainRecnoAt(size_t(position));
    }
    // Changes whenever an entry is added or taken out.
    quint64 version() const { return m_version; }

    // First position whose key, cut to the length of key, is not below key.
    int lowerBound(const QByteArray &key) const;
    bool keyStartsWith(int recno, const QByteArray &prefix) const;
    bool keyAtStartsWith(int position, const QByteArray &prefix) const; // reads no record for short texts
    int positionOf(int recno) const; // -1 when the record is not in the tag
    // The first record other than exceptRecno that holds exactly this key; 0 when none.
    int holderOf(const QByteArray &key, int exceptRecno = 0) const;
    QByteArray keyOf(int recno) const { return m_expression.keyOf(m_records.record(recno)); }

    void insert(int recno);
    void erase(int recno);

    // The entries added (+position+1) and taken out (-position-1) since the
    // last call, in the order made, so that an index file can follow by its
    // changed pages; none when the tag was built anew or changed too much
    // since, and must be written whole.
    std::optional<std::vector<int>> takeChanges();

private:
    static constexpr size_t Fanout = 8; // prefixes per cache line

    struct Entry
    {
        quint64 prefix; // first 8 key bytes, big-endian, so that integer order is byte order
        quint32 recno;
    };
    struct Probe
    {
        const char *key;
        int length;
        quint64 prefix;
        quint32 recno;
    };
    // An entry put in since the arrays were last merged.
    struct Added
    {
        quint64 prefix;
        quint32 recno;
        quint32 before; // entries of the arrays before it
    };
    // Where a position of the tag lies: in the added list, or in the arrays.
    struct Place
    {
        bool added;
        size_t index;
    };

    static quint64 prefixOf(const char *key, int length);
    Entry entryFor(quint32 recno) const;
    // The entry of a record from its date key as the index file stores it.
    Entry storedDateEntry(quint64 storedKey, quint32 recno) const;
    bool less(const Entry &a, const Entry &b) const;
    bool holdsFirstOfEachKey(const std::vector<bool> &held) const;
    Probe probe(const QByteArray &key, quint32 recno) const;
    // Orders the entry at a position against a probe beyond the 8-byte prefix
    // both share: the rest of the key, then the record number.
    int compareRest(size_t position, const Probe &probe) const { return compareRestOf(m_recnos[position], probe); }
    int compareRestOf(quint32 recno, const Probe &probe) const;
    size_t lowerBound(const Probe &probe) const { return mainLowerBound(probe) + addedBelow(probe); }
    size_t mainLowerBound(const Probe &probe) const; // in the arrays
    size_t addedBelow(const Probe &probe) const;     // of the added list
    Place placeOf(size_t position) const;
    int recnoAmongAdded(size_t position) const;
    int mainRecnoAt(size_t index) const
    {
        if (m_levelsValid && !m_blocks.empty())
            return int(m_blocks[index / Fanout].recnos[index % Fanout]);
        return int(m_recnos[index]);
    }
    quint64 mainPrefixAt(size_t index) const;
    void mergeAdded();
    size_t firstNotBelow(quint64 bound) const;
    size_t countBelowInBlock(size_t block, quint64 bound) const;
    quint64 prefixAt(size_t position) const;
    void buildBlocks() const;
    void takeEntries(std::vector<Entry> &&entries);
    void buildLevels() const;

    QString m_name;
    KeyExpression m_expression;
    bool m_unique;
    const RecordBuffer &m_records;
    void changed();

    Prefixes m_prefixes; // by position
    Recnos m_recnos;     // by position
    // Level 0 holds every Fanout-th prefix, each next level every Fanout-th
    // sample of the last, up to a top of one line. All lie in one array, each
    // level filled up to whole lines with the largest value, never below a bound.
    mutable Prefixes m_samples;
    mutable std::vector<size_t> m_levelStarts; // in m_samples, by level

    // A large tag also keeps its entries in blocks of Fanout, one cache line
    // each: the prefixes as offsets from the block's first (its sample in
    // level 0) and the record numbers. A seek then waits for one line where
    // two arrays of that size would need two, and the blocks take two thirds
    // of their room. A block whose prefixes spread too far for the offsets is
    // marked and searched in m_prefixes instead. Making the blocks is a pass
    // over all entries: it waits until the tag has been searched often enough
    // since its last change to repay it, so that changes with a search
    // between them (as appends to a table with a unique tag) do not pay it.
    struct alignas(64) Block
    {
        quint32 offsets[Fanout]; // [0] is Spread for a block searched in m_prefixes, else 0
        quint32 recnos[Fanout];
    };
    static_assert(sizeof(Block) == 64);
    static constexpr quint32 Spread = 0xFFFFFFFF; // also the offset of the places past the last entry
    static constexpr size_t BlocksFrom = size_t(1) << 16; // entries; smaller tags search as fast in the plain arrays
    mutable std::vector<Block, PageAlignedAllocator<Block>> m_blocks; // empty until made
    mutable size_t m_searchesWithoutBlocks = 0;
    mutable bool m_levelsValid = false;
    std::vector<Added> m_added; // in the tag's order
    quint64 m_version = 0;
    static constexpr size_t MaxChanges = 4096;
    std::vector<int> m_changes;
    bool m_changesLost = true; // built anew, or more changes than kept
    void noteChange(int change);
};

} // namespace xbase
