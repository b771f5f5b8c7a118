#include "YoungTakeOver.h"

#include "COLOR_.h"
#include "Clock.h"
#include "HERKUNFTTIER_.h"
#include "InfoKeys.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreExport.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "StringTables.h"
#include "WURFTEXT_.h"
#include "WriteCheck.h"

YoungTakeOver::YoungTakeOver(ObjectDataStore &store)
    : m_store(store)
{
}

TakeOverResult YoungTakeOver::takeOver(const QString &youngKey, const JUNGTIER_ &young, const COLORDATA_ &colour,
                                       const WURF_ &litter, const QString &stockName)
{
    StoreTransaction transaction(m_store);
    const WriteCheck check(m_store);
    TakeOverResult result;
    if (m_store.sales().getReservierung(youngKey).reserved) {
        m_store.sales().delReservierung(youngKey);
        if (!check.ok())
            return {};
    }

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
    result.stockId = m_store.stock().addStammtier(animal, colour.toColor(), false).simplified();
    if (result.stockId.isEmpty() || !check.ok())
        return {};

    HERKUNFTTIER_ bought;
    bought.id = animal.herkunft;
    bought.tid = result.stockId;
    bought.got = QStringLiteral("");
    bought.euro = QStringLiteral("");
    bought.bem = m_store.exports().getWurfTextRaw(youngKey.simplified()).remark;
    m_store.addresses().addHerkunftTier(bought);
    if (!check.ok())
        return {};

    const QString defects = m_store.husbandry().getBemerkung2Raw(youngKey.simplified() + QStringLiteral("E"));
    if (!defects.isNull()) {
        m_store.husbandry().setBemerkung2(result.stockId + QStringLiteral("E"), defects);
        if (!check.ok())
            return {};
    }
    m_store.litters().setJungtierStamm(youngKey, result.stockId, stockName);
    if (!check.ok())
        return {};
    m_store.info().setInfo(infokey::LastNew, Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
    if (!check.ok())
        return {};
    m_store.pedigree().modEltern(parentsRow(result.stockId, litter.mother, litter.father));
    result.complete = check.ok() && transaction.commit();
    if (!result.complete)
        result.stockId.clear();
    return result;
}
