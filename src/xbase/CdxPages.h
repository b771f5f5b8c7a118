#pragma once

#include "CdxStamp.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace xbase {

// The pages of an index file, so that the file can follow a change of a few
// entries by rewriting only the pages on the changed entries' paths: a leaf
// that overflows is split onto new pages and its parent takes the new child,
// a parent that overflows splits in turn, up to a new root; a leaf that
// empties is given up and its parent loses it. An append or a key change
// thus writes its leaves, the nodes above them and the stamp, however large
// the tag. Any tree whose levels are whole (every node's children, in order,
// are the next nodes of the level below) is taken, so that a file written
// whole and one changed page by page are read alike.
//
// Holds the file's bytes as last written. Pages given up are reused within
// the session; what is left of them after it stays unused in the file until
// the index is next written whole.
class CdxPages
{
public:
    static constexpr int PageSize = 512;

    // The stored key and the record number of a tag's entry at a position;
    // none when the stored order could differ from the tag's (the file must
    // then be written whole).
    using EntryAt = std::function<std::optional<std::pair<QByteArray, quint32>>(int position)>;
    struct Tag
    {
        quint32 header = 0; // offset of the tag's header
        char pad = ' ';
        int size = 0; // entries
    };
    struct Page
    {
        quint32 offset = 0;
        QByteArray bytes;
        QByteArray before; // what the file held there; empty for a page the file did not have
    };

    // None when a tag's tree is not whole or does not hold size entries.
    static std::optional<CdxPages> read(const QByteArray &file, const std::vector<Tag> &tags);

    // Applies a tag's changes as TagIndex::takeChanges() gives them; entryAt
    // answers for the entries as they are after them. False when the file
    // must be written whole; the pages are then no longer of use.
    bool follow(int tag, const std::vector<int> &changes, const EntryAt &entryAt);
    // The pages that differ from the file, the stamp's page included (its
    // index hash filled in here), in file order; the file is taken to be
    // written with them.
    std::vector<Page> takeChanged(CdxStamp &stamp);

private:
    // A node of a tree: its page and how many entries (a leaf) or children
    // (an interior node) it holds.
    struct Node
    {
        quint32 page = 0;
        int count = 0;
    };
    using Level = std::vector<Node>;
    struct TagPages
    {
        quint32 header = 0;
        int keyLength = 0;
        char pad = ' ';
        std::vector<Level> levels; // [0] the leaves, the last the root alone
    };
    // How a node of a level came out of a change.
    enum Mark : char {
        Unchanged,
        NewNeighbour, // beside a node given up: its sibling pointers may differ
        MadeAnew,     // its page is written from its entries or children
    };
    // A level as a change leaves it: its nodes, each with its mark, and for
    // every node of the level before, how many it became.
    struct Reshaped
    {
        Level nodes;
        std::vector<char> dirty;
        std::vector<int> pieces;
    };

    bool readTag(const Tag &tag);
    QByteArray pageAt(quint32 offset) const; // as it will be written
    void put(quint32 offset, QByteArray bytes);
    quint32 allocate();
    void release(quint32 page);
    static int leafAt(const Level &leaves, int position, bool inserting);
    bool reshapeLeaves(TagPages &t, const std::vector<char> &touched, bool atEnd, const EntryAt &entryAt,
                       Reshaped &out);
    void reshapeInterior(const TagPages &t, size_t level, const Reshaped &below, bool atEnd, Reshaped &out);
    static std::vector<int> splitSizes(int count, int capacity, bool greedy);
    bool renderInterior(const TagPages &t, const std::vector<std::vector<char>> &dirty, const EntryAt &entryAt);
    static void markGap(Reshaped &out, bool &afterGap);
    void placeAll(const TagPages &t, const std::vector<std::vector<char>> &dirty);

    void hashPages(); // once, before the first change

    QByteArray m_file;
    std::vector<quint64> m_pageHashes; // by page; empty until first needed
    quint64 m_hash = 0;                // the file's (CdxStamp::indexHashOf)
    std::vector<TagPages> m_tags;
    std::map<quint32, QByteArray> m_pending; // pages to write, by offset
    std::vector<quint32> m_free;
    quint32 m_end = 0; // where the next new page goes
};

} // namespace xbase
