#include "StoreExport.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "DatabaseExport.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURFTEXT_.h"

StoreExport::StoreExport(StoreStock &stock, StoreLitters &litters, StoreForeign &foreign,
                         DatabaseExport &databaseExport)
    : m_stock(stock), m_litters(litters), m_foreign(foreign), m_export(databaseExport)
{
}

// The last readers of the animal tables, and the whole-database export
QString StoreExport::getStammStatusText(const QString &id) { return m_stock.getStammStatusText(id); }
ABSTAMMUNG_ StoreExport::getTierAbstammungRecord(const QString &key)
{
    return AnimalKey::isForeign(key) ? m_foreign.getFremdtierAbstammungRecord(key)
                                     : m_stock.getStammAbstammungRecord(key);
}
QList<int> StoreExport::getWurfYears() { return m_litters.getWurfYears(); }
WURFTEXT_ StoreExport::getWurfTextRaw(const QString &id) { return m_litters.getWurfTextRaw(id); }
bool StoreExport::writeExternalDatabase() { return m_export.write(); }
