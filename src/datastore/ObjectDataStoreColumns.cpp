/*
 * Reads raw column values and schema facts for a table id. Counts and column reads go through the
 * open table m_core hands out, and give 0 or an empty list when there is none. Width and memo
 * checks read storeschema's field list instead, and answer 0 or false for an unknown field.
 */
#include "ObjectDataStore.h"

#include "StoreCore.h"
#include "StoreSchema.h"
#include "Table.h"

int ObjectDataStore::countRecords(TableId id)
{
    const xbase::Table *t = m_core->table(id);
    return t ? t->recordCount() : 0;
}

QList<QStringList> ObjectDataStore::readColumns(TableId id, const QStringList &fields)
{
    QList<QStringList> rows;
    xbase::Table *t = m_core->table(id);
    if (!t)
        return rows;
    QList<int> columns;
    for (const QString &name : fields)
        columns.append(t->fieldIndex(name));
    rows.reserve(t->recordCount());
    for (xbase::Status s = t->top(); s == xbase::Status::Ok; s = t->skip(1)) {
        QStringList row;
        // An unknown field name gives a fieldIndex below zero and a null string in its place, so
        // every row keeps one entry per requested field.
        for (const int column : columns)
            row.append(column < 0 ? QString() : t->str(column));
        rows.append(row);
    }
    return rows;
}

int ObjectDataStore::columnWidth(TableId id, const QString &field)
{
    for (const xbase::FieldSpec &column : storeschema::table(id).fields) {
        if (column.name == field)
            return column.width;
    }
    return 0;
}

bool ObjectDataStore::isMemoColumn(TableId id, const QString &field)
{
    for (const xbase::FieldSpec &column : storeschema::table(id).fields) {
        if (column.name == field)
            return column.type == xbase::FieldType::Memo;
    }
    return false;
}
