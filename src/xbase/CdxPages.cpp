#include "CdxPages.h"

#include "CdxTree.h"

#include <QtEndian>

#include <cstring>

namespace xbase {

namespace {

constexpr quint32 NoPage = 0xFFFFFFFF;
constexpr int HeaderSize = 1024;
constexpr int NodeHeaderSize = 12;
constexpr int MaxDepth = 16;

quint32 le32(const char *p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char *p) { return qFromLittleEndian<quint16>(p); }

} // namespace

std::vector<int> CdxPages::groupSizes(int nodes, int capacity)
{
    const int groups = (nodes + capacity - 1) / capacity;
    std::vector<int> sizes;
    for (int g = 0; g < groups; ++g)
        sizes.push_back(nodes / groups + (g < nodes % groups ? 1 : 0));
    return sizes;
}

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
// checks that every interior node holds the children the shape calls for.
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

    std::vector<std::vector<Leaf>> levels; // top down; Leaf: page and key count
    qint64 budget = fileSize / PageSize;
    quint32 first = le32(f + tag.header);
    bool leaves = false;
    while (!leaves) {
        if (int(levels.size()) >= MaxDepth)
            return false;
        std::vector<Leaf> level;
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
        if (level.empty() || (levels.empty() && level.size() != 1) || (!levels.empty() && level.size() < 2))
            return false;
        if (!leaves) {
            if (level[0].count < 1)
                return false;
            first = qFromBigEndian<quint32>(f + level[0].page + NodeHeaderSize + t.keyLength + 4);
        }
        levels.push_back(std::move(level));
    }

