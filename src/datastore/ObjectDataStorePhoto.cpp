#include "ObjectDataStore.h"

#include "TableRows.h"
#include "AppPaths.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");

QString slotPath(const xbase::Table &row, int slot)
{
    const QString name = rows::memo(row, QStringLiteral("P%1").arg(slot + 1)).simplified();
    return name.isEmpty() ? name : AppPaths::instance().picturePath(name);
}
} // namespace

void ObjectDataStore::addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    if (slot < 0 || slot > 2)
        return;
    const bool added = appendRow(Id::Npho, [&](rows::FieldWriter &w) {
        w.text(IdField, id);
        w.memo(QStringLiteral("P%1").arg(slot + 1), AppPaths::instance().stripPicturePath(path));
        w.text(QStringLiteral("T%1").arg(slot + 1), caption);
        w.text(QStringLiteral("COL"), QString::number(row));
    });
    if (!added)
        return;
    if (const auto flushed = handle(Id::Npho)->flush(); !flushed)
        reportWriteFailure(Id::Npho, flushed.error().text + QLatin1Char(' ') + flushed.error().detail);
}

QList<PHOTO_> ObjectDataStore::getPhotoList(const QString &id)
{
    QList<PHOTO_> photos;
    forEachKeyRow(Id::Npho, IdTag, IdField, id, [&](xbase::Table &row) {
        PHOTO_ photo;
        photo.id = rows::stored(row, IdField);
        photo.p1 = slotPath(row, 0);
        photo.p2 = slotPath(row, 1);
        photo.p3 = slotPath(row, 2);
        photo.t1 = rows::text(row, QStringLiteral("T1"));
        photo.t2 = rows::text(row, QStringLiteral("T2"));
        photo.t3 = rows::text(row, QStringLiteral("T3"));
        photo.col = static_cast<int>(rows::number(rows::text(row, QStringLiteral("COL"))));
        photos.append(photo);
    });
    return photos;
}
