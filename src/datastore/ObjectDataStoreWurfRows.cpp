// Walks and deletes shared by the litter and young-animal operations.
//
// A delete that walks a table only marks rows; every touched table is packed
// once when the walk is over. Packing renumbers the rows, so packing inside a
// walk would lose the walk's place.
#include "ObjectDataStore.h"

#include "TableRows.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString TidTag = QStringLiteral("TID TAG");
} // namespace

// Selects the tag and pads the key to the field's width so that seek matches stored keys. It then
// visits each row with that key and returns their count, or 0 when the table or the tag is
// missing. The visitor must only mark rows: packing renumbers them and loses the seek position.
int ObjectDataStore::forEachKeyRow(TableId id, const QString &tag, const QString &field, const QString &key,
                                   const std::function<void(xbase::Table &)> &visit)
{
    xbase::Table *t = table(id);
    if (!t || t->tagIndex(tag) < 0)
        return 0;
    t->selectTag(t->tagIndex(tag));
    const QString padded = rows::fitKey(key, rows::fieldWidth(*t, field));
    int visited = 0;
    // seekNext with the same padded key moves on only while the next row in tag order still holds
    // that key.
    for (xbase::Status s = t->seek(padded); s == xbase::Status::Ok; s = t->seekNext(padded)) {
        visit(*t);
        ++visited;
    }
    return visited;
}

// Visits every row from the top, one skip at a time, and does nothing when the table is absent.
void ObjectDataStore::forEachRow(TableId id, const std::function<void(xbase::Table &)> &visit)
{
    xbase::Table *t = table(id);
    if (!t)
        return;
    for (xbase::Status s = t->top(); s == xbase::Status::Ok; s = t->skip(1))
        visit(*t);
}

// False when there is no handle, when the row is already marked, or when the delete fails, which
// is reported first. An already marked row therefore is not counted twice.
bool ObjectDataStore::markDeleted(TableId id)
{
    xbase::Table *t = handle(id);
    if (!t || t->isDeleted())
        return false;
    if (t->deleteRecord() != xbase::Status::Ok) {
        reportWriteFailure(id, t->lastError());
        return false;
    }
    return true;
}

void ObjectDataStore::packTouched(const QList<TableId> &touched)
{
    // Litanim and Juwati are packed with true as the second argument, every other table with
    // false.
    for (const TableId id : touched)
        packTable(id, id == Id::Litanim || id == Id::Juwati);
}

// The current row of litanim.dbf with what hangs on the young's key.
void ObjectDataStore::dropYoungRow(bool withWeighings, QList<TableId> &touched)
{
    // Keeps touched free of duplicates, so packTouched packs each table once.
    auto touch = [&touched](TableId id) {
        if (!touched.contains(id))
            touched.append(id);
    };
    // The key comes from the current Litanim row, which the caller must have positioned, and is
    // read before that row is marked.
    const QString key = rows::stored(*handle(Id::Litanim), QStringLiteral("TID"));
    if (dropReservierung(key))
        touch(Id::Have);
    if (dropJungtierColor(key))
        touch(Id::Litcolbas);
    if (withWeighings) {
        dropJungWaagen(key);
        // Juwati is added to touched even when no weighing matched the key.
        touch(Id::Juwati);
    }
    // The young's own row is marked last, after the rows that hang on its key.
    markDeleted(Id::Litanim);
    touch(Id::Litanim);
}

// Marks at most one row: the one gotoKey lands on under TID TAG.
bool ObjectDataStore::dropReservierung(const QString &id)
{
    xbase::Table *reservations = table(Id::Have);
    return reservations && rows::gotoKey(*reservations, TidTag, QStringLiteral("TID"), id) &&
           markDeleted(Id::Have);
}

bool ObjectDataStore::dropJungtierColor(const QString &id)
{
    xbase::Table *colours = table(Id::Litcolbas);
    return colours && rows::gotoKey(*colours, IdTag, QStringLiteral("ID"), id) && markDeleted(Id::Litcolbas);
}

void ObjectDataStore::dropJungWaagen(const QString &id)
{
    // Marks every weighing row of the young and packs nothing; the callers pack.
    forEachKeyRow(Id::Juwati, TidTag, QStringLiteral("TID"), id, [&](xbase::Table &) { markDeleted(Id::Juwati); });
}

void ObjectDataStore::delReservierung(const QString &id)
{
    // Packs Have only when a row was marked.
    if (dropReservierung(id))
        packTable(Id::Have, false);
}

bool ObjectDataStore::delJungtierColor(const QString &id)
{
    if (!dropJungtierColor(id))
        return false;
    packTable(Id::Litcolbas, false);
    return true;
}

void ObjectDataStore::delJungWaagenOfTier(const QString &id)
{
    dropJungWaagen(id);
    // Packs Juwati even when no weighing was marked.
    packTable(Id::Juwati, true);
}
