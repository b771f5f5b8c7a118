/*
 * Reads and writes the rows of one colour table keyed by ID through StoreCore. find() positions
 * the table on a key's row, using the lookup chosen at construction, and overwrite(), mark() and
 * drop() act on the row it leaves current. Writing covers the six name and code columns, with ID
 * only on append and any further columns through an optional fill; columns() reads back those
 * seven.
 */
#include "ColourRows.h"

#include "COLOR_.h"
#include "StoreColumns.h"
#include "TableRows.h"

ColourRows::ColourRows(StoreCore &core, store::TableId table, Lookup lookup)
    : m_core(core), m_table(table), m_lookup(lookup)
{
}

xbase::Table *ColourRows::find(const QString &key)
{
    // The Lookup given to the constructor chooses between the two StoreCore lookups.
    if (m_lookup == Lookup::SelectIdTag)
        return m_core.selectAndFind(m_table, tag::ID, col::ID, key);
    return m_core.findKey(m_table, tag::ID, col::ID, key);
}

bool ColourRows::has(const QString &key) { return m_core.hasKey(m_table, tag::ID, col::ID, key); }

bool ColourRows::append(const QString &key, const COLOR_ &colour, const StoreCore::Fill &more)
{
    return appendWith(key, [&](rows::FieldWriter &w) {
        writeColumns(w, colour);
        if (more)
            more(w);
    });
}

bool ColourRows::appendWith(const QString &key, const StoreCore::Fill &fill)
{
    // ID is written first, then the caller's fill, which may write any further column.
    return m_core.appendRow(m_table, [&](rows::FieldWriter &w) {
        w.text(col::ID, key);
        fill(w);
    });
}

bool ColourRows::overwrite(const QString &key, const COLOR_ &colour, const StoreCore::Fill &more)
{
    if (!find(key))
        return false;
    // writeRow writes to the row find() left current; ID is not rewritten.
    return m_core.writeRow(m_table, [&](rows::FieldWriter &w) {
        writeColumns(w, colour);
        if (more)
            more(w);
    });
}

bool ColourRows::drop(const QString &key, bool compressMemo)
{
    // A missing key or a failed mark returns false without packing the table.
    if (!mark(key))
        return false;
    m_core.packTable(m_table, compressMemo);
    return true;
}

bool ColourRows::mark(const QString &key) { return find(key) && m_core.markDeleted(m_table); }

// Only stored columns are read; display, namesText, codesText and skin stay null.
COLOR_ ColourRows::columns(const xbase::Table &row)
{
    COLOR_ colour;
    colour.id = rows::text(row, col::ID);
    colour.farbe = rows::text(row, col::FARBE);
    colour.rasse = rows::text(row, col::RASSE);
    colour.zeichnung = rows::text(row, col::ZEICHNUNG);
    colour.fcode = rows::text(row, col::FCODE);
    colour.rcode = rows::text(row, col::RCODE);
    colour.zcode = rows::text(row, col::ZCODE);
    return colour;
}

void ColourRows::writeColumns(rows::FieldWriter &w, const COLOR_ &colour)
{
    w.text(col::FARBE, colour.farbe)
        .text(col::RASSE, colour.rasse)
        .text(col::ZEICHNUNG, colour.zeichnung)
        .text(col::FCODE, colour.fcode)
        .text(col::RCODE, colour.rcode)
        .text(col::ZCODE, colour.zcode);
}
