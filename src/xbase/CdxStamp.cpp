#include "CdxStamp.h"

#include "ContentHash.h"

#include <QtEndian>

namespace xbase {

namespace {

// Stamps of an earlier layout carry another mark and count as none.
const QByteArray Mark = "QKI2";

} // namespace

QByteArray CdxStamp::bytes() const
{
    QByteArray out(Size, '\0');
    char *p = out.data();
    std::copy(Mark.begin(), Mark.end(), p);
    qToLittleEndian<quint32>(count, p + 4);
    qToLittleEndian<qint64>(size, p + 8);
    qToLittleEndian<quint64>(records, p + 16);
    qToLittleEndian<quint64>(index, p + 24);
    return out;
}

CdxStamp CdxStamp::parse(const QByteArray &directoryHeader)
{
    CdxStamp stamp;
    if (directoryHeader.size() < Offset + Size || directoryHeader.mid(Offset, 4) != Mark)
        return stamp;
    const char *p = directoryHeader.constData() + Offset;
    stamp.count = qFromLittleEndian<quint32>(p + 4);
    stamp.size = qFromLittleEndian<qint64>(p + 8);
    stamp.records = qFromLittleEndian<quint64>(p + 16);
    stamp.index = qFromLittleEndian<quint64>(p + 24);
    return stamp;
}

quint64 CdxStamp::indexHashOf(const QByteArray &file)
{
    if (file.size() < Offset + Size)
        return ContentHash::of(file.constData(), file.size());
    const quint64 head = ContentHash::of(file.constData(), Offset);
    return ContentHash::of(file.constData() + Offset + Size, file.size() - Offset - Size, head);
}

} // namespace xbase
