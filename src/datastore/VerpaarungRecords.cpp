/*
 * Adds, reads and removes for good the litters of foreign breeding in the Fwf table, under keys
 * drawn from the Verpaarung counter; dates pass through the fixed picture.
 */
#include "VerpaarungRecords.h"

#include "FixedDatePicture.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "VERPAARUNG_.h"

using Id = store::TableId;

VerpaarungRecords::VerpaarungRecords(StoreCore &core) : m_core(core) {}

QString VerpaarungRecords::add(const VERPAARUNG_ &litter)
{
    // Date and count are written only when set, so a new row keeps blanks for unset ones.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Verpaarung, [&](rows::FieldWriter &w) {
        if (!litter.dateText.isEmpty())
            w.date(col::DATE, litter.dateText, FixedDatePicture);
        if (!litter.count.isEmpty())
            w.text(col::COUNT, litter.count);
    });
    // A null ID tells the caller that no key was drawn.
    return key ? *key : QString();
}

VERPAARUNG_ VerpaarungRecords::get(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Fwf, tag::ID, col::ID, id);
    if (!row)
        return VERPAARUNG_();
    // The ID comes from the argument rather than from the row.
    return {id, rows::dateText(*row, col::DATE, FixedDatePicture), rows::text(*row, col::COUNT)};
}

// Deleted for good, so that neither a lookup nor a list nor the export finds it.
void VerpaarungRecords::del(const QString &id) { m_core.dropKeyRow(Id::Fwf, tag::ID, col::ID, id, false); }
