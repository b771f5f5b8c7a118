#include "ObjectDataStore.h"

#include "ABSTAMMUNG_.h"
#include "AbstammungRecords.h"
#include "DatabaseExport.h"
#include "StammRecords.h"
#include "WURFTEXT_.h"
#include "WurfRecords.h"

// The last readers of the animal tables, and the whole-database export
QString ObjectDataStore::getStammStatusText(const QString &id) { return m_stamm->statusText(id); }
ABSTAMMUNG_ ObjectDataStore::getTierAbstammungRecord(const QString &key) { return m_abstammung->get(key); }
QList<int> ObjectDataStore::getWurfYears() { return m_wuerfe->years(); }
WURFTEXT_ ObjectDataStore::getWurfTextRaw(const QString &id) { return m_wuerfe->textRaw(id); }
bool ObjectDataStore::writeExternalDatabase() { return m_export->write(); }
QString ObjectDataStore::stripFremdtierPrefix(const QString &text)
{
    return DatabaseExport::stripPrefix(text, QLatin1Char('u'));
}
QString ObjectDataStore::stripNottierPrefix(const QString &text)
{
    return DatabaseExport::stripPrefix(text, QLatin1Char('g'));
}
QString ObjectDataStore::stripVerpaarungPrefix(const QString &text)
{
    return DatabaseExport::stripPrefix(text, QLatin1Char('F'));
}
