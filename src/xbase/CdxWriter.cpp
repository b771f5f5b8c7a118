#include "CdxWriter.h"

#include "CdxTree.h"
#include "DiskFile.h"

#include <QDate>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <optional>

// The whole file is rebuilt from the tags on every write and replaces the old
// one only once it is complete, so a failed write leaves the previous index.
// Layout: the directory header at 0, the directory's nodes, then each tag's
// 1024-byte header followed by its nodes, in the order the tags are given.
// The directory maps each tag name to the offset of its header; as those
// offsets decide how wide its entries are, its size is settled first.

namespace xbase {

namespace {

constexpr int WriterHeaderSize = 1024;
// A stored date is a double whose sign bit is flipped (all of it when
// negative), so that its bytes sort as the days do.
constexpr quint64 DateSignBit = quint64(1) << 63;
constexpr int WriterPageSize = CdxTree::PageSize;
constexpr int WriterNameLength = 10;
constexpr int ExpressionPoolSize = 512;
constexpr quint8 DirectoryOptions = 0xE0; // compact, compound, structural
constexpr quint8 TagOptions = 0x60;       // compact, compound
constexpr quint8 UniqueOption = 0x01;

QByteArray indexHeader(quint32 root, int keyLength, quint8 options, const QByteArray &expression,
                       const QByteArray &reserved = {})
{
    QByteArray header(WriterHeaderSize, '\0');
    header.replace(CdxStamp::Offset, reserved.size(), reserved);
    char *p = header.data();
    const quint16 expressionLength = quint16(expression.size() + 1);
    qToLittleEndian<quint32>(root, p);
    qToLittleEndian<quint32>(0xFFFFFFFF, p + 4); // no free list
    qToLittleEndian<quint16>(quint16(keyLength), p + 12);
    p[14] = char(options);
    p[15] = 0x01;
    qToLittleEndian<quint16>(expressionLength, p + 504); // the empty FOR text follows the key expression
    qToLittleEndian<quint16>(1, p + 506);
    qToLittleEndian<quint16>(0, p + 508);
    qToLittleEndian<quint16>(expressionLength, p + 510);
    std::copy_n(expression.constData(), expression.size(), p + 512);
    return header;
}

QByteArray paddedName(const QString &name)
{
    return name.toLatin1().leftJustified(WriterNameLength, ' ');
}

Error invalidTag(const CdxTag &tag, const QString &why)
{
    return Error::io(QStringLiteral("Der Index konnte nicht geschrieben werden."),
                     QStringLiteral("Index %1: %2").arg(tag.name, why));
}

std::optional<Error> checkTag(const CdxTag &tag)
{
    if (tag.name.isEmpty() || tag.name.size() > WriterNameLength)
        return invalidTag(tag, QStringLiteral("Name muss 1 bis 10 Zeichen haben"));
    if (tag.keyLength < 1 || tag.keyLength > CdxTree::MaxKeyLength)
        return invalidTag(tag, QStringLiteral("Schlüssellänge %1 nicht zwischen 1 und 240").arg(tag.keyLength));
    if (tag.expression.toLatin1().size() + 2 > ExpressionPoolSize)
        return invalidTag(tag, QStringLiteral("Schlüsselausdruck zu lang"));
    for (size_t i = 0; i < tag.entries.size(); ++i) {
        const auto &[key, recno] = tag.entries[i];
        if (key.size() != tag.keyLength)
            return invalidTag(tag, QStringLiteral("Schlüssel von Satz %1 hat %2 Bytes").arg(recno).arg(key.size()));
        if (i == 0)
            continue;
        if (!(tag.entries[i - 1] < tag.entries[i]))
            return invalidTag(tag, QStringLiteral("Satz %1 nicht in der Reihenfolge").arg(recno));
    }
    return std::nullopt;
}

std::optional<Error> checkTags(const QList<CdxTag> &tags)
{
    QList<QByteArray> names;
    for (const CdxTag &tag : tags) {
        if (auto error = checkTag(tag))
            return error;
        if (names.contains(paddedName(tag.name)))
            return invalidTag(tag, QStringLiteral("Name doppelt"));
        names.append(paddedName(tag.name));
    }
    return std::nullopt;
}

// A unique tag holds only the first record of each key. Keys that differ in
// the table can meet in the stored form (blank and "00000000" dates).
CdxEntries firstOfEachKey(const CdxEntries &entries)
{
    CdxEntries kept;
    for (const auto &entry : entries) {
        if (kept.empty() || kept.back().first != entry.first)
            kept.push_back(entry);
    }
    return kept;
}

// Directory entries: tag names in byte order with the offsets of their headers.
CdxEntries directoryEntries(const QList<CdxTag> &tags, const std::vector<quint32> &headerOffsets)
{
    CdxEntries entries;
    for (int t = 0; t < tags.size(); ++t)
        entries.emplace_back(paddedName(tags[t].name), headerOffsets[t]);
    std::sort(entries.begin(), entries.end());
    return entries;
}

struct Layout
{
    int directoryPages = 1;
    std::vector<quint32> headerOffsets;
    qint64 fileSize = 0;
};

Layout layOut(const QList<CdxTag> &tags, const std::vector<CdxTree> &trees)
{
    Layout layout;
    for (;;) {
        qint64 offset = WriterHeaderSize + qint64(layout.directoryPages) * WriterPageSize;
        layout.headerOffsets.clear();
        for (const CdxTree &tree : trees) {
            layout.headerOffsets.push_back(quint32(offset));
            offset += WriterHeaderSize + qint64(tree.pageCount()) * WriterPageSize;
        }
        layout.fileSize = offset;
        const CdxEntries entries = directoryEntries(tags, layout.headerOffsets);
        const int needed = CdxTree(entries, WriterNameLength, ' ').pageCount();
        // Growing only: unused directory pages are harmless, a loop would not be.
        if (needed <= layout.directoryPages)
            return layout;
        layout.directoryPages = needed;
    }
}

} // namespace

Result<quint64> CdxWriter::write(const QString &path, const QList<CdxTag> &tags, const CdxStamp &stamp,
                                 Written *written, DiskFile::Durability durability)
{
    if (auto error = checkTags(tags))
        return *error;

    std::vector<CdxEntries> uniqueEntries(tags.size()); // the trees refer to these
    std::vector<CdxTree> trees;
    trees.reserve(tags.size());
    for (int t = 0; t < tags.size(); ++t) {
        if (tags[t].unique)
            uniqueEntries[t] = firstOfEachKey(tags[t].entries);
        trees.emplace_back(tags[t].unique ? uniqueEntries[t] : tags[t].entries, tags[t].keyLength,
                           tags[t].dateKey ? '\0' : ' ');
    }
    const Layout layout = layOut(tags, trees);
    if (layout.fileSize > qint64(0xFFFFFFFF))
        return Error::io(QStringLiteral("Der Index konnte nicht geschrieben werden."),
                         QStringLiteral("%1: der Index würde größer als 4 GB").arg(path));

    const CdxEntries directory = directoryEntries(tags, layout.headerOffsets);
    const CdxTree directoryTree(directory, WriterNameLength, ' ');

    QByteArray out;
    out.reserve(layout.fileSize);
    out += indexHeader(directoryTree.rootOffset(WriterHeaderSize), WriterNameLength, DirectoryOptions, {},
                       stamp.size >= 0 ? stamp.bytes() : QByteArray());
    out += directoryTree.pages(WriterHeaderSize);
    const int unusedPages = layout.directoryPages - directoryTree.pageCount();
    out += QByteArray(qsizetype(unusedPages) * WriterPageSize, '\0');
    for (int t = 0; t < tags.size(); ++t) {
        const quint32 nodes = layout.headerOffsets[t] + WriterHeaderSize;
        const quint8 options = TagOptions | (tags[t].unique ? UniqueOption : 0);
        out += indexHeader(trees[t].rootOffset(nodes), tags[t].keyLength, options, tags[t].expression.toLatin1());
        out += trees[t].pages(nodes);
    }
    const quint64 hash = CdxStamp::indexHashOf(out);
    if (stamp.size >= 0) {
        CdxStamp complete = stamp;
        complete.index = hash;
        out.replace(CdxStamp::Offset, CdxStamp::Size, complete.bytes());
    }
    if (auto replaced = DiskFile::replaceWhole(path, out, durability); !replaced)
        return Error::io(QStringLiteral("Der Index konnte nicht geschrieben werden."),
                         QStringLiteral("%1: %2").arg(path, replaced.error().detail));
    if (written)
        *written = {std::move(out), layout.headerOffsets};
    return hash;
}

// The stamp lies within one sector: a torn write can only make it disagree,
// and a disagreeing stamp means a rebuild, never a wrong key.
Result<void> CdxWriter::restamp(const QString &path, const CdxStamp &stamp)
{
    auto file = DiskFile::openExisting(path);
    if (!file)
        return file.error();
    DiskFile index = std::move(file.value());
    if (auto written = index.write(CdxStamp::Offset, stamp.bytes()); !written)
        return written;
    return index.sync();
}

QByteArray CdxWriter::dateKey(const QByteArray &ccyymmdd)
{
    QByteArray key(8, '\0');
    dateKeyInto(ccyymmdd.constData(), int(ccyymmdd.size()), key.data());
    return key;
}

void CdxWriter::dateKeyInto(const char *ccyymmdd, int length, char *key)
{
    // Blank and unreadable dates both become day 0, which sorts before every real date.
    qint64 julianDay = 0;
    if (length == 8 && std::all_of(ccyymmdd, ccyymmdd + 8, [](char c) { return c >= '0' && c <= '9'; })) {
        auto number = [&](int from, int digits) {
            int n = 0;
            for (int i = from; i < from + digits; ++i)
                n = n * 10 + (ccyymmdd[i] - '0');
            return n;
        };
        const QDate date(number(0, 4), number(4, 2), number(6, 2));
        if (date.isValid())
            julianDay = date.toJulianDay();
    }

    quint64 bits = std::bit_cast<quint64>(double(julianDay));
    bits = (bits & DateSignBit) ? ~bits : (bits | DateSignBit);
    qToBigEndian<quint64>(bits, key);
}

bool CdxWriter::dateOfKey(const char *key, char *ccyymmdd)
{
    const quint64 stored = qFromBigEndian<quint64>(key);
    const double day = std::bit_cast<double>((stored & DateSignBit) ? (stored & ~DateSignBit) : ~stored);
    if (!(day >= 1 && day <= 1e8) || day != double(qint64(day)))
        return false;
    const QDate date = QDate::fromJulianDay(qint64(day));
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return false;
    const auto put = [](char *to, int number, int width) {
        for (int i = width - 1; i >= 0; --i, number /= 10)
            to[i] = char('0' + number % 10);
    };
    put(ccyymmdd, date.year(), 4);
    put(ccyymmdd + 4, date.month(), 2);
    put(ccyymmdd + 6, date.day(), 2);
    return true;
}

} // namespace xbase
