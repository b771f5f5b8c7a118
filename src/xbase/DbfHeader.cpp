/*
 * Reads and builds the header of a table file: 32 fixed bytes, 32-byte field descriptors and the
 * 0x0D terminator. parse takes the count and lengths from the fixed bytes, walks the descriptors
 * up to the terminator, and rejects a header whose lengths and fields disagree. forNewTable checks
 * the declared fields and writes their descriptors into a zeroed buffer. Both keep the raw bytes,
 * which bytes and fixedBytes copy back, changing only the record count, date and index flag.
 */
#include "DbfHeader.h"

#include <QRegularExpression>

namespace xbase {

namespace {

quint16 le16(const QByteArray &b, int at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8) | (quint32(quint8(b[at + 2])) << 16)
        | (quint32(quint8(b[at + 3])) << 24);
}

void putLe16(QByteArray &b, int at, quint32 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void putLe32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

Error damaged(const QString &path, int offset, const char *what)
{
    return Error::corrupt(QStringLiteral("Tabelle beschädigt"),
                          QStringLiteral("%1, Byte %2: %3").arg(path).arg(offset).arg(QString::fromUtf8(what)));
}

// Dates and memo references have a fixed stored width whatever was declared; a Date declared 10
// wide is still stored 8 wide.
int storedWidth(const FieldSpec &declared)
{
    switch (declared.type) {
    case FieldType::Date: return 8;
    case FieldType::Memo: return 10;
    default: return declared.width;
    }
}

} // namespace

Result<DbfHeader> DbfHeader::parse(const QByteArray &bytes, qint64 fileSize, const QString &path)
{
    if (bytes.size() < FixedSize)
        return damaged(path, 0, "Kopf zu kurz");
    DbfHeader h;
    h.m_storedCount = le32(bytes, 4);
    h.m_headerLength = le16(bytes, 8);
    h.m_recordLength = le16(bytes, 10);
    // The header must hold at least one descriptor and the terminator, 32 + 32 + 1 = 65 bytes, and
    // cannot be longer than the file itself.
    if (h.m_headerLength < FixedSize + DescriptorSize + 1 || h.m_headerLength > fileSize)
        return damaged(path, 8, "unmögliche Kopflänge");
    if (bytes.size() < h.m_headerLength)
        return damaged(path, bytes.size(), "Kopf abgeschnitten");
    // The deletion flag takes one byte, so a record with any field needs at least two.
    if (h.m_recordLength < 2)
        return damaged(path, 10, "unmögliche Satzlänge");

    // Starts at 1 because byte 0 of every record is the deletion flag.
    int offset = 1;
    // Stops at the terminator or before the last header byte; a descriptor that would run past the
    // header length is reported as damage.
    for (int at = FixedSize; at < h.m_headerLength - 1 && bytes[at] != '\x0D'; at += DescriptorSize) {
        if (at + DescriptorSize > h.m_headerLength)
            return damaged(path, at, "Feldbeschreibung über das Kopfende hinaus");
        DbfField f;
        const QByteArray name = bytes.mid(at, 11);
        const int nul = name.indexOf('\0');
        f.name = QString::fromLatin1(nul >= 0 ? name.left(nul) : name).trimmed().toUpper();
        f.type = char(QChar::fromLatin1(bytes[at + 11]).toUpper().toLatin1());
        f.width = quint8(bytes[at + 16]);
        f.decimals = quint8(bytes[at + 17]);
        if (f.type == 'C') { // readers take byte 17 of a C field as the high byte of the width
            // For example width byte 44 with byte 17 equal to 1 gives 44 + 256 = 300.
            f.width += 256 * f.decimals;
            f.decimals = 0;
        }
        if (f.width == 0 || f.name.isEmpty())
            return damaged(path, at, "leeres Feld");
        f.offset = offset;
        offset += f.width;
        h.m_fields.append(f);
    }
    if (h.m_fields.isEmpty())
        return damaged(path, FixedSize, "keine Felder");
    // For example fields 10 and 8 wide end at offset 1 + 10 + 8 = 19, which must equal the record
    // length stored at byte 10.
    if (offset != h.m_recordLength)
        return damaged(path, 10, "Satzlänge passt nicht zu den Feldern");
    h.m_raw = bytes.left(h.m_headerLength);
    return h;
}

Result<DbfHeader> DbfHeader::forNewTable(const QList<FieldSpec> &fields, const QString &path)
{
    static const QRegularExpression validName(QStringLiteral("^[A-Z][A-Z0-9_]{0,9}$"));
    if (fields.isEmpty())
        return Error::user(QStringLiteral("Tabelle ohne Felder: ") + path);
    DbfHeader h;
    // For example three fields give 32 + 3 × 32 + 1 = 129 bytes.
    h.m_headerLength = FixedSize + DescriptorSize * int(fields.size()) + 1;
    h.m_raw = QByteArray(h.m_headerLength, '\0');
    h.m_raw[0] = '\x03';
    h.m_raw[29] = '\x03'; // code page mark: Windows ANSI (Windows-1252), in which texts are written
    int offset = 1;
    for (int i = 0; i < fields.size(); ++i) {
        const FieldSpec &declared = fields[i];
        DbfField f;
        f.name = declared.name.trimmed().toUpper();
        f.type = char(declared.type);
        f.width = storedWidth(declared);
        f.offset = offset;
        const bool knownType = declared.type == FieldType::Character || declared.type == FieldType::Date
            || declared.type == FieldType::Memo;
        // Only the three types listed are written, and the width must be 1 to 254, since only the
        // single byte at offset 16 receives it.
        if (!knownType || !validName.match(f.name).hasMatch() || f.width < 1 || f.width > 254)
            return Error::user(QStringLiteral("Ungültige Feldbeschreibung: %1 in %2").arg(declared.name, path));
        // Names are compared after trimming and upper-casing, so "name" and "NAME" are duplicates.
        for (const DbfField &earlier : std::as_const(h.m_fields)) {
            if (earlier.name == f.name)
                return Error::user(QStringLiteral("Feldname doppelt: %1 in %2").arg(f.name, path));
        }
        const int at = FixedSize + DescriptorSize * i;
        const QByteArray name = f.name.toLatin1();
        h.m_raw.replace(at, name.size(), name);
        h.m_raw[at + 11] = f.type;
        putLe32(h.m_raw, at + 12, quint32(offset));
        h.m_raw[at + 16] = char(f.width);
        offset += f.width;
        h.m_fields.append(f);
    }
    h.m_recordLength = offset;
    if (h.hasMemoFields())
        h.m_raw[0] = char(0xF5);
    putLe16(h.m_raw, 8, quint32(h.m_headerLength));
    putLe16(h.m_raw, 10, quint32(h.m_recordLength));
    h.m_raw[h.m_headerLength - 1] = '\x0D';
    return h;
}

bool DbfHeader::hasMemoFields() const
{
    for (const DbfField &f : m_fields) {
        if (f.type == 'M')
            return true;
    }
    return false;
}

QByteArray DbfHeader::bytes(quint32 count, const QDate &updated, bool hasIndex) const
{
    QByteArray out = m_raw;
    out.replace(0, FixedSize, fixedBytes(count, updated, hasIndex));
    return out;
}

QByteArray DbfHeader::fixedBytes(quint32 count, const QDate &updated, bool hasIndex) const
{
    QByteArray out = m_raw.left(FixedSize);
    // An invalid date leaves the stored date bytes as they were; the year keeps only its last two
    // digits, so 2024 is stored as 24.
    if (updated.isValid()) {
        out[1] = char(updated.year() % 100);
        out[2] = char(updated.month());
        out[3] = char(updated.day());
    }
    putLe32(out, 4, count);
    // Bit 0 of byte 28 is the index flag; the other bits of that byte are kept.
    if (hasIndex)
        out[28] = char(quint8(out[28]) | 0x01);
    else
        out[28] = char(quint8(out[28]) & ~0x01);
    return out;
}

} // namespace xbase
