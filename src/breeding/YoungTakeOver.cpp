/*
 * Turns a young of an own litter into a stock animal within one store transaction. takeOver()
 * drops the young's reservation and adds the stock row. Every later write uses the new stock ID:
 * the purchase record, the copied defects remark, the young's stock link, the last-new time and
 * the parents row. The only checked step is the stock row: an empty ID returns through
 * transaction.failure(), and otherwise commit() answers the ID.
 */
#include "YoungTakeOver.h"

#include "COLOR_.h"
#include "Clock.h"
#include "HERKUNFTTIER_.h"
#include "InfoKeys.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "RESERVIERUNG_.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "StringTables.h"
#include "WURFTEXT_.h"

YoungTakeOver::YoungTakeOver(ObjectDataStore &store)
    : m_store(store)
{
}

Result<QString> YoungTakeOver::takeOver(const QString &youngKey, const JUNGTIER_ &young, const COLORDATA_ &colour,
                                        const WURF_ &litter, const QString &stockName)
{
    StoreTransaction transaction(m_store);
    // Only a reserved young has its reservation deleted; any other young's reservation data is
    // left untouched.
    if (m_store.sales().getReservierung(youngKey).reserved)
        m_store.sales().delReservierung(youngKey);

    STAMMTIER_ animal;
    animal.name = stockName;
    animal.clan = MyBreeding;
    animal.linie = QStringLiteral("");
    animal.sex = young.sex;
    animal.birthText = litter.dateText;
    animal.herkunft = m_store.addresses().getHerkunftIdByName(MyBreeding);
    animal.species = m_store.getDefaultSpecies();
    animal.picture = QStringLiteral("");
    animal.status = QStringLiteral("0");
    animal.becken = QStringLiteral("");
    animal.wid = youngKey;
    animal.code = young.colorAdd;
    // simplified() trims the answered ID, so an ID made only of blanks counts as empty and stops
    // the run before any record that needs the ID is written.
    const QString stockId = m_store.stock().addStammtier(animal, colour.toColor(), false).simplified();
    if (stockId.isEmpty())
        return transaction.failure(); // told by the store

    HERKUNFTTIER_ bought;
    bought.id = animal.herkunft;
    bought.tid = stockId;
    bought.got = QStringLiteral("");
    bought.euro = QStringLiteral("");
    bought.bem = m_store.litters().getWurfTextRaw(youngKey.simplified()).remark;
    m_store.addresses().addHerkunftTier(bought);

    // Defects remarks are keyed by an ID with "E" appended. A null answer copies nothing, while an
    // empty but non-null remark is still copied to the stock animal.
    const QString defects = m_store.husbandry().getBemerkung2Raw(youngKey.simplified() + QStringLiteral("E"));
    if (!defects.isNull())
        m_store.husbandry().setBemerkung2(stockId + QStringLiteral("E"), defects);
    m_store.litters().setJungtierStamm(youngKey, stockId, stockName);
    m_store.info().setInfo(infokey::LastNew, Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
    m_store.pedigree().modEltern(parentsRow(stockId, litter.mother, litter.father));
    return transaction.commit(stockId);
}
