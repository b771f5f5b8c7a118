/*
 * Builds a whole compact index tree at once from entries already in key order. The constructor
 * picks how many bytes each leaf entry takes, works out each key's trailing pad and its bytes
 * shared with the key before, fills leaves greedily and then adds evenly split interior levels
 * until one root is left. Pages are placed one after another from a base offset: all leaves in
 * order, then each interior level, with the root last. Each page offset is computed from the level
 * sizes, so pages() and rootOffset() agree for the same base. The static interiorNode and
 * placeNode write single nodes for callers that lay out pages themselves.
 */
#include "CdxTree.h"

#include <QtEndian>

#include <algorithm>

// Leaf entries carry the record number and two counts in one little-endian
// integer; keys are stored without the bytes shared with the previous key and
// without their trailing pad, back to front from the end of the page. The
// shared prefix is kept out of the previous key's pad: some readers rebuild
// that part with 0x00 whatever the pad, and would see wrong keys otherwise.
// Interior entries hold the greatest (key, recno) of their child, so that a
// run of equal keys spanning several leaves can still be searched.

namespace xbase {

namespace {

// The attributes, the count and the left and right sibling offsets.
constexpr int TreeNodeHeaderSize = 12;
// The node header plus free space, masks, bit widths and entry size.
constexpr int LeafHeaderSize = 24;
// 512 - 12 = 500 bytes for interior entries.
constexpr int InteriorSpace = 500; // page size less the node header
// The sibling offset used where a node has no neighbour on that side.
constexpr quint32 TreeNoPage = 0xFFFFFFFF;

// The number of bits needed for a value, for example 10 (binary 1010) gives 4.
int bitLength(quint32 value)
{
    int bits = 0;
    while (value) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

// A key made only of pad gives its full length.
int trailingPad(const QByteArray &key, char pad)
{
    int n = 0;
    for (int i = key.size() - 1; i >= 0 && key.at(i) == pad; --i)
        ++n;
    return n;
}

int commonPrefix(const QByteArray &a, const QByteArray &b)
{
    const int limit = std::min(a.size(), b.size());
    int n = 0;
    while (n < limit && a.at(n) == b.at(n))
        ++n;
    return n;
}

} // namespace

CdxTree::CdxTree(const CdxEntries &entries, int keyLength, char pad)
    : m_entries(entries), m_keyLength(keyLength), m_pad(pad), m_countBits(bitLength(quint32(keyLength)))
{
    quint32 highestRecno = 0;
    for (const auto &entry : entries)
        highestRecno = std::max(highestRecno, entry.second);
    // At least 3 bytes per entry; every bit the counts leave over goes to the record number.
    m_entryBytes = 3;
    // For example, with keyLength 10 the counts take 4 bits each, so 3 bytes leave 16 bits for the
    // record number; a highest record number of 70000 needs 17 bits, which makes it 4 bytes with
    // 24 record bits.
    while (8 * m_entryBytes - 2 * m_countBits < bitLength(highestRecno))
        ++m_entryBytes;
    m_recnoBits = 8 * m_entryBytes - 2 * m_countBits;

    m_trail.resize(entries.size());
    m_dup.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        m_trail[i] = quint8(trailingPad(entries[i].first, pad));
        if (i == 0)
            continue;
        const int shared = commonPrefix(entries[i - 1].first, entries[i].first);
        // The dup count is capped so the shared bytes never come from either key's trailing pad,
        // and so that dup + trail never exceeds keyLength. With pad ' ', keys "AB  " and "AB  "
        // share 4 bytes but have trail 2 each, giving dup 2 and 0 bytes stored.
        m_dup[i] = quint8(std::min({shared, keyLength - m_trail[i], keyLength - m_trail[i - 1]}));
    }
    packLeaves();
    addInteriorLevels();
}

int CdxTree::storedBytes(int entry, bool firstInNode) const
{
    // The first entry of a node always stores its whole key without pad (dup 0), since there is no
    // earlier key on the page to share bytes with.
    return m_keyLength - (firstInNode ? 0 : m_dup[entry]) - m_trail[entry];
}

void CdxTree::packLeaves()
{
    Level leaves;
    Node node;
    int used = LeafHeaderSize;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        int need = m_entryBytes + storedBytes(i, node.count == 0);
        // An entry joins the current leaf while it fits. When it opens a new leaf it becomes that
        // leaf's first entry, so its size is recomputed with dup 0 and may grow.
        if (node.count > 0 && used + need > PageSize) {
            leaves.push_back(node);
            node = Node{i, 0, -1};
            used = LeafHeaderSize;
            need = m_entryBytes + storedBytes(i, true);
        }
        ++node.count;
        node.lastEntry = i;
        used += need;
    }
    // The last node is pushed even when no entries exist.
    leaves.push_back(node); // an empty index is one empty root leaf
    m_levels.push_back(std::move(leaves));
}

