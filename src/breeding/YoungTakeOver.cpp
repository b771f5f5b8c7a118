#include "YoungTakeOver.h"

#include "COLOR_.h"
#include "Clock.h"
#include "HERKUNFTTIER_.h"
#include "InfoKeys.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "WURFTEXT_.h"
#include "StoreTransaction.h"
#include "WriteCheck.h"

TakeOverResult YoungTakeOver::run(const QString &youngKey, const JUNGTIER_ &young, const COLORDATA_ &colour,
                                  const WURF_ &litter, const QString &stockName)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    const WriteCheck check(store);
    TakeOverResult result;
    if (store.sales().getReservierung(youngKey).reserved) {
        store.sales().delReservierung(youngKey);
        if (!check.ok())
            return {};
    }

    STAMMTIER_ animal;
    animal.name = stockName;
    animal.clan = MyBreeding;
    animal.linie = QStringLiteral("");
    animal.sex = young.sex;
    animal.birthText = litter.dateText;
    animal.herkunft = store.addresses().getHerkunftIdByName(MyBreeding);
    animal.species = store.getDefaultSpecies();
    animal.picture = QStringLiteral("");
    animal.status = QStringLiteral("0");
    animal.becken = QStringLiteral("");
    animal.wid = youngKey;
    animal.code = young.colorAdd;
    result.stockId = store.stock().addStammtier(animal, colour.toColor(), false).simplified();
    if (result.stockId.isEmpty() || !check.ok())
        return {};

    HERKUNFTTIER_ bought;
    bought.id = animal.herkunft;
    bought.tid = result.stockId;
    bought.got = QStringLiteral("");
    bought.euro = QStringLiteral("");
    bought.bem = store.litters().getWurfText(youngKey).remark;
    store.addresses().addHerkunftTier(bought);
    if (!check.ok())
        return {};

    const QString defects = store.husbandry().getBemerkung2(youngKey.simplified() + QStringLiteral("E"));
    if (!defects.isNull()) {
        store.husbandry().setBemerkung2(result.stockId + QStringLiteral("E"), defects);
        if (!check.ok())
            return {};
    }
    store.litters().setJungtierStamm(youngKey, result.stockId, stockName);
    if (!check.ok())
        return {};
    store.info().setInfo(infokey::LastNew, Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
    if (!check.ok())
        return {};
    ParentsRecord(litter.mother, litter.father, result.stockId);
    result.complete = check.ok() && transaction.commit();
    if (!result.complete)
        result.stockId.clear();
    return result;
}
