/*
 * Stores the litters of a pending litter text inside one StoreTransaction. save reads the new
 * animal's sex from the stock table to decide whether it is the mother or the father. For each
 * litter it then stores the partner as a foreign-bred animal, adds the litter, and adds the young
 * with keys derived from the litter ID. A litter is skipped, and not counted, when its partner or
 * its litter write gives no key.
 */
#include "VariantLitterSave.h"

#include "AnimalKey.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "SexWords.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "VariantImport.h"
#include "WURF_.h"
#include "WurfImportSave.h"

VariantLitterSave::VariantLitterSave(ObjectDataStore &store) : m_store(store) {}

Result<int> VariantLitterSave::save(const QList<WurfParser::Litter> &litters, const QString &animalId)
{
    const QString id = animalId.trimmed();
    // An empty id answers 0 at once, without opening a transaction.
    if (id.isEmpty())
        return 0;
    StoreTransaction transaction(m_store);
    // Field 4 of the stock record is read as the sex word; any value SexWords does not take as
    // female makes the animal the father.
    const bool mother = SexWords::isFemale(m_store.stock().getStammField(id, 4).trimmed());
    int stored = 0;
    for (const WurfParser::Litter &read : litters) {
        const QString partnerKey = storePartner(read.partner);
        if (partnerKey.isEmpty())
            continue;
        WURF_ litter;
        litter.dateText = read.date;
        litter.mother = mother ? id : partnerKey;
        litter.father = mother ? partnerKey : id;
        const QString litterId = m_store.litters().addWurf(litter).trimmed();
        if (litterId.isEmpty())
            continue;
        ++stored;
        storeYoung(litterId, read.young);
    }
    // The count is answered only if the transaction commits.
    return transaction.commit(stored);
}

QString VariantLitterSave::storePartner(const WurfParser::Partner &read)
{
    FREMDTIER_ partner;
    partner.name = read.name;
    partner.clan = m_store.addresses().findHerkunftIdByClan(read.kennel);
    partner.sex = read.sex;
    partner.birthText = read.birth;
    partner.art = 2;
    return WurfImportSave::addForeignAnimal(m_store, partner, VariantImport::colour(read.colour));
}

void VariantLitterSave::storeYoung(const QString &litterId, const QList<WurfParser::Young> &young)
{
    int number = 0;
    for (const WurfParser::Young &read : young) {
        JUNGTIER_ animal;
        animal.wid = litterId;
        // The young are numbered from 1 in list order, so the third young's key is
        // AnimalKey::young(litterId, "3").
        animal.tid = AnimalKey::young(litterId, QString::number(++number));
        animal.name = read.name;
        animal.sex = read.sex;
        // An empty buyer name stays empty instead of being looked up among the addresses.
        animal.abnehmer = read.buyer.isEmpty() ? QString() : m_store.addresses().getAbnehmerIdByName(read.buyer).trimmed();
        animal.handOverText = read.handOver;
        animal.deathText = read.death;
        animal.cause = read.cause;
        m_store.litters().addJungtier(animal);
        m_store.litters().addJungtierColor(animal.tid, VariantImport::colour(read.colour));
        WurfImportSave::addEmptyExtra(m_store, animal.tid);
    }
}