void CdxTree::addInteriorLevels()
{
    // For example, keyLength 10 gives 500 / 18 = 27 children per interior node.
    const int capacity = interiorCapacity(m_keyLength);
    while (m_levels.back().size() > 1) {
        const Level &below = m_levels.back();
        const int n = int(below.size());
        // The group count is the fewest nodes that hold every child, and the children are then
        // spread evenly: 56 children at capacity 27 make 3 groups of 19, 19 and 18.
        const int groups = (n + capacity - 1) / capacity;
        Level level;
        int next = 0;
        for (int g = 0; g < groups; ++g) {
            const int size = n / groups + (g < n % groups ? 1 : 0);
            // An interior node keeps its last child's lastEntry, which is the greatest entry
            // beneath it.
            level.push_back(Node{next, size, below[next + size - 1].lastEntry});
            next += size;
        }
        m_levels.push_back(std::move(level));
    }
}

int CdxTree::pageCount() const
{
    int count = 0;
    for (const Level &level : m_levels)
        count += int(level.size());
    return count;
}

quint32 CdxTree::rootOffset(quint32 base) const
{
    // The root is the only node of the last level, so it is the last page.
    return base + quint32(pageCount() - 1) * PageSize;
}

quint32 CdxTree::pageOffset(quint32 base, int level, int index) const
{
    // The page number is the count of nodes on all lower levels plus the index within this level.
    int page = index;
    for (int l = 0; l < level; ++l)
        page += int(m_levels[l].size());
    return base + quint32(page) * PageSize;
}

QByteArray CdxTree::pages(quint32 base) const
{
    QByteArray out;
    out.reserve(qsizetype(pageCount()) * PageSize);
    for (int i = 0; i < int(m_levels[0].size()); ++i)
        out += leafPage(base, i);
    for (int level = 1; level < int(m_levels.size()); ++level) {
        for (int i = 0; i < int(m_levels[level].size()); ++i)
            out += interiorPage(base, level, i);
    }
    return out;
}

void CdxTree::writeNodeHeader(QByteArray &page, quint32 base, int level, int index, int keyCount) const
{
    const int levelSize = int(m_levels[level].size());
    const bool root = level == int(m_levels.size()) - 1;
    // Bit 2 marks a leaf and bit 1 the root; a tree of one leaf writes 3.
    const quint16 attributes = quint16((level == 0 ? 2 : 0) | (root ? 1 : 0));
    // Sibling links run only within a level, and the end nodes get TreeNoPage.
    const quint32 left = index > 0 ? pageOffset(base, level, index - 1) : TreeNoPage;
    const quint32 right = index + 1 < levelSize ? pageOffset(base, level, index + 1) : TreeNoPage;
    char *p = page.data();
    qToLittleEndian<quint16>(attributes, p);
    qToLittleEndian<quint16>(quint16(keyCount), p + 2);
    qToLittleEndian<quint32>(left, p + 4);
    qToLittleEndian<quint32>(right, p + 8);
}

