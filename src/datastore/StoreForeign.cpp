#include "StoreForeign.h"

#include "ABSTAMMUNG_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "FremdtierLists.h"
#include "FremdtierRecords.h"
#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "ImportMatchIndex.h"
#include "NOTTIERDATEN_.h"
#include "NottierRecords.h"
#include "StoreAddresses.h"
#include "TierLookup.h"

StoreForeign::StoreForeign(StoreAddresses &addresses, FremdtierRecords &fremdtiere, FremdtierLists &fremdtierLists,
                           NottierRecords &nottiere, TierLookup &lookup)
    : m_addresses(addresses), m_fremdtiere(fremdtiere), m_fremdtierLists(fremdtierLists), m_nottiere(nottiere),
      m_lookup(lookup)
{
}

QString StoreForeign::findHerkunftIdByClan(const QString &clan) { return m_addresses.findHerkunftIdByClan(clan); }

// Foreign-bred animals
FREMDTIER_ StoreForeign::getFremdtier(const QString &key) { return m_fremdtiere.get(key); }
QString StoreForeign::addFremdtier(const FREMDTIER_ &animal) { return m_fremdtiere.add(animal); }
void StoreForeign::modFremdtier(const QString &key, const FREMDTIER_ &animal) { m_fremdtiere.mod(key, animal); }
void StoreForeign::delFremdtier(const QString &key) { m_fremdtiere.del(key); }
QString StoreForeign::getFremdtierName(const QString &key) { return m_fremdtiere.name(key); }
QString StoreForeign::getFremdtierIdByName(const QString &name) { return m_fremdtiere.idByName(name); }
bool StoreForeign::isFremdtierIdUsed(const QString &key) { return m_fremdtiere.has(key); }
bool StoreForeign::hasFremdtierId(const QString &key) { return m_fremdtiere.has(key); }
void StoreForeign::addFremdtierDaten(const FREMDTIERDATEN_ &dates) { m_fremdtiere.addDaten(dates); }
FREMDTIERDATEN_ StoreForeign::getFremdtierDaten(const QString &key) { return m_fremdtiere.daten(key); }
void StoreForeign::modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates)
{
    m_fremdtiere.modDaten(key, dates);
}
void StoreForeign::addFremdtierColor(const QString &key, const COLOR_ &colour)
{
    m_fremdtiere.addColor(key, colour);
}
COLOR_ StoreForeign::getFremdtierColor(const QString &key) { return m_fremdtiere.color(key); }
void StoreForeign::modFremdtierColor(const QString &key, const COLOR_ &colour)
{
    m_fremdtiere.modColor(key, colour);
}
bool StoreForeign::delFremdtierColor(const QString &key) { return m_fremdtiere.delColor(key); }
bool StoreForeign::isTierTot(const QString &key) { return m_fremdtiere.isTierTot(key); }
FREMDTIER_ StoreForeign::getTierAsFremdtier(const QString &key) { return m_lookup.asFremdtier(key); }
ABSTAMMUNG_ StoreForeign::getFremdtierAbstammungRecord(const QString &key)
{
    return m_fremdtierLists.abstammung(key);
}
QStringList StoreForeign::getFremdtierIdsSameName(const QString &key) { return m_fremdtierLists.idsSameName(key); }
QString StoreForeign::findFremdtierByNameGeb(const FREMDTIER_ &animal)
{
    return m_fremdtierLists.findByNameGeb(animal);
}
QStringList StoreForeign::getFremdtierIdsByHerkunft(const QString &herkunft)
{
    return m_fremdtierLists.idsByHerkunft(herkunft);
}
QStringList StoreForeign::findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    return m_fremdtierLists.foreignDuplicates(row, breeder);
}
QStringList StoreForeign::findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder)
{
    return m_fremdtierLists.stockDuplicates(row, breeder);
}
ImportMatchIndex StoreForeign::getImportMatchIndex() { return m_fremdtierLists.matchIndex(); }
QList<QStringList> StoreForeign::getFremdtierManagerRows(bool females)
{
    return m_fremdtierLists.managerRows(females);
}
QString StoreForeign::getFremdtierListText(const QString &key) { return m_fremdtierLists.listText(key, true); }
QString StoreForeign::getFremdtierListTextShort(const QString &key)
{
    return m_fremdtierLists.listText(key, false);
}
QStringList StoreForeign::getFremdtierMaennchenTexts() { return m_fremdtierLists.texts(true); }
QStringList StoreForeign::getFremdtierWeibchenTexts() { return m_fremdtierLists.texts(false); }
QString StoreForeign::getFremdtierHtml(const QString &key, const QString &caption)
{
    return m_fremdtierLists.html(key, caption);
}

// Guest and emergency animals
QString StoreForeign::addNottier(const FREMDTIER_ &animal) { return m_nottiere.add(animal); }
FREMDTIER_ StoreForeign::getNottier(const QString &key) { return m_nottiere.get(key); }
QString StoreForeign::getNottierName(const QString &key) { return m_nottiere.name(key); }
QStringList StoreForeign::getNottierIds() { return m_nottiere.ids(); }
bool StoreForeign::hasNottierId(const QString &key) { return m_nottiere.has(key); }
void StoreForeign::modNottier(const QString &key, const FREMDTIER_ &animal) { m_nottiere.mod(key, animal); }
void StoreForeign::delNottier(const QString &key) { m_nottiere.del(key); }
QStringList StoreForeign::getNottierMaennchenTexts() { return m_nottiere.texts(true); }
QStringList StoreForeign::getNottierWeibchenTexts() { return m_nottiere.texts(false); }
void StoreForeign::addNottierDaten(const NOTTIERDATEN_ &stay) { m_nottiere.addDaten(stay); }
NOTTIERDATEN_ StoreForeign::getNottierDaten(const QString &key) { return m_nottiere.daten(key); }
void StoreForeign::modNottierDaten(const QString &key, const NOTTIERDATEN_ &stay)
{
    m_nottiere.modDaten(key, stay);
}
void StoreForeign::addNottierColor(const QString &key, const COLORDATA_ &colour)
{
    m_nottiere.addColor(key, colour);
}
COLORDATA_ StoreForeign::getNottierColor(const QString &key) { return m_nottiere.color(key); }
void StoreForeign::modNottierColor(const QString &key, const COLORDATA_ &colour)
{
    m_nottiere.modColor(key, colour);
}
void StoreForeign::delNottierColor(const QString &key) { m_nottiere.delColor(key); }
