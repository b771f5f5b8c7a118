#include "CdxStamp.h"

#include <QtEndian>

namespace xbase {

namespace {

const QByteArray Mark = "QKIX";

} // namespace

QByteArray CdxStamp::bytes() const
{
    QByteArray out(Size, '\0');
    char *p = out.data();
    std::copy(Mark.begin(), Mark.end(), p);
    qToLittleEndian<quint32>(count, p + 4);
    qToLittleEndian<qint64>(size, p + 8);
    qToLittleEndian<qint64>(modifiedNs, p + 16);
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
    stamp.modifiedNs = qFromLittleEndian<qint64>(p + 16);
    return stamp;
}

} // namespace xbase
