#include "StoreExport.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "DatabaseExport.h"
#include "StammRecords.h"
#include "StoreForeign.h"
#include "WURFTEXT_.h"
#include "WurfRecords.h"

StoreExport::StoreExport(StammRecords &stamm, WurfRecords &wuerfe, StoreForeign &foreign,
                         DatabaseExport &databaseExport)
    : m_stamm(stamm), m_wuerfe(wuerfe), m_foreign(foreign), m_export(databaseExport)
{
}

// The last readers of the animal tables, and the whole-database export
QString StoreExport::getStammStatusText(const QString &id) { return m_stamm.statusText(id); }
ABSTAMMUNG_ StoreExport::getTierAbstammungRecord(const QString &key)
{
    return AnimalKey::isForeign(key) ? m_foreign.getFremdtierAbstammungRecord(key) : m_stamm.abstammung(key);
}
QList<int> StoreExport::getWurfYears() { return m_wuerfe.years(); }
WURFTEXT_ StoreExport::getWurfTextRaw(const QString &id) { return m_wuerfe.textRaw(id); }
bool StoreExport::writeExternalDatabase() { return m_export.write(); }
