#pragma once

#include "Result.h"
#include "CdxStamp.h"
#include "TagIndex.h"
#include "Types.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace xbase {

// Reads a compound index file: the tag definitions (names, key expressions,
// unique flags) in the order of their headers in the file, the stamp of the
// table it was written from, and on request the keys of a tag in index order.
// Every page is bounds-checked, walks are depth- and page-limited, and a
// damaged file gives an error. The table uses the keys only when the file is
// intact (its bytes hash to what its stamp says) and the stamp names the table
// as it is.
class CdxTagReader
{
public:
    // A tag's entries in index order: the first 8 bytes of each stored key
    // (big-endian, 0-filled past the key) and its record number.
    struct Keys
    {
        TagIndex::Prefixes prefixes; // the tag's own arrays, taken over as they are
        TagIndex::Recnos recnos;
    };

    static Result<CdxTagReader> open(const QString &path);
    static Result<QList<TagSpec>> read(const QString &path); // the definitions only

    const QList<TagSpec> &tags() const { return m_tags; }
    const CdxStamp &stamp() const { return m_stamp; }
    // Whether the file carries a stamp and is byte for byte what was written with it.
    bool isIntact() const { return m_intact; }
    int keyLength(int tag) const { return m_keyLengths[size_t(tag)]; }
    quint32 headerOffset(int tag) const { return m_headers[size_t(tag)]; }
    const QByteArray &bytes() const { return m_bytes; }
    // pad: the byte a key's trailing count stands for (blank, or 0x00 for date keys).
    // expected: how many entries to make room for.
    Result<Keys> keys(int tag, char pad, int expected = 0) const;

private:
    QString m_path;
    QByteArray m_bytes; // the whole file: its pages are read in one go
    QList<TagSpec> m_tags;
    std::vector<quint32> m_roots;
    std::vector<int> m_keyLengths;
    std::vector<quint32> m_headers;
    CdxStamp m_stamp;
    bool m_intact = false;
};

} // namespace xbase
