/*
 * Forwards info-table reads and writes to StoreCore and the animal-key check to parentrows, and
 * keeps one PROP value per WHAT key in Props.
 */
#include "StoreInfo.h"

#include "ParentRows.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

StoreInfo::StoreInfo(StoreCore &core) : m_core(core) {}

// Info table and properties
void StoreInfo::setInfo(const QString &key, const QString &value) { m_core.setInfo(key, value); }
QString StoreInfo::getInfo(const QString &key) { return m_core.info(key); }
bool StoreInfo::hasTierId(const QString &key) { return parentrows::hasTierId(m_core, key); }

QString StoreInfo::getProp(const QString &key)
{
    const xbase::Table *row = m_core.findKey(Id::Props, tag::WHAT, col::WHAT, key);
    return row ? rows::text(*row, col::PROP) : QString();
}

void StoreInfo::setProp(const QString &key, const QString &value)
{
    // An existing key has its PROP overwritten. Otherwise a row is appended only if the Props
    // table is available; without the table nothing is written.
    if (m_core.findKey(Id::Props, tag::WHAT, col::WHAT, key))
        m_core.writeRow(Id::Props, [&](rows::FieldWriter &w) { w.text(col::PROP, value); });
    else if (m_core.table(Id::Props))
        m_core.appendRow(Id::Props, [&](rows::FieldWriter &w) { w.text(col::WHAT, key).text(col::PROP, value); });
}
