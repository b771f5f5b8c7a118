#include "CdxTagReader.h"

#include "DiskFile.h"

#include <map>
#include <optional>

namespace xbase {

namespace {

constexpr int PageSize = 512;
constexpr int MaxDepth = 16;

quint32 le(const QByteArray &b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

quint32 be32(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
        | quint32(quint8(b[at + 3]));
}

class DirectoryWalk
{
public:
    explicit DirectoryWalk(const DiskFile &file) : m_file(file) {}

    bool walk(quint32 offset, int keyLength, int depth)
    {
        if (depth > MaxDepth || ++m_pages > 4096)
            return false;
        const auto page = readPage(offset, PageSize);
        if (!page)
            return false;
        const int attributes = int(le(*page, 0, 2));
        const int count = int(le(*page, 2, 2));
        if (attributes & 2)
            return leaf(*page, count, keyLength);
        if (12 + qint64(count) * (keyLength + 8) > PageSize)
            return false;
        for (int i = 0; i < count; ++i) {
            if (!walk(be32(*page, 12 + i * (keyLength + 8) + keyLength + 4), keyLength, depth + 1))
                return false;
        }
        return true;
    }

    std::optional<QByteArray> readPage(quint32 offset, int length) const
    {
        if (offset % PageSize != 0 || qint64(offset) + length > m_file.size())
            return std::nullopt;
        auto bytes = m_file.read(offset, length);
        if (!bytes || bytes->size() != length)
            return std::nullopt;
        return bytes.value();
    }

    std::map<quint32, QString> tags; // header offset -> name

private:
    bool leaf(const QByteArray &page, int count, int keyLength)
    {
        const int rb = quint8(page[20]), db = quint8(page[21]), tb = quint8(page[22]), e = quint8(page[23]);
        if (e < 1 || e > 4 || rb + db + tb > 8 * e || rb > 32 || 24 + count * e > PageSize)
            return false;
        QByteArray previous(keyLength, ' ');
        qint64 pos = PageSize;
        for (int i = 0; i < count; ++i) {
            const quint64 value = le(page, 24 + i * e, e);
            const quint32 recno = quint32(value & ((1ull << rb) - 1));
            const qint64 dup = qint64((value >> rb) & ((1ull << db) - 1));
            const qint64 trail = qint64((value >> (rb + db)) & ((1ull << tb) - 1));
            const qint64 stored = keyLength - dup - trail;
            if (stored < 0 || pos - stored < 24 + count * e || (i == 0 && dup != 0))
                return false;
            pos -= stored;
            const QByteArray key = previous.left(dup) + page.mid(pos, stored) + QByteArray(int(trail), ' ');
            previous = key;
            QByteArray name = key;
            while (!name.isEmpty() && (name.endsWith(' ') || name.endsWith('\0')))
                name.chop(1);
            tags[recno] = QString::fromLatin1(name);
        }
        return true;
    }

    const DiskFile &m_file;
    int m_pages = 0;
};

Error damaged(const QString &path)
{
    return Error::corrupt(QStringLiteral("Indexdatei beschädigt"), path);
}

} // namespace

Result<QList<TagSpec>> CdxTagReader::read(const QString &path)
{
    auto file = DiskFile::openExisting(path);
    if (!file)
        return file.error();
    DirectoryWalk walk(file.value());
    const auto header = walk.readPage(0, 2 * PageSize);
    if (!header || le(*header, 12, 2) != 10 || !walk.walk(le(*header, 0, 4), 10, 0))
        return damaged(path);
    QList<TagSpec> specs;
    for (const auto &[offset, name] : walk.tags) {
        const auto tagHeader = walk.readPage(offset, 2 * PageSize);
        if (!tagHeader || name.isEmpty())
            return damaged(path);
        const QByteArray pool = tagHeader->mid(PageSize);
        const int end = pool.indexOf('\0');
        if (end <= 0)
            return damaged(path);
        specs.append({name, QString::fromLatin1(pool.left(end)), (quint8(tagHeader->at(14)) & 0x01) != 0});
    }
    return specs;
}

} // namespace xbase
