/*
 * Stores a new stock animal and everything entered with it inside one store transaction, and
 * returns its new ID. create first settles the origin, then writes the animal, its extras and an
 * optional purchase record, then links a young of an own litter through linkYoung, and finally
 * stamps the time of the last new animal. The transaction is committed only at the end; an empty
 * ID from addStammtier returns the transaction's failure before anything after it is written.
 */
#include "NewAnimalSave.h"

#include "AnimalKey.h"
#include "Clock.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "WURF_.h"
#include "YoungCopySave.h"

NewAnimalSave::NewAnimalSave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<QString> NewAnimalSave::create(Input input)
{
    StoreTransaction transaction(m_store);
    // A new origin is stored first, so that its ID can be used for the animal and the purchase
    // record; otherwise only the kennel name is passed on.
    if (input.newOrigin)
        input.originId = m_store.addresses().addHerkunft(*input.newOrigin, true);
    else if (input.kennelName)
        m_store.addresses().setHerkunftClan(*input.kennelName);
    // With no designation the animal keeps whatever origin it came with, even when an originId is
    // set.
    if (!input.designation.isEmpty())
        input.animal.herkunft = input.originId.trimmed();
    const QString id = m_store.stock().addStammtier(input.animal, input.colour, false);
    // An empty ID is the store's sign of a failed write; nothing after this point is written.
    if (id.isEmpty())
        return transaction.failure(); // told by the store
    // The extras can only be keyed once the store has handed out the ID.
    input.extra.id = id;
    m_store.stock().addStammExtra(input.extra);
    // A purchase needs an origin to point at; without an origin ID, bought is ignored.
    if (input.bought && !input.originId.isEmpty()) {
        HERKUNFTTIER_ bought;
        bought.id = input.originId;
        bought.tid = id;
        m_store.addresses().addHerkunftTier(bought);
    }
    if (!input.young.isEmpty()) {
        // The remark is keyed by the animal's ID with an appended 'E'. Only a null text skips the
        // copy; an empty but non-null remark is still written under the new key.
        const QString remark = m_store.husbandry().getBemerkung2(input.young + QLatin1Char('E'));
        if (!remark.isNull())
            m_store.husbandry().setBemerkung2(id.trimmed() + QLatin1Char('E'), remark);
        linkYoung(input.young, id);
    }
    // Stored under LAST_NEW with day first, for example "05.03.2024, 14:07:09".
    m_store.info().setInfo(QStringLiteral("LAST_NEW"), Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
    return transaction.commit(id);
}

// The young keeps a copy of the stock animal it became, which gets the
// litter's parents; a reservation of the young goes.
void NewAnimalSave::linkYoung(const QString &young, const QString &id)
{
    // The litter is found from the young's own key, so its mother and father become the new
    // animal's parents.
    const WURF_ litter = m_store.litters().getWurf(AnimalKey::litterOf(young));
    const STAMMTIER_ animal = m_store.stock().getStammtier(id);
    JUNGTIER_ link;
    link.name = animal.name;
    link.sex = animal.sex;
    link.sid = id;
    // When the young's copy cannot be saved, the parents and any reservation are left untouched.
    if (!YoungCopySave(m_store).save(young, link, m_store.stock().getStammColor(id, false)))
        return;
    m_store.pedigree().modEltern(parentsRow(id, litter.mother, litter.father));
    m_store.sales().delReservierung(young); // nothing happens when the young was not reserved
}
