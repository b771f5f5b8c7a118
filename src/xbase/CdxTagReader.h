#pragma once

#include "Result.h"
#include "CdxStamp.h"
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
// damaged file gives an error. Nothing read here is trusted further: the
// table checks every key against its records before it uses one.
class CdxTagReader
{
public:
    // A tag's entries in index order: the first 8 bytes of each stored key
    // (big-endian, 0-filled past the key) and its record number.
    struct Keys
    {
        std::vector<quint64> prefixes;
        std::vector<quint32> recnos;
        QByteArray whole; // keyLength bytes per entry, side by side; only when asked for
    };

    static Result<CdxTagReader> open(const QString &path);
    static Result<QList<TagSpec>> read(const QString &path); // the definitions only

    const QList<TagSpec> &tags() const { return m_tags; }
    const CdxStamp &stamp() const { return m_stamp; }
    int keyLength(int tag) const { return m_keyLengths[size_t(tag)]; }
    // pad: the byte a key's trailing count stands for (blank, or 0x00 for date keys).
    Result<Keys> keys(int tag, char pad, bool whole = false) const;

private:
    QString m_path;
    QByteArray m_bytes; // the whole file: its pages are read in one go
    QList<TagSpec> m_tags;
    std::vector<quint32> m_roots;
    std::vector<int> m_keyLengths;
    CdxStamp m_stamp;
};

} // namespace xbase
