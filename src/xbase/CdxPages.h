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

// The pages of an index file as this engine lays out its trees, so that the
// file can follow a change of a few entries by rewriting only the pages that
// hold them: a leaf that overflows is split onto a new page, one that
// empties is given up, and the interior levels above the leaves keep the
// shape the whole-file writer gives them (CdxTree), so that a file written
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
    };

    // None when a tag's tree is not shaped as this engine writes it or does
    // not hold size entries.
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
    struct Leaf
    {
        quint32 page = 0;
        int count = 0;
    };
    struct TagPages
    {
        quint32 header = 0;
        int keyLength = 0;
        char pad = ' ';
        std::vector<Leaf> leaves;
        std::vector<quint32> interior; // the interior levels' pages, lowest level first, the root last
    };

    static std::vector<int> groupSizes(int nodes, int capacity); // as CdxTree groups them
    bool readTag(const Tag &tag);
    QByteArray pageAt(quint32 offset) const; // as it will be written
    void put(quint32 offset, QByteArray bytes);
    quint32 allocate();
    bool renderLeaves(TagPages &t, std::vector<char> &touched, const EntryAt &entryAt);
    bool renderInterior(TagPages &t, const std::vector<char> &touched, bool reshaped, const EntryAt &entryAt);
    int leafAt(const TagPages &t, int position, bool inserting) const;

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
