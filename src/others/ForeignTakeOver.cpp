#include "ForeignTakeOver.h"

#include "AppPaths.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "TROPHY_.h"
#include "StoreTransaction.h"
#include "WriteCheck.h"

ForeignTakeOver::ForeignTakeOver(ObjectDataStore &store) : m_store(store) {}

TakeOverResult ForeignTakeOver::takeOver(const QString &foreignKey, const QString &stockName)
{
    const FREMDTIER_ animal = m_store.foreign().getFremdtier(foreignKey);
    COLOR_ colour = m_store.foreign().getFremdtierColor(foreignKey);
    const FREMDTIERDATEN_ dates = m_store.foreign().getFremdtierDaten(foreignKey);
    StoreTransaction transaction(m_store);
    const WriteCheck check(m_store);
    TakeOverResult result;

    STAMMTIER_ stock;
    stock.name = stockName;
    stock.birthText = animal.birthText;
    stock.herkunft = animal.clan;
    stock.sex = animal.sex;
    stock.clan = animal.clanName;
    stock.linie = stock.picture = stock.becken = QStringLiteral("");
    stock.status = QStringLiteral("0");
    stock.species = m_store.getDefaultSpecies();
    stock.code = animal.color;
    colour.id.clear();
    result.stockId = m_store.stock().addStammtier(stock, colour, false).trimmed();
    if (result.stockId.isEmpty() || !check.ok())
        return {};

    ELTERN_ parents;
    parents.id = result.stockId;
    parents.mother = animal.mother;
    parents.father = animal.father;
    m_store.pedigree().addEltern(parents);
    if (!check.ok())
        return {};
    HERKUNFTTIER_ bought;
    bought.id = animal.clan;
    bought.tid = result.stockId;
    bought.got = bought.euro = bought.bem = QStringLiteral("");
    m_store.addresses().addHerkunftTier(bought);
    if (!check.ok())
        return {};
    STAMMEXTRA_ extra;
    extra.id = result.stockId;
    extra.skin = colour.skin;
    m_store.stock().modStammExtra(extra);
    if (!check.ok())
        return {};
    // The awards become the stock animal's award text, which its certificates print.
    if (!dates.t3.isEmpty()) {
        TROPHY_ awards;
        awards.tid = ObjectDataStore::awardTextKey(result.stockId);
        awards.komment = dates.t3;
        m_store.husbandry().setTrophyKomment(awards);
        if (!check.ok())
            return {};
    }
    // The photo goes with the animal: the first picture of its gallery, chosen as its main picture.
    if (!dates.file.trimmed().isEmpty()) {
        const QString photo = AppPaths::instance().picturePath(dates.file.trimmed());
        m_store.husbandry().addPhoto(result.stockId, photo, QStringLiteral(""), 0, 0);
        if (!check.ok())
            return {};
        m_store.stock().setStammField(result.stockId, QStringLiteral("0,0"), StammField::Pix);
        if (!check.ok())
            return {};
    }
    // Litters, matings and guest animals' parents follow too, so that no row
    // keeps pointing at the deleted animal.
    m_store.pedigree().redirectTierKey(foreignKey, result.stockId);
    if (!check.ok())
        return {};
    m_store.foreign().delFremdtier(foreignKey);
    result.complete = check.ok() && transaction.commit();
    if (!result.complete)
        result.stockId.clear();
    return result;
}
