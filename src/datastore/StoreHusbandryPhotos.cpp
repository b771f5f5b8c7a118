/*
 * Stores photo rows in the Npho table, each keyed by an owner ID and holding three picture slots
 * with captions and a row number in COL. On write, picture names are stored without the picture
 * directory. On read, slotPath expands them to full paths, but getPhotoPaths returns the bare
 * stored names. setPhoto and setCurrentStammPhoto first find rows through photoRowsNumbered, then
 * rewrite them by record number, or fall back to addPhoto when none match.
 */
#include "StoreHusbandry.h"

#include "AppPaths.h"
#include "PHOTO_.h"
#include "PhotoSlots.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;
using photoslots::captionColumn;
using photoslots::pictureColumn;

namespace {
// Returns an empty string for an empty or all-blank slot. Otherwise the trimmed stored name
// becomes a full path under the picture directory.
QString slotPath(const xbase::Table &row, int slot)
{
    const QString name = rows::memo(row, *pictureColumn(slot)).simplified();
    return name.isEmpty() ? name : AppPaths::instance().picturePath(name);
}

// The inverse of slotPath's expansion: a full path is written as the name relative to the picture
// directory.
QString storedName(const QString &path) { return AppPaths::instance().stripPicturePath(path); }
} // namespace

void StoreHusbandry::addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    // A slot without a picture column adds nothing. This check comes before the column
    // dereferences below.
    if (!pictureColumn(slot))
        return;
    // The row number is stored as text, so row 2 goes in as "2"; photoRowsNumbered reads it back
    // with toInt.
    m_core.appendRow(Id::Npho, [&](rows::FieldWriter &w) {
        w.text(col::ID, id)
            .memo(*pictureColumn(slot), storedName(path))
            .text(*captionColumn(slot), rows::orEmpty(caption))
            .text(col::COL, QString::number(row));
    });
}

// Record numbers of the owner's rows with the row number, in tag order. They
// are written after the walk, so that no write moves the walk's position.
QList<int> StoreHusbandry::photoRowsNumbered(const QString &id, int row, bool firstOnly)
{
    QList<int> found;
    m_core.forEachKeyRow(Id::Npho, tag::ID, col::ID, id, [&](xbase::Table &t) {
        // toInt gives 0 for an empty or non-numeric COL, so a query for row 0 also matches such
        // rows.
        if ((!firstOnly || found.isEmpty()) && rows::text(t, col::COL).toInt() == row)
            found.append(t.recno());
    });
    return found;
}

void StoreHusbandry::setPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    const QList<int> numbered = photoRowsNumbered(id, row, false);
    // With no matching row the caption is written through addPhoto. On existing rows only the
    // picture memo changes.
    if (numbered.isEmpty()) {
        addPhoto(id, path, caption, row, slot);
        return;
    }
    const QString *column = pictureColumn(slot);
    if (!column)
        return;
    for (const int recno : numbered) {
        // A failed go skips that row instead of writing to whatever record is current.
        if (m_core.handle(Id::Npho)->go(recno) == xbase::Status::Ok)
            m_core.writeRow(Id::Npho, [&](rows::FieldWriter &w) { w.memo(*column, storedName(path)); });
    }
}

void StoreHusbandry::setCurrentStammPhoto(const QString &path, const QString &caption, int row, int slot)
{
    // Only the first row with this row number is updated, unlike setPhoto.
    const QString id = m_stock.getCurrentStammtier().id;
    const QList<int> numbered = photoRowsNumbered(id, row, true);
    if (numbered.isEmpty()) {
        addPhoto(id, path, caption, row, slot);
        return;
    }
    if (!pictureColumn(slot) || m_core.handle(Id::Npho)->go(numbered.first()) != xbase::Status::Ok)
        return;
    // A stored name that reads as the same picture is left as it stands.
    m_core.writeRow(Id::Npho, [&](rows::FieldWriter &w) {
        // Full path is compared with full path: if the slot holds "a.jpg" and path is the picture
        // path of "a.jpg", the memo is not rewritten.
        if (slotPath(w.table(), slot) != path)
            w.memo(*pictureColumn(slot), storedName(path));
        // The caption is written every time, even when the picture stays.
        w.text(*captionColumn(slot), rows::orEmpty(caption));
    });
}

QList<PHOTO_> StoreHusbandry::getPhotoList(const QString &id)
{
    QList<PHOTO_> photos;
    m_core.forEachKeyRow(Id::Npho, tag::ID, col::ID, id, [&](xbase::Table &row) {
        PHOTO_ photo;
        photo.id = rows::stored(row, col::ID);
        photo.p1 = slotPath(row, 0);
        photo.p2 = slotPath(row, 1);
        photo.p3 = slotPath(row, 2);
        photo.t1 = rows::text(row, col::T1);
        photo.t2 = rows::text(row, col::T2);
        photo.t3 = rows::text(row, col::T3);
        photo.col = rows::text(row, col::COL).toInt();
        photos.append(photo);
    });
    return photos;
}

QStringList StoreHusbandry::getPhotoPaths(const QString &id)
{
    QStringList names;
    m_core.forEachKeyRow(Id::Npho, tag::ID, col::ID, id, [&](xbase::Table &row) {
        // Slots 0 to 2 of each row, as stored names, not expanded as in getPhotoList.
        for (int slot = 0; slot < 3; ++slot) {
            const QString name = rows::memo(row, *pictureColumn(slot)).simplified();
            if (!name.isEmpty())
                names.append(name);
        }
    });
    return names;
}
