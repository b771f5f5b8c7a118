/*
 * Answers the lineage record of any animal key by asking the foreign-bred group for "u"-style keys
 * and the stock group otherwise, and hands the whole-database export to DatabaseExport.
 */
#include "StoreExport.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "DatabaseExport.h"
#include "StoreForeign.h"
#include "StoreStock.h"

StoreExport::StoreExport(StoreStock &stock, StoreForeign &foreign, DatabaseExport &databaseExport)
    : m_stock(stock), m_foreign(foreign), m_export(databaseExport)
{
}

ABSTAMMUNG_ StoreExport::getTierAbstammungRecord(const QString &key)
{
    return AnimalKey::isForeign(key) ? m_foreign.getFremdtierAbstammungRecord(key)
                                     : m_stock.getStammAbstammungRecord(key);
}
bool StoreExport::writeExternalDatabase() { return m_export.write(); }
