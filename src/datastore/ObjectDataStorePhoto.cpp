/*
 * Stores and reads photo rows in the Npho table. Each row has three slots, each holding a memo
 * with a picture file name and a caption, plus a COL number. addPhoto fills one slot of a new row
 * and stores the path without the picture folder. getPhotoList reads every row for an ID and adds
 * the folder back onto each non-empty name.
 */
#include "ObjectDataStore.h"

#include "AppPaths.h"
#include "PHOTO_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {

const QString &memoColumn(int slot)
{
    static const QString columns[] = {col::P1, col::P2, col::P3};
    return columns[slot];
}

const QString &captionColumn(int slot)
{
    static const QString columns[] = {col::T1, col::T2, col::T3};
    return columns[slot];
}

QString slotPath(const xbase::Table &row, int slot)
{
    const QString name = rows::memo(row, memoColumn(slot)).simplified();
    // An empty slot stays empty and is not turned into the bare picture folder.
    return name.isEmpty() ? name : AppPaths::instance().picturePath(name);
}

} // namespace

void ObjectDataStore::addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    // Slot indexes the three-entry column arrays, so values outside 0..2 are dropped.
    if (slot < 0 || slot > 2)
        return;
    m_core->appendRow(Id::Npho, [&](rows::FieldWriter &w) {
        w.text(col::ID, id);
        w.memo(memoColumn(slot), AppPaths::instance().stripPicturePath(path));
        w.text(captionColumn(slot), caption);
        w.text(col::COL, QString::number(row));
    });
}

QList<PHOTO_> ObjectDataStore::getPhotoList(const QString &id)
{
    QList<PHOTO_> photos;
    m_core->forEachKeyRow(Id::Npho, tag::ID, col::ID, id, [&](xbase::Table &row) {
        PHOTO_ photo;
        photo.id = rows::stored(row, col::ID);
        photo.p1 = slotPath(row, 0);
        photo.p2 = slotPath(row, 1);
        photo.p3 = slotPath(row, 2);
        photo.t1 = rows::text(row, captionColumn(0));
        photo.t2 = rows::text(row, captionColumn(1));
        photo.t3 = rows::text(row, captionColumn(2));
        photo.col = static_cast<int>(rows::number(rows::text(row, col::COL)));
        photos.append(photo);
    });
    return photos;
}
