#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// The lineage record of a stock or foreign-bred animal, and the whole-database export.
// Reached as ObjectDataStore::instance().exports().
class StoreExport : public StoreGroup
{
public:
    StoreExport(StoreStock &stock, StoreForeign &foreign, DatabaseExport &databaseExport);

    // From the table that holds the animal: "u" keys are foreign-bred, every other key a stock animal.
    ABSTAMMUNG_ getTierAbstammungRecord(const QString &key);
    bool writeExternalDatabase(); // asks for the file; false when cancelled or failed (then reported)

private:
    StoreStock &m_stock;
    StoreForeign &m_foreign;
    DatabaseExport &m_export;
};
