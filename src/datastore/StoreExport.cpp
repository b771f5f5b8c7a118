#include "StoreExport.h"

#include "ABSTAMMUNG_.h"
#include "AbstammungRecords.h"
#include "DatabaseExport.h"
#include "StammRecords.h"
#include "WURFTEXT_.h"
#include "WurfRecords.h"

StoreExport::StoreExport(StammRecords &stamm, WurfRecords &wuerfe, AbstammungRecords &abstammung,
                         DatabaseExport &databaseExport)
    : m_stamm(stamm), m_wuerfe(wuerfe), m_abstammung(abstammung), m_export(databaseExport)
{
}

// The last readers of the animal tables, and the whole-database export
QString StoreExport::getStammStatusText(const QString &id) { return m_stamm.statusText(id); }
ABSTAMMUNG_ StoreExport::getTierAbstammungRecord(const QString &key) { return m_abstammung.get(key); }
QList<int> StoreExport::getWurfYears() { return m_wuerfe.years(); }
WURFTEXT_ StoreExport::getWurfTextRaw(const QString &id) { return m_wuerfe.textRaw(id); }
bool StoreExport::writeExternalDatabase() { return m_export.write(); }
