#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace xbase {

// What an index file records of its table when written: record count, file
// size and modification time. An index whose stamp differs from the table is
// stale and rebuilt; one whose stamp agrees is still checked entry by entry
// before it is used, as a table changed within the same clock tick keeps its time.
// Stored in reserved bytes of the directory header that other readers ignore.
struct CdxStamp
{
    static constexpr int Offset = 16;
    static constexpr int Size = 24;

    quint32 count = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    bool operator==(const CdxStamp &) const = default;

    QByteArray bytes() const;
    static CdxStamp parse(const QByteArray &directoryHeader); // size -1 when none is stored
};

} // namespace xbase
