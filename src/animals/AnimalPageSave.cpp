#include "AnimalPageSave.h"

#include "Clock.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "InfoKeys.h"
#include "KeptValue.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "YoungCopySave.h"

AnimalPageSave::AnimalPageSave(ObjectDataStore &store) : m_store(store) {}

QString AnimalPageSave::kennelNameToReplace(const Origin &origin) const
{
    // A new origin is stored with the page's kennel name.
    if (origin.isNew)
        return {};
    const QString kept = m_store.addresses().getHerkunftClanByName(origin.designation);
    return kept == origin.kennelName ? QString() : kept;
}

Result<void> AnimalPageSave::save(const Input &input, const StatusWrite &statusWrite)
{
    StoreTransaction transaction(m_store);
    if (input.origin)
        saveOrigin(input.key, *input.origin);
    if (input.animal)
        saveAnimal(input);
    if (!input.young.isEmpty())
        (void)YoungCopySave(m_store).save(input.young, input.youngCopy, input.youngColour);
    // The panels write only within a save that holds; one may also stop it (told there).
    if (!transaction.failed() && statusWrite && !statusWrite()) {
        transaction.cancel();
        return transaction.failure();
    }
    m_store.info().setInfo(infokey::LastMod, Clock::now().toString(QStringLiteral("dd.MM.yyyy, hh:mm:ss")));
    return transaction.commit();
}

void AnimalPageSave::saveOrigin(const QString &key, const Origin &origin)
{
    if (origin.isNew) {
        HERKUNFT_ added;
        added.bez = origin.designation;
        added.clan = origin.kennelName;
        m_store.addresses().addHerkunft(added, true);
    }
    // The purchase record follows the animal to its new origin.
    const QString stored = origin.storedOrigin.trimmed();
    const QString chosen = m_store.addresses().getHerkunftIdByName(origin.designation).trimmed();
    if (!stored.isEmpty() && !chosen.isEmpty() && stored != chosen) {
        HERKUNFTTIER_ bought;
        bought.id = chosen;
        bought.tid = key;
        m_store.addresses().setHerkunftTierHerkunft(bought);
    }
    linkKennelName(origin);
}

// The origin takes the kennel name the page shows; a different one it already has is replaced only on request.
void AnimalPageSave::linkKennelName(const Origin &origin)
{
    const QString kept = m_store.addresses().getHerkunftClanByName(origin.designation);
    HERKUNFT_ linked;
    linked.bez = origin.designation;
    linked.clan = origin.kennelName;
    const bool store = kept.isEmpty() ? !origin.kennelName.isEmpty() : kept != origin.kennelName && origin.replaceKennelName;
    if (store)
        m_store.addresses().setHerkunftClan(linked);
}

void AnimalPageSave::saveAnimal(const Input &input)
{
    STAMMTIER_ animal = *input.animal;
    if (input.originOfAnimal) {
        const QString &designation = *input.originOfAnimal;
        const QString origin = designation.isEmpty() ? QString() : m_store.addresses().getHerkunftIdByName(designation);
        animal.herkunft = KeptValue::orCleared(origin.trimmed());
    }
    // After a failed write the transaction refuses the next one without a word.
    m_store.stock().modStammtier(animal, input.colour);
    m_store.stock().modStammExtra(input.extra);
}
