#include "CdxPages.h"

#include "CdxTree.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>

namespace xbase {

namespace {

constexpr quint32 NoPage = 0xFFFFFFFF;
constexpr int HeaderSize = 1024;
constexpr int NodeHeaderSize = 12;
constexpr int MaxDepth = 16;

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

} // namespace

std::optional<CdxPages> CdxPages::read(const QByteArray &file, const std::vector<Tag> &tags)
{
    if (file.size() % PageSize != 0)
        return std::nullopt;
    CdxPages pages;
    pages.m_file = file;
    pages.m_end = quint32((file.size() + PageSize - 1) / PageSize * PageSize);
    for (const Tag &tag : tags) {
        if (!pages.readTag(tag))
            return std::nullopt;
    }
    return pages;
}

// Walks each level along its sibling pointers from the leftmost node, then
// checks that the children of each level's nodes, in order, are the level below.
bool CdxPages::readTag(const Tag &tag)
{
    const qint64 fileSize = m_file.size();
    auto valid = [fileSize](quint32 offset, qint64 length) {
        return offset != NoPage && offset % PageSize == 0 && qint64(offset) + length <= fileSize;
    };
    if (!valid(tag.header, HeaderSize))
        return false;
    const char *f = m_file.constData();
    TagPages t;
    t.header = tag.header;
    t.pad = tag.pad;
    t.keyLength = le16(f + tag.header + 12);
    if (t.keyLength < 1 || t.keyLength > CdxTree::MaxKeyLength)
        return false;
    const int entry = t.keyLength + 8;
    const int capacity = CdxTree::interiorCapacity(t.keyLength);

    std::vector<Level> levels; // top down
    qint64 budget = fileSize / PageSize;
    quint32 first = le32(f + tag.header);
    bool leaves = false;
    while (!leaves) {
        if (int(levels.size()) >= MaxDepth)
            return false;
        Level level;
        quint32 previous = NoPage;
        for (quint32 at = first; at != NoPage; at = le32(f + at + 8)) {
            if (--budget < 0 || !valid(at, PageSize))
                return false;
            const int attributes = le16(f + at);
            const bool leaf = (attributes & 2) != 0;
            if (le32(f + at + 4) != previous || ((attributes & 1) != 0) != levels.empty()
                || (!level.empty() && leaf != leaves))
                return false;
            leaves = leaf;
            level.push_back({at, le16(f + at + 2)});
            previous = at;
        }
        if (level.empty() || (levels.empty() && level.size() != 1))
            return false;
        if (!leaves) {
            if (level[0].count < 1)
                return false;
            first = qFromBigEndian<quint32>(f + level[0].page + NodeHeaderSize + t.keyLength + 4);
        }
        levels.push_back(std::move(level));
    }

    int total = 0;
    for (const Node &leaf : levels.back()) {
        if (leaf.count < (levels.size() > 1 ? 1 : 0))
            return false;
        total += leaf.count;
    }
    if (total != tag.size)
        return false;
    for (size_t l = 0; l + 1 < levels.size(); ++l) {
        const Level &below = levels[l + 1];
        size_t child = 0;
        for (const Node &node : levels[l]) {
            if (node.count < 1 || node.count > capacity)
                return false;
            for (int k = 0; k < node.count; ++k) {
                const char *e = f + node.page + NodeHeaderSize + k * entry;
                if (child >= below.size() || qFromBigEndian<quint32>(e + t.keyLength + 4) != below[child++].page)
                    return false;
            }
        }
        if (child != below.size())
            return false;
    }
    t.levels.assign(levels.rbegin(), levels.rend());
    m_tags.push_back(std::move(t));
    return true;
}

QByteArray CdxPages::pageAt(quint32 offset) const
{
    if (const auto pending = m_pending.find(offset); pending != m_pending.end())
        return pending->second;
    if (qint64(offset) + PageSize > m_file.size())
        return QByteArray(PageSize, '\0');
    return m_file.mid(offset, PageSize);
}

void CdxPages::put(quint32 offset, QByteArray bytes)
{
    m_pending[offset] = std::move(bytes);
}

quint32 CdxPages::allocate()
{
    if (!m_free.empty()) {
        const quint32 page = m_free.back();
        m_free.pop_back();
        return page;
    }
    const quint32 page = m_end;
    m_end += PageSize;
    return page;
}

// A page nothing refers to any more: what was to be written on it is not.
void CdxPages::release(quint32 page)
{
    m_pending.erase(page);
    m_free.push_back(page);
}

// The leaf that holds a position; for an entry put in at a leaf's end, that
// leaf rather than the start of the next.
int CdxPages::leafAt(const Level &leaves, int position, bool inserting)
{
    int start = 0;
    for (size_t i = 0; i < leaves.size(); ++i) {
        const int end = start + leaves[i].count;
        if (inserting ? position <= end : position < end)
            return int(i);
        start = end;
    }
    return -1;
}

// How a node of count children is split so that each part holds at most
// capacity: evenly, so that later changes find room on both sides; or, for
// entries added at the tag's end, filled in order, so that appends leave
// full nodes behind them.
std::vector<int> CdxPages::splitSizes(int count, int capacity, bool greedy)
{
    const int parts = (count + capacity - 1) / capacity;
    std::vector<int> sizes;
    for (int p = 0; p < parts; ++p) {
        if (greedy)
            sizes.push_back(std::min(capacity, count - p * capacity));
        else
            sizes.push_back(count / parts + (p < count % parts ? 1 : 0));
    }
    return sizes;
}

bool CdxPages::follow(int tag, const std::vector<int> &changes, const EntryAt &entryAt)
{
    if (tag < 0 || tag >= int(m_tags.size()))
        return false;
    TagPages &t = m_tags[size_t(tag)];
    Level &leaves = t.levels[0];
    int total = 0;
    for (const Node &leaf : leaves)
        total += leaf.count;
    std::vector<char> touched(leaves.size());
    bool atEnd = false; // an entry went in after every other
    for (const int change : changes) {
        const bool inserting = change > 0;
        const int position = inserting ? change - 1 : -change - 1;
        const int i = leafAt(leaves, position, inserting);
        if (i < 0)
            return false;
        atEnd = atEnd || (inserting && position == total);
        total += inserting ? 1 : -1;
        leaves[size_t(i)].count += inserting ? 1 : -1;
        touched[size_t(i)] = 1;
    }
    if (std::find(touched.begin(), touched.end(), 1) == touched.end())
        return true;

    std::vector<Level> levels;
    std::vector<std::vector<char>> dirty;
    Reshaped below;
    if (!reshapeLeaves(t, touched, atEnd, entryAt, below))
        return false;
    for (size_t l = 1; l < t.levels.size(); ++l) {
        Reshaped up;
        reshapeInterior(t, l, below, atEnd, up);
        levels.push_back(std::move(below.nodes));
        dirty.push_back(std::move(below.dirty));
        below = std::move(up);
    }
    levels.push_back(std::move(below.nodes));
    dirty.push_back(std::move(below.dirty));
    // A level of several nodes gets a level above it, up to a single root ...
    const int capacity = CdxTree::interiorCapacity(t.keyLength);
    while (levels.back().size() > 1) {
        Level up;
        for (const int size : splitSizes(int(levels.back().size()), capacity, atEnd))
            up.push_back({allocate(), size});
        dirty.emplace_back(up.size(), MadeAnew);
        levels.push_back(std::move(up));
    }
    // ... and a root over a single child gives way to it.
    while (levels.size() > 1 && levels.back()[0].count == 1) {
        release(levels.back()[0].page);
        levels.pop_back();
        dirty.pop_back();
    }
    t.levels = std::move(levels);
    if (!renderInterior(t, dirty, entryAt))
        return false;
    placeAll(t, dirty);
    const quint32 rootPage = t.levels.back()[0].page;
    QByteArray header = pageAt(t.header);
    if (le32(header.constData()) != rootPage) {
        qToLittleEndian<quint32>(rootPage, header.data());
        put(t.header, std::move(header));
    }
    return true;
}

// Each touched leaf is packed anew from its entries: onto its own page when
// they fit, else onto as many more as they need; an emptied leaf is given up
// unless it is the last.
bool CdxPages::reshapeLeaves(TagPages &t, const std::vector<char> &touched, bool atEnd, const EntryAt &entryAt,
                             Reshaped &out)
{
    const Level &leaves = t.levels[0];
    out.pieces.assign(leaves.size(), 1);
    out.nodes.reserve(leaves.size() + 8);
    out.dirty.reserve(leaves.size() + 8);
    bool afterGap = false;
    int start = 0;
    for (size_t i = 0; i < leaves.size(); ++i) {
        const Node leaf = leaves[i];
        const int first = start;
        start += leaf.count;
        if (!touched[i]) {
            out.nodes.push_back(leaf);
            out.dirty.push_back(std::exchange(afterGap, false) ? NewNeighbour : Unchanged);
            continue;
        }
        if (leaf.count == 0) {
            release(leaf.page);
            out.pieces[i] = 0;
            markGap(out, afterGap);
            continue;
        }
        afterGap = false;
        CdxEntries entries;
        entries.reserve(size_t(leaf.count));
        for (int p = first; p < first + leaf.count; ++p) {
            auto e = entryAt(p);
            if (!e || int(e->first.size()) != t.keyLength || (!entries.empty() && !(entries.back() < *e)))
                return false;
            entries.push_back(std::move(*e));
        }
        const CdxTree packed(entries, t.keyLength, t.pad);
        const int parts = packed.leafCount();
        std::vector<std::pair<QByteArray, int>> pages; // bytes and entries of each
        if (parts > 1 && !(atEnd && i + 1 == leaves.size())) {
            // Evenly, when every part fits on its page.
            int from = 0;
            for (int k = 0; k < parts; ++k) {
                const int size = leaf.count / parts + (k < leaf.count % parts ? 1 : 0);
                const CdxEntries part(entries.begin() + from, entries.begin() + from + size);
                const CdxTree tree(part, t.keyLength, t.pad);
                if (tree.leafCount() != 1) {
                    pages.clear();
                    break;
                }
                pages.emplace_back(tree.leafPageAt(0), size);
                from += size;
            }
        }
        if (pages.empty()) {
            for (int k = 0; k < parts; ++k)
                pages.emplace_back(packed.leafPageAt(k), packed.leafRange(k).second);
        }
        for (size_t k = 0; k < pages.size(); ++k) {
            const quint32 page = k == 0 ? leaf.page : allocate();
            put(page, std::move(pages[k].first));
            out.nodes.push_back({page, pages[k].second});
            out.dirty.push_back(MadeAnew);
        }
        out.pieces[i] = int(pages.size());
    }
    if (out.nodes.empty()) { // every entry gone: one empty root leaf
        const quint32 page = leaves[0].page;
        m_free.erase(std::find(m_free.begin(), m_free.end(), page));
        const CdxEntries none;
        out.nodes.push_back({page, 0});
        out.dirty.push_back(MadeAnew);
        out.pieces[0] = 1;
        put(page, CdxTree(none, t.keyLength, t.pad).leafPageAt(0));
    }
    return true;
}

// An interior level follows the level below: each node takes the nodes its
// former children became, and splits when they are more than it can hold, or
// is given up when none are left. A node is made anew when any child is.
void CdxPages::reshapeInterior(const TagPages &t, size_t level, const Reshaped &below, bool atEnd, Reshaped &out)
{
    const Level &old = t.levels[level];
    const int capacity = CdxTree::interiorCapacity(t.keyLength);
    out.pieces.assign(old.size(), 1);
    out.nodes.reserve(old.size() + 8);
    out.dirty.reserve(old.size() + 8);
    bool afterGap = false;
    size_t child = 0; // of the former level below
    size_t fresh = 0; // of the level below as it is now
    for (size_t j = 0; j < old.size(); ++j) {
        int count = 0;
        bool changed = false;
        for (int c = 0; c < old[j].count; ++c, ++child) {
            const int pieces = below.pieces[child];
            changed = changed || pieces != 1;
            for (int p = 0; p < pieces; ++p, ++fresh)
                changed = changed || below.dirty[fresh] == MadeAnew;
            count += pieces;
        }
        if (count == 0) {
            release(old[j].page);
            out.pieces[j] = 0;
            markGap(out, afterGap);
            continue;
        }
        const std::vector<int> sizes = splitSizes(count, capacity, atEnd && j + 1 == old.size());
        const char mark = changed ? MadeAnew : std::exchange(afterGap, false) ? NewNeighbour : Unchanged;
        afterGap = false;
        for (size_t k = 0; k < sizes.size(); ++k) {
            out.nodes.push_back({k == 0 ? old[j].page : allocate(), sizes[k]});
            out.dirty.push_back(mark);
        }
        out.pieces[j] = int(sizes.size());
    }
}

// Every interior node made anew holds, per child, the child's greatest entry and page.
bool CdxPages::renderInterior(const TagPages &t, const std::vector<std::vector<char>> &dirty, const EntryAt &entryAt)
{
    std::vector<int> last; // position of the greatest entry below each node of the level below
    int end = 0;
    for (const Node &leaf : t.levels[0]) {
        end += leaf.count;
        last.push_back(end - 1);
    }
    for (size_t l = 1; l < t.levels.size(); ++l) {
        const Level &below = t.levels[l - 1];
        const Level &level = t.levels[l];
        std::vector<int> now(level.size());
        size_t child = 0;
        for (size_t j = 0; j < level.size(); ++j) {
            const size_t from = child;
            child += size_t(level[j].count);
            now[j] = last[child - 1];
            if (dirty[l][j] != MadeAnew)
                continue;
            std::vector<CdxTree::Child> children;
            for (size_t k = from; k < child; ++k) {
                auto e = entryAt(last[k]);
                if (!e || int(e->first.size()) != t.keyLength)
                    return false;
                children.push_back({std::move(e->first), e->second, below[k].page});
            }
            put(level[j].page, CdxTree::interiorNode(children, t.keyLength, false, NoPage, NoPage));
        }
        last = std::move(now);
    }
    return true;
}

// A node released leaves its neighbours with new sibling pointers.
void CdxPages::markGap(Reshaped &out, bool &afterGap)
{
    if (!out.dirty.empty() && out.dirty.back() == Unchanged)
        out.dirty.back() = NewNeighbour;
    afterGap = true;
}

// Every node's attributes and sibling pointers as its level now stands. Only
// a node made anew, beside one, beside a node given up, or the root can have
// changed; such a node not made anew is compared in place and left alone when
// it still agrees.
void CdxPages::placeAll(const TagPages &t, const std::vector<std::vector<char>> &dirty)
{
    for (size_t l = 0; l < t.levels.size(); ++l) {
        const Level &level = t.levels[l];
        const std::vector<char> &marks = dirty[l];
        const bool leaf = l == 0;
        const bool root = l + 1 == t.levels.size();
        const quint16 attributes = quint16((leaf ? 2 : 0) | (root ? 1 : 0));
        for (size_t j = 0; j < level.size(); ++j) {
            if (!root && marks[j] == Unchanged && (j == 0 || marks[j - 1] != MadeAnew)
                && (j + 1 == level.size() || marks[j + 1] != MadeAnew))
                continue;
            const quint32 left = j > 0 ? level[j - 1].page : NoPage;
            const quint32 right = j + 1 < level.size() ? level[j + 1].page : NoPage;
            const quint32 at = level[j].page;
            const auto pending = m_pending.find(at);
            if (marks[j] != MadeAnew) {
                const bool known = pending != m_pending.end() || qint64(at) + PageSize <= m_file.size();
                const char *p = pending != m_pending.end() ? pending->second.constData() : m_file.constData() + at;
                if (known && le16(p) == attributes && le32(p + 4) == left && le32(p + 8) == right)
                    continue;
            }
            QByteArray page = pending != m_pending.end() ? pending->second : pageAt(at);
            CdxTree::placeNode(page, leaf, root, left, right);
            put(at, std::move(page));
        }
    }
}

void CdxPages::hashPages()
{
    if (!m_pageHashes.empty() || m_file.isEmpty())
        return;
    m_hash = CdxStamp::sizeHash(m_file.size());
    for (qint64 at = 0; at < m_file.size(); at += PageSize) {
        m_pageHashes.push_back(CdxStamp::pageHash(m_file.constData() + at, PageSize, at));
        m_hash += m_pageHashes.back();
    }
}

std::vector<CdxPages::Page> CdxPages::takeChanged(CdxStamp &stamp)
{
    hashPages();
    std::vector<Page> out;
    const qint64 fileSize = m_file.size();
    for (auto &[offset, bytes] : m_pending) {
        if (qint64(offset) + PageSize > m_file.size()) { // new pages, and any gap before them, as zeros
            m_hash -= CdxStamp::sizeHash(m_file.size());
            const QByteArray zeros(PageSize, '\0');
            while (m_file.size() < qint64(offset) + PageSize) {
                m_pageHashes.push_back(CdxStamp::pageHash(zeros.constData(), PageSize, m_file.size()));
                m_hash += m_pageHashes.back();
                m_file.append(zeros);
            }
            m_hash += CdxStamp::sizeHash(m_file.size());
        }
        if (std::memcmp(m_file.constData() + offset, bytes.constData(), PageSize) == 0)
            continue;
        const QByteArray before = qint64(offset) + PageSize <= fileSize ? m_file.mid(offset, PageSize) : QByteArray();
        std::memcpy(m_file.data() + offset, bytes.constData(), PageSize);
        quint64 &hash = m_pageHashes[offset / PageSize];
        m_hash -= hash;
        hash = CdxStamp::pageHash(bytes.constData(), PageSize, offset);
        m_hash += hash;
        out.push_back({offset, std::move(bytes), before});
    }
    m_pending.clear();
    stamp.index = m_hash; // the stamp's own bytes are left out of it
    QByteArray head = m_file.left(PageSize);
    head.replace(CdxStamp::Offset, CdxStamp::Size, stamp.bytes());
    if (std::memcmp(head.constData(), m_file.constData(), PageSize) != 0) {
        const QByteArray before = m_file.left(PageSize);
        std::memcpy(m_file.data(), head.constData(), PageSize);
        if (!out.empty() && out.front().offset == 0)
            out.front().bytes = head; // what it held before the page's change stays its before
        else
            out.insert(out.begin(), {0, head, fileSize >= PageSize ? before : QByteArray()});
    }
    return out;
}

} // namespace xbase