QByteArray CdxTree::leafPage(quint32 base, int index) const
{
    const Node &node = m_levels[0][index];
    QByteArray page(PageSize, '\0');
    writeNodeHeader(page, base, 0, index, node.count);
    char *p = page.data();
    int keyPos = PageSize;
    for (int k = 0; k < node.count; ++k) {
        const int i = node.first + k;
        const int dup = k == 0 ? 0 : m_dup[i];
        const int trail = m_trail[i];
        // The record number sits in the low bits, dup above it and trail above that. With 16
        // record bits and 4 count bits, record 5 with dup 2 and trail 3 gives 5 | 2<<16 | 3<<20.
        const quint64 value = quint64(m_entries[i].second) | quint64(dup) << m_recnoBits
                              | quint64(trail) << (m_recnoBits + m_countBits);
        for (int b = 0; b < m_entryBytes; ++b)
            p[LeafHeaderSize + k * m_entryBytes + b] = char(quint8(value >> (8 * b)));
        const int stored = m_keyLength - dup - trail;
        // Key bytes are packed downward from the page's end, toward the entry table.
        keyPos -= stored;
        std::copy_n(m_entries[i].first.constData() + dup, stored, p + keyPos);
    }
    // The free space is the gap between the entry table and the keys, which packLeaves keeps from
    // going negative.
    const int freeSpace = keyPos - LeafHeaderSize - node.count * m_entryBytes;
    Q_ASSERT(freeSpace >= 0);
    // A 32-bit shift would be undefined, so full width is handled apart.
    const quint32 recnoMask = m_recnoBits >= 32 ? 0xFFFFFFFF : (quint32(1) << m_recnoBits) - 1;
    const quint8 countMask = quint8((1u << m_countBits) - 1);
    qToLittleEndian<quint16>(quint16(freeSpace), p + 12);
    qToLittleEndian<quint32>(recnoMask, p + 14);
    p[18] = char(countMask);
    p[19] = char(countMask);
    p[20] = char(m_recnoBits);
    p[21] = char(m_countBits);
    p[22] = char(m_countBits);
    p[23] = char(m_entryBytes);
    return page;
}

QByteArray CdxTree::interiorPage(quint32 base, int level, int index) const
{
    const Node &node = m_levels[level][index];
    QByteArray page(PageSize, '\0');
    writeNodeHeader(page, base, level, index, node.count);
    char *p = page.data() + TreeNodeHeaderSize;
    for (int k = 0; k < node.count; ++k) {
        const int child = node.first + k;
        const auto &last = m_entries[m_levels[level - 1][child].lastEntry];
        std::copy_n(last.first.constData(), m_keyLength, p);
        // Each interior entry holds the key, then the big-endian record number and the child's
        // page offset.
        qToBigEndian<quint32>(last.second, p + m_keyLength);
        qToBigEndian<quint32>(pageOffset(base, level - 1, child), p + m_keyLength + 4);
        p += m_keyLength + 8;
    }
    return page;
}

int CdxTree::interiorCapacity(int keyLength)
{
    // For example, keyLength 240 gives 500 / 248 = 2 children per node.
    return InteriorSpace / (keyLength + 8);
}

QByteArray CdxTree::interiorNode(const std::vector<Child> &children, int keyLength, bool root, quint32 left,
                                 quint32 right)
{
    QByteArray page(PageSize, '\0');
    placeNode(page, false, root, left, right);
    qToLittleEndian<quint16>(quint16(children.size()), page.data() + 2);
    char *p = page.data() + TreeNodeHeaderSize;
    for (const Child &child : children) {
        // Each child's key must hold at least keyLength bytes.
        std::copy_n(child.key.constData(), keyLength, p);
        qToBigEndian<quint32>(child.recno, p + keyLength);
        qToBigEndian<quint32>(child.page, p + keyLength + 4);
        p += keyLength + 8;
    }
    return page;
}

// Only the attributes and sibling offsets are written; the count at bytes 2–3 is left for the
// caller.
void CdxTree::placeNode(QByteArray &page, bool leaf, bool root, quint32 left, quint32 right)
{
    char *p = page.data();
    qToLittleEndian<quint16>(quint16((leaf ? 2 : 0) | (root ? 1 : 0)), p);
    qToLittleEndian<quint32>(left, p + 4);
    qToLittleEndian<quint32>(right, p + 8);
}

} // namespace xbase
