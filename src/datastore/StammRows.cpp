/*
 * Small helpers that turn stored basis-row values into display text.
 */
#include "StammRows.h"

#include "DatePicture.h"
#include "TableRows.h"

namespace stammrows {

QString shownDate(const xbase::Table &row, const QString &field, const QString &picture)
{
    const QByteArray stored = row.raw(rows::column(row, field));
    if (stored.trimmed().isEmpty())
        return QStringLiteral("");
    return DatePicture::format(stored, picture).simplified();
}

QString pictureName(const QString &stored)
{
    // Either separator counts; with none, lastIndexOf gives -1 and mid(0) returns the whole text,
    // and "a/b\c.jpg" gives "c.jpg".
    const qsizetype separator = std::max(stored.lastIndexOf(QLatin1Char('/')), stored.lastIndexOf(QLatin1Char('\\')));
    return stored.mid(separator + 1);
}

} // namespace stammrows
