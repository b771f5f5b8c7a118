/*
 * Turns a foreign animal into a stock animal inside one store transaction. Its row, colour and
 * dates are read first and the stock row is written from them. The new stock ID then keys the
 * parents, purchase, extra, award-text and photo rows. Finally every row that names the foreign
 * key is redirected to the stock ID, the foreign row is deleted, and commit answers that ID.
 */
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

ForeignTakeOver::ForeignTakeOver(ObjectDataStore &store) : m_store(store) {}

Result<QString> ForeignTakeOver::takeOver(const QString &foreignKey, const QString &stockName)
{
    // These reads come before the transaction opens, and once the foreign row is deleted these
    // copies are all that is left of the foreign animal.
    const FREMDTIER_ animal = m_store.foreign().getFremdtier(foreignKey);
    COLOR_ colour = m_store.foreign().getFremdtierColor(foreignKey);
    const FREMDTIERDATEN_ dates = m_store.foreign().getFremdtierDaten(foreignKey);
    StoreTransaction transaction(m_store);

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
    // The colour keeps the foreign animal's values but not its ID.
    colour.id.clear();
    const QString stockId = m_store.stock().addStammtier(stock, colour, false).trimmed();
    // Without an ID no later row can name the new animal, so the take-over stops here.
    if (stockId.isEmpty())
        return transaction.failure(); // told by the store

    ELTERN_ parents;
    parents.id = stockId;
    parents.mother = animal.mother;
    parents.father = animal.father;
    m_store.pedigree().addEltern(parents);
    HERKUNFTTIER_ bought;
    // The foreign animal's clan is both the stock row's origin and the ID of the purchase row.
    bought.id = animal.clan;
    bought.tid = stockId;
    bought.got = bought.euro = bought.bem = QStringLiteral("");
    m_store.addresses().addHerkunftTier(bought);
    STAMMEXTRA_ extra;
    extra.id = stockId;
    // Only the skin of the colour goes to the extra row.
    extra.skin = colour.skin;
    m_store.stock().modStammExtra(extra);
    // The awards become the stock animal's award text, which its certificates print.
    if (!dates.t3.isEmpty()) {
        TROPHY_ awards;
        awards.tid = ObjectDataStore::awardTextKey(stockId);
        awards.komment = dates.t3;
        m_store.husbandry().setTrophyKomment(awards);
    }
    // The photo goes with the animal: the first picture of its gallery, chosen as its main picture.
    if (!dates.file.trimmed().isEmpty()) {
        const QString photo = AppPaths::instance().picturePath(dates.file.trimmed());
        m_store.husbandry().addPhoto(stockId, photo, QStringLiteral(""), 0, 0);
        m_store.stock().setStammField(stockId, QStringLiteral("0,0"), StammField::Pix);
    }
    // Litters, matings and guest animals' parents follow too, so that no row
    // keeps pointing at the deleted animal.
    m_store.pedigree().redirectTierKey(foreignKey, stockId);
    m_store.foreign().delFremdtier(foreignKey);
    return transaction.commit(stockId);
}
