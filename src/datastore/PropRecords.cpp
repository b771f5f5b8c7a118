/*
 * Keeps named properties in the Props table, one row per WHAT key with its value in PROP. get
 * gives a null string for a missing key. set overwrites the row it finds, appends a row otherwise,
 * and does nothing when the table is absent.
 */
#include "PropRecords.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

PropRecords::PropRecords(StoreCore &core) : m_core(core) {}

QString PropRecords::get(const QString &key)
{
    const xbase::Table *row = m_core.findKey(Id::Props, tag::WHAT, col::WHAT, key);
    return row ? rows::text(*row, col::PROP) : QString();
}

void PropRecords::set(const QString &key, const QString &value)
{
    // writeRow writes the row that findKey found.
    if (m_core.findKey(Id::Props, tag::WHAT, col::WHAT, key))
        m_core.writeRow(Id::Props, [&](rows::FieldWriter &w) { w.text(col::PROP, value); });
    else if (m_core.table(Id::Props))
        m_core.appendRow(Id::Props, [&](rows::FieldWriter &w) { w.text(col::WHAT, key).text(col::PROP, value); });
}
