#pragma once

#include "StoreCore.h"
#include "COLOR_.h"

#include <QString>

struct COLOR_;

// The colour rows of stock, young, foreign-bred and guest animals (colbas.dbf,
// litcolbas.dbf, frecolbas.dbf, notcolbas.dbf): one row per animal key, with
// the same first seven columns.
class ColourRows
{
public:
    // The stock's readers expect tag::ID selected after a lookup; the others keep the tag.
    enum class Lookup { KeepTag, SelectIdTag };

    ColourRows(StoreCore &core, store::TableId table, Lookup lookup = Lookup::KeepTag);

    xbase::Table *find(const QString &key); // on the key's row, or nullptr
    bool has(const QString &key);
    // A new row of the key with the six colour columns and what more writes.
    bool append(const QString &key, const COLOR_ &colour, const StoreCore::Fill &more = {});
    bool appendWith(const QString &key, const StoreCore::Fill &fill); // the key, then what fill writes
    // Overwrites the six colour columns of an existing row and what more writes;
    // false when the key has none.
    bool overwrite(const QString &key, const COLOR_ &colour, const StoreCore::Fill &more = {});
    bool drop(const QString &key, bool compressMemo); // deletes and packs the key's row
    bool mark(const QString &key);                    // marks it for a later pack

    static COLOR_ columns(const xbase::Table &row); // ID and the six colour columns
    static void writeColumns(rows::FieldWriter &w,
                             const COLOR_ &colour); // FARBE, RASSE, ZEICHNUNG, FCODE, RCODE, ZCODE

private:
    StoreCore &m_core;
    store::TableId m_table;
    Lookup m_lookup;
};
