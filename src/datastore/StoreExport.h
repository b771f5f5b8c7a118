#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// The last readers of the animal tables and the whole-database export.
// Reached as ObjectDataStore::instance().exports().
class StoreExport : public StoreGroup
{
public:
    StoreExport(StoreStock &stock, StoreLitters &litters, StoreForeign &foreign,
                DatabaseExport &databaseExport);

    // The last readers of the animal tables, and the whole-database export
    QString getStammStatusText(const QString &id); // not translated; empty for code 5 and up
    // From the table that holds the animal: "u" keys are foreign-bred, every other key a stock animal.
    ABSTAMMUNG_ getTierAbstammungRecord(const QString &key);
    QList<int> getWurfYears();                // 1971 to 2199, ascending
    WURFTEXT_ getWurfTextRaw(const QString &id); // the picture and the remark as stored
    bool writeExternalDatabase(); // asks for the file; false when cancelled or failed (then reported)

private:
    StoreStock &m_stock;
    StoreLitters &m_litters;
    StoreForeign &m_foreign;
    DatabaseExport &m_export;
};
