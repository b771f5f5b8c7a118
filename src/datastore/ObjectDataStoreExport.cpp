/*
 * Forwards each StoreExport call to the stamm, abstammung, litter or export object held by
 * m_store. It also strips the one-letter prefix of a key kind through DatabaseExport::stripPrefix:
 * 'u' for foreign animals, 'g' for Nottier and 'F' for Verpaarung.
 */
#include "ObjectDataStore.h"
#include "StoreExport.h"

#include "ABSTAMMUNG_.h"
#include "AbstammungRecords.h"
#include "DatabaseExport.h"
#include "StammRecords.h"
#include "WURFTEXT_.h"
#include "WurfRecords.h"

// The last readers of the animal tables, and the whole-database export
QString StoreExport::getStammStatusText(const QString &id) { return m_store.m_stamm->statusText(id); }
ABSTAMMUNG_ StoreExport::getTierAbstammungRecord(const QString &key) { return m_store.m_abstammung->get(key); }
QList<int> StoreExport::getWurfYears() { return m_store.m_wuerfe->years(); }
WURFTEXT_ StoreExport::getWurfTextRaw(const QString &id) { return m_store.m_wuerfe->textRaw(id); }
bool StoreExport::writeExternalDatabase() { return m_store.m_export->write(); }
QString ObjectDataStore::stripFremdtierPrefix(const QString &text)
{
    // 'u' is also the letter isForeignKey tests for in foreign animal keys.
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
