/*
 * Reads the data folder's dbf tables straight from their bytes. columns parses the field
 * descriptors from the little-endian table header. addTable walks each record and stores every
 * field under "file/row/NAME", resolving memo columns through the fpt file beside the table, whose
 * block size and block lengths are read big-endian. tableFieldDifferences compares two such
 * snapshots key by key.
 */
#include "TableFields.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

// Offsets count from the start of a record, whose first byte is the deleted mark, so the first
// column sits at 1.
struct Column
{
    QString name;
    char type = 'C';
    int offset = 0;
    int length = 0;
};

quint32 le32(const QByteArray &bytes, int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); }
quint16 le16(const QByteArray &bytes, int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); }
quint32 be32(const QByteArray &bytes, qint64 at) { return qFromBigEndian<quint32>(bytes.constData() + at); }

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The memo file beside the table, found whatever the case of its name.
QByteArray memoFile(const QFileInfo &table)
{
    const QDir folder = table.dir();
    for (const QString &name : folder.entryList(QDir::Files)) {
        if (name.compare(table.completeBaseName() + QStringLiteral(".fpt"), Qt::CaseInsensitive) == 0)
            return readAll(folder.filePath(name));
    }
    return {};
}

// The text of the memo a block number points at; the number itself when no block holds one.
QByteArray memoText(const QByteArray &memo, const QByteArray &stored)
{
    bool ok = false;
    const qint64 block = stored.trimmed().toLongLong(&ok);
    // A memo file shorter than 8 bytes gives a block size of 0, and the stored bytes are then
    // returned unchanged.
    const qint64 blockSize = memo.size() >= 8 ? qFromBigEndian<quint16>(memo.constData() + 6) : 0;
    // The last test allows a block to start at most at the memo's end. For example, with a block
    // size of 64 and a 640-byte memo, block 10 passes here (704 is not above 704) and is rejected
    // by the next check, while block 11 fails here.
    if (!ok || block <= 0 || blockSize <= 0 || (block + 1) * blockSize > memo.size() + blockSize)
        return stored;
    const qint64 at = block * blockSize;
    if (at + 8 > memo.size())
        return stored;
    // A block starts with 8 header bytes, and its text length is stored at offset 4; mid clips a
    // length that runs past the file's end.
    const qint64 length = be32(memo, at + 4);
    return memo.mid(at + 8, length);
}

QList<Column> columns(const QByteArray &table)
{
    QList<Column> result;
    // Each descriptor takes 32 bytes after the 32-byte file header, so the header length bounds
    // the list, and a carriage return ends it early.
    const int headerLength = le16(table, 8);
    int offset = 1;
    for (int at = 32; at + 32 <= headerLength && table.at(at) != '\r'; at += 32) {
        Column column;
        // The name is read up to its first zero byte, at most 11 bytes.
        column.name = QString::fromLatin1(table.mid(at, 11).constData());
        column.type = table.at(at + 11);
        // The length byte is read unsigned, so lengths above 127 stay positive.
        column.length = quint8(table.at(at + 16));
        column.offset = offset;
        offset += column.length;
        result.append(column);
    }
    return result;
}

void addTable(const QFileInfo &info, TableFields &fields)
{
    const QByteArray table = readAll(info.filePath());
    // A file shorter than a header adds no fields.
    if (table.size() < 32)
        return;
    const QByteArray memo = memoFile(info);
    const QList<Column> all = columns(table);
    const int count = int(le32(table, 4));
    const int headerLength = le16(table, 8);
    const int recordLength = le16(table, 10);
    const QString file = info.fileName().toLower();
    for (int row = 0; row < count; ++row) {
        const qint64 at = headerLength + qint64(row) * recordLength;
        // If the header claims more records than the file holds, reading stops after the last
        // whole record.
        if (at + recordLength > table.size())
            break;
        // Rows count from 1 and the file name is lowercased, so the third record of "TIER.DBF" is
        // keyed "tier.dbf/3/...".
        const QString prefix = QStringLiteral("%1/%2/").arg(file).arg(row + 1);
        // The record's first byte, its deleted mark, is keyed "*".
        fields.insert(prefix + QLatin1Char('*'), table.mid(at, 1));
        for (const Column &column : all) {
            const QByteArray stored = table.mid(at + column.offset, column.length);
            fields.insert(prefix + column.name, column.type == 'M' ? memoText(memo, stored) : stored);
        }
    }
}

// Percent-encodes every character except unreserved ones and the space, so binary bytes show up
// readably in a failure message.
QString bytesShown(const QByteArray &bytes) { return QString::fromLatin1(bytes.toPercentEncoding(" ")); }

} // namespace

TableFields tableFields()
{
    TableFields fields;
    const QDir folder(AppPaths::instance().basePath());
    for (const QFileInfo &info : folder.entryInfoList({QStringLiteral("*.dbf")}, QDir::Files))
        addTable(info, fields);
    return fields;
}

QStringList tableFieldDifferences(const TableFields &before, const TableFields &after, const QStringList &allowed)
{
    // Allowed entries name "file/FIELD" without a row, so the first and last parts of the key are
    // joined: "shf.dbf/2/EXTRA" is checked as "shf.dbf/EXTRA".
    auto isAllowed = [&allowed](const QString &key) {
        const QStringList parts = key.split(QLatin1Char('/'));
        return allowed.contains(parts.first() + QLatin1Char('/') + parts.last());
    };
    QStringList differences;
    for (auto field = before.cbegin(); field != before.cend(); ++field) {
        const auto other = after.constFind(field.key());
        // A field that is gone from after is listed regardless of allowed; allowed excuses only
        // changed values.
        if (other == after.cend())
            differences.append(field.key() + QStringLiteral(": ") + bytesShown(*field) + QStringLiteral(" -> (gone)"));
        else if (*other != *field && !isAllowed(field.key()))
            differences.append(field.key() + QStringLiteral(": ") + bytesShown(*field) + QStringLiteral(" -> ")
                               + bytesShown(*other));
    }
    // Fields that only after holds, such as those of appended rows, are listed as new, again
    // regardless of allowed.
    for (auto field = after.cbegin(); field != after.cend(); ++field) {
        if (!before.contains(field.key()))
            differences.append(field.key() + QStringLiteral(": (new) ") + bytesShown(*field));
    }
    return differences;
}
