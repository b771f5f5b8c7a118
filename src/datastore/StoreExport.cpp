#include "StoreExport.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "DatabaseExport.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "WURFTEXT_.h"
#include "WurfRecords.h"

StoreExport::StoreExport(StoreStock &stock, WurfRecords &wuerfe, StoreForeign &foreign,
                         DatabaseExport &databaseExport)
    : m_stock(stock), m_wuerfe(wuerfe), m_foreign(foreign), m_export(databaseExport)
{
}

// The last readers of the animal tables, and the whole-database export
QString StoreExport::getStammStatusText(const QString &id) { return m_stock.getStammStatusText(id); }
ABSTAMMUNG_ StoreExport::getTierAbstammungRecord(const QString &key)
{
    return AnimalKey::isForeign(key) ? m_foreign.getFremdtierAbstammungRecord(key)
                                     : m_stock.getStammAbstammungRecord(key);
}
QList<int> StoreExport::getWurfYears() { return m_wuerfe.years(); }
WURFTEXT_ StoreExport::getWurfTextRaw(const QString &id) { return m_wuerfe.textRaw(id); }
bool StoreExport::writeExternalDatabase() { return m_export.write(); }
