#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace xbase {

using CdxEntries = std::vector<std::pair<QByteArray, quint32>>;

// The node pages of one compact index (a tag, or the tag directory): leaves
// packed in (key, recno) order and the interior levels above them.
//
// The shape depends only on the entries, never on where the pages will lie, so
// the page count is known before the file is laid out. Pages are numbered
// leaves first, then each interior level; the root is always the last page.
class CdxTree
{
public:
    static constexpr int PageSize = 512;
    static constexpr int MaxKeyLength = 240;

    // entries: keys of exactly keyLength bytes, sorted by (key, recno); they
    // must outlive the tree. pad: the byte that fills a key (blank or 0x00).
    CdxTree(const CdxEntries &entries, int keyLength, char pad);

    int pageCount() const;
    quint32 rootOffset(quint32 base) const;
    QByteArray pages(quint32 base) const; // the pages placed at file offset base

    int entryBytes() const { return m_entryBytes; }

    // The leaves one by one, for a writer that places them itself: entries
    // [first, first + count) each, the page's sibling pointers still to be set.
    int leafCount() const { return int(m_levels[0].size()); }
    std::pair<int, int> leafRange(int index) const { return {m_levels[0][index].first, m_levels[0][index].count}; }
    QByteArray leafPageAt(int index) const { return leafPage(0, index); }

    // One interior node: per child the greatest (key, recno) of its subtree and its page.
    struct Child
    {
        QByteArray key;
        quint32 recno = 0;
        quint32 page = 0;
    };
    static int interiorCapacity(int keyLength);
    static QByteArray interiorNode(const std::vector<Child> &children, int keyLength, bool root, quint32 left,
                                   quint32 right);
    // Sets the node header's attributes and sibling pointers of a page.
    static void placeNode(QByteArray &page, bool leaf, bool root, quint32 left, quint32 right);

private:
    struct Node
    {
        int first = 0; // first entry (leaves) or first child on the level below
        int count = 0;
        int lastEntry = -1; // greatest entry of the subtree; -1 when empty
    };
    using Level = std::vector<Node>;

    void packLeaves();
    void addInteriorLevels();
    int storedBytes(int entry, bool firstInNode) const;
    quint32 pageOffset(quint32 base, int level, int index) const;
    QByteArray leafPage(quint32 base, int index) const;
    QByteArray interiorPage(quint32 base, int level, int index) const;
    void writeNodeHeader(QByteArray &page, quint32 base, int level, int index, int keyCount) const;

    const CdxEntries &m_entries;
    int m_keyLength;
    char m_pad;
    int m_countBits;    // bits of the duplicate and of the trailing count
    int m_entryBytes;   // bytes per leaf entry
    int m_recnoBits;
    std::vector<quint8> m_trail; // trailing pad bytes per entry
    std::vector<quint8> m_dup;   // leading bytes shared with the previous entry
    std::vector<Level> m_levels; // [0] leaves, last: the root alone
};

} // namespace xbase
