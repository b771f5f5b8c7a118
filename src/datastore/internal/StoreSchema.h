#pragma once

// Internal to the data store: the files, fields and tags of every table and the
// groups in which they are opened. Never include this from a public header.

#include "StoreIds.h"
#include "Types.h"

#include <QList>
#include <QString>

namespace storeschema {

struct TableSchema
{
    QString file; // lower-case file name in the data folder
    QList<xbase::FieldSpec> fields;
    QList<xbase::TagSpec> tags;
};

struct GroupSchema
{
    QList<store::TableId> tables; // in opening order
};

const TableSchema &table(store::TableId id);
const GroupSchema &group(store::TableGroup group);
store::TableGroup groupOf(store::TableId id);

// How a counter hands out keys: which table and key field receive them and
// which tag over that field tells whether a key is taken.
struct CounterSchema
{
    QString counter;
    store::TableId table;
    QString keyField;
    QString keyTag;
    QString prefix;
    bool stepsOfFive = false;
};

const CounterSchema &counter(store::IdCounter counter);

} // namespace storeschema
