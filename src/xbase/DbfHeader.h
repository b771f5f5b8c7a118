#pragma once

#include "Result.h"
#include "Types.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace xbase {

struct DbfField
{
    QString name;   // upper case as stored
    char type = 'C';
    int width = 0;
    int decimals = 0;
    int offset = 0; // inside the record; the deletion flag is at 0
};

// The table header: 32 bytes, the field descriptors and the 0x0D terminator.
//
// Offsets of fields are computed from the widths, never taken from the
// descriptors, and the widths must add up to the record length: a header that
// breaks this is damaged and the table is not opened.
class DbfHeader
{
public:
    static constexpr int FixedSize = 32;
    static constexpr int DescriptorSize = 32;

    // bytes: the start of the file, at most the whole header.
    static Result<DbfHeader> parse(const QByteArray &bytes, qint64 fileSize, const QString &path);
    // A new FoxPro 2.x header; dates are stored 8 wide and memo references 10 wide.
    static Result<DbfHeader> forNewTable(const QList<FieldSpec> &fields, const QString &path);

    const QList<DbfField> &fields() const { return m_fields; }
    int headerLength() const { return m_headerLength; }
    int recordLength() const { return m_recordLength; }
    quint32 storedCount() const { return m_storedCount; }
    bool hasMemoFields() const;
    bool indexFlag() const { return m_raw.size() > 28 && (quint8(m_raw[28]) & 0x01) != 0; }
    quint8 codePageMark() const { return m_raw.size() > 29 ? quint8(m_raw[29]) : 0; }

    // The whole header with the count, the date and the index flag brought up to date.
    QByteArray bytes(quint32 count, const QDate &updated, bool hasIndex) const;
    // Only the first 32 bytes, for writing in place.
    QByteArray fixedBytes(quint32 count, const QDate &updated, bool hasIndex) const;

private:
    QByteArray m_raw; // as read or built; unknown bytes are written back unchanged
    QList<DbfField> m_fields;
    int m_headerLength = 0;
    int m_recordLength = 0;
    quint32 m_storedCount = 0;
};

} // namespace xbase