    int total = 0;
    for (const Leaf &leaf : levels.back()) {
        if (leaf.count < (levels.size() > 1 ? 1 : 0))
            return false;
        total += leaf.count;
    }
    if (total != tag.size)
        return false;
    for (int l = int(levels.size()) - 2; l >= 0; --l) {
        const std::vector<Leaf> &below = levels[size_t(l) + 1];
        const std::vector<int> sizes = groupSizes(int(below.size()), capacity);
        if (sizes.size() != levels[size_t(l)].size())
            return false;
        size_t child = 0;
        for (size_t n = 0; n < sizes.size(); ++n) {
            const Leaf &node = levels[size_t(l)][n];
            if (node.count != sizes[n])
                return false;
            for (int k = 0; k < node.count; ++k) {
                const char *e = f + node.page + NodeHeaderSize + k * entry;
                if (qFromBigEndian<quint32>(e + t.keyLength + 4) != below[child++].page)
                    return false;
            }
        }
    }
    t.leaves = std::move(levels.back());
    for (int l = int(levels.size()) - 2; l >= 0; --l) {
        for (const Leaf &node : levels[size_t(l)])
            t.interior.push_back(node.page);
    }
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

// The leaf that holds a position; for an entry put in at a leaf's end, that
// leaf rather than the start of the next.
int CdxPages::leafAt(const TagPages &t, int position, bool inserting) const
{
    int start = 0;
    for (size_t i = 0; i < t.leaves.size(); ++i) {
        const int end = start + t.leaves[i].count;
        if (inserting ? position <= end : position < end)
            return int(i);
        start = end;
    }
    return -1;
}

bool CdxPages::follow(int tag, const std::vector<int> &changes, const EntryAt &entryAt)
{
    if (tag < 0 || tag >= int(m_tags.size()))
        return false;
    TagPages &t = m_tags[size_t(tag)];
    std::vector<char> touched(t.leaves.size());
    for (const int change : changes) {
        const bool inserting = change > 0;
        const int i = leafAt(t, inserting ? change - 1 : -change - 1, inserting);
        if (i < 0)
            return false;
        t.leaves[size_t(i)].count += inserting ? 1 : -1;
        touched[size_t(i)] = 1;
    }
    if (std::find(touched.begin(), touched.end(), 1) == touched.end())
        return true;
    std::vector<quint32> before;
    for (const Leaf &leaf : t.leaves)
        before.push_back(leaf.page);
    if (!renderLeaves(t, touched, entryAt))
        return false;
    bool reshaped = before.size() != t.leaves.size();
    for (size_t i = 0; !reshaped && i < before.size(); ++i)
        reshaped = before[i] != t.leaves[i].page;
    return renderInterior(t, touched, reshaped, entryAt);
}

// Each touched leaf is packed anew from its entries: onto its own page when
// they fit, else onto as many more as they need; an emptied leaf is given up
// unless it is the last. Then every leaf whose siblings moved is placed anew.
bool CdxPages::renderLeaves(TagPages &t, std::vector<char> &touched, const EntryAt &entryAt)
{
    std::vector<Leaf> leaves;
    std::vector<char> now;
    int start = 0;
    for (size_t i = 0; i < t.leaves.size(); ++i) {
        const Leaf leaf = t.leaves[i];
        if (!touched[i]) {
            leaves.push_back(leaf);
            now.push_back(0);
            start += leaf.count;
            continue;
        }
        if (leaf.count == 0) {
            m_free.push_back(leaf.page);
            continue;
        }
        CdxEntries entries;
        entries.reserve(size_t(leaf.count));
        for (int p = start; p < start + leaf.count; ++p) {
            auto e = entryAt(p);
            if (!e || int(e->first.size()) != t.keyLength || (!entries.empty() && !(entries.back() < *e)))
                return false;
            entries.push_back(std::move(*e));
        }
        const CdxTree tree(entries, t.keyLength, t.pad);
        for (int k = 0; k < tree.leafCount(); ++k) {
            const quint32 page = k == 0 ? leaf.page : allocate();
            leaves.push_back({page, tree.leafRange(k).second});
            now.push_back(1);
            put(page, tree.leafPageAt(k));
        }
        start += leaf.count;
    }
    if (leaves.empty()) { // every entry gone: one empty root leaf
        const quint32 page = t.leaves[0].page;
        m_free.erase(std::find(m_free.begin(), m_free.end(), page));
        const CdxEntries none;
        leaves.push_back({page, 0});
        now.push_back(1);
        put(page, CdxTree(none, t.keyLength, t.pad).leafPageAt(0));
    }
    // The node headers are compared in place: a copy of every leaf would cost as much as the tag is large.
    const bool root = leaves.size() == 1;
    const quint16 attributes = root ? 3 : 2;
    for (size_t j = 0; j < leaves.size(); ++j) {
        const quint32 left = j > 0 ? leaves[j - 1].page : NoPage;
        const quint32 right = j + 1 < leaves.size() ? leaves[j + 1].page : NoPage;
        const quint32 at = leaves[j].page;
        if (!now[j]) {
            const bool inFile = qint64(at) + PageSize <= m_file.size();
            const char *p = m_file.constData() + at;
            if (inFile && le16(p) == attributes && le32(p + 4) == left && le32(p + 8) == right)
                continue;
        }
        QByteArray page = pageAt(at);
        CdxTree::placeNode(page, true, root, left, right);
        put(at, std::move(page));
    }
    t.leaves = std::move(leaves);
    touched = std::move(now);
    return true;
}

// The interior levels keep the whole-file writer's shape: when the leaves
// changed in number or place, every interior node is made anew on the pages
// the levels already had (more taken or some given up as needed); otherwise
// only the nodes above a touched leaf.
bool CdxPages::renderInterior(TagPages &t, const std::vector<char> &touched, bool reshaped, const EntryAt &entryAt)
{
    const int capacity = CdxTree::interiorCapacity(t.keyLength);
    std::vector<std::vector<int>> sizes;
    size_t total = 0;
    for (int n = int(t.leaves.size()); n > 1;) {
        sizes.push_back(groupSizes(n, capacity));
        n = int(sizes.back().size());
        total += sizes.back().size();
    }
    if (reshaped) {
        while (t.interior.size() < total)
            t.interior.push_back(allocate());
        while (t.interior.size() > total) {
            m_free.push_back(t.interior.back());
            t.interior.pop_back();
        }
    } else if (t.interior.size() != total) {
        return false;
    }

    std::vector<quint32> childPages;
    std::vector<int> childLast; // position of the greatest entry below each child
    int end = 0;
    for (const Leaf &leaf : t.leaves) {
        childPages.push_back(leaf.page);
        end += leaf.count;
        childLast.push_back(end - 1);
    }
    std::vector<char> childDirty = touched;
    size_t base = 0;
    for (size_t l = 0; l < sizes.size(); ++l) {
        const std::vector<int> &s = sizes[l];
        const std::vector<quint32> pages(t.interior.begin() + qsizetype(base),
                                         t.interior.begin() + qsizetype(base + s.size()));
        std::vector<int> last(s.size());
        std::vector<char> dirty(s.size());
        const bool root = l + 1 == sizes.size();
        size_t c = 0;
        for (size_t j = 0; j < s.size(); ++j) {
            const size_t from = c;
            c += size_t(s[j]);
            last[j] = childLast[c - 1];
            dirty[j] = reshaped || std::find(childDirty.begin() + qsizetype(from), childDirty.begin() + qsizetype(c), 1)
                                       != childDirty.begin() + qsizetype(c);
            if (!dirty[j])
                continue;
            std::vector<CdxTree::Child> children;
            for (size_t k = from; k < c; ++k) {
                auto e = entryAt(childLast[k]);
                if (!e || int(e->first.size()) != t.keyLength)
                    return false;
                children.push_back({std::move(e->first), e->second, childPages[k]});
            }
            put(pages[j], CdxTree::interiorNode(children, t.keyLength, root, j > 0 ? pages[j - 1] : NoPage,
                                                j + 1 < s.size() ? pages[j + 1] : NoPage));
        }
        childPages = pages;
        childLast = std::move(last);
        childDirty = std::move(dirty);
        base += s.size();
    }
    const quint32 rootPage = sizes.empty() ? t.leaves[0].page : t.interior.back();
    QByteArray header = pageAt(t.header);
    if (le32(header.constData()) != rootPage) {
        qToLittleEndian<quint32>(rootPage, header.data());
        put(t.header, std::move(header));
    }
    return true;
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
        std::memcpy(m_file.data() + offset, bytes.constData(), PageSize);
        quint64 &hash = m_pageHashes[offset / PageSize];
        m_hash -= hash;
        hash = CdxStamp::pageHash(bytes.constData(), PageSize, offset);
        m_hash += hash;
        out.push_back({offset, std::move(bytes)});
    }
    m_pending.clear();
    stamp.index = m_hash; // the stamp's own bytes are left out of it
    QByteArray head = m_file.left(PageSize);
    head.replace(CdxStamp::Offset, CdxStamp::Size, stamp.bytes());
    if (std::memcmp(head.constData(), m_file.constData(), PageSize) != 0) {
        std::memcpy(m_file.data(), head.constData(), PageSize);
        if (!out.empty() && out.front().offset == 0)
            out.front().bytes = head;
        else
            out.insert(out.begin(), {0, head});
    }
    return out;
}

} // namespace xbase
