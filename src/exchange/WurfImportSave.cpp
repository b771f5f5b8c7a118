/*
 * Writes the litters chosen in the litter import inside one transaction. For each litter, takeOver
 * first creates the partner's breeder origin when that is marked new. Then, when the litter is to
 * be written, it creates the partner as a foreign-bred animal, the litter with the imported animal
 * and the partner as parents, and its young. The Progress entries hold the keys made along the way
 * and must match litters index by index. The static helpers addForeignAnimal and addEmptyExtra are
 * shared with the variant savers.
 */
#include "WurfImportSave.h"

#include "AnimalKey.h"
#include "BaseImportSave.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DateArithmetic.h"
#include "ExchangeColour.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "StoreForeign.h"
#include "StoreIds.h"
#include "SexWords.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "StoreTransaction.h"

Result<void> WurfImportSave::takeOver(const QList<LitterBlockImport> &litters, const QString &animalId, bool female,
                                      QList<Progress> &progress)
{
    StoreTransaction transaction(m_store);
    // progress[i] is read without a check, so progress needs at least as many entries as litters.
    for (int i = 0; i < litters.size(); ++i) {
        // The first failure rolls back the whole transaction, including the litters written before
        // it.
        if (!addOrigin(litters[i], progress[i]))
            return transaction.failure();
        if (progress[i].write && !writeLitter(litters[i], animalId, female, progress[i]))
            return transaction.failure();
    }
    return transaction.commit();
}

IMPORTZUECHTER_ WurfImportSave::breederOf(const LitterPartnerImport &partner)
{
    // The seventh field is left empty.
    return IMPORTZUECHTER_{partner.designation, partner.salutation, partner.clan, partner.breederName,
                           partner.street,      partner.place,      QString()};
}

// The breeder is added even when no partner was chosen for the litter.
bool WurfImportSave::addOrigin(const LitterBlockImport &litter, Progress &progress)
{
    if (!progress.newOrigin)
        return true;
    const Result<QString> origin = BaseImportSave(m_store).addOrigin(breederOf(litter.partner));
    // On failure the origin is cleared, so that no stale key is handed to addPartner.
    progress.origin = origin ? *origin : QString();
    return origin.hasValue();
}

bool WurfImportSave::writeLitter(const LitterBlockImport &litter, const QString &animalId, bool female,
                                 Progress &progress)
{
    // A partner key already held in progress is reused instead of creating the partner again.
    if (progress.partner.isEmpty())
        progress.partner = addPartner(litter.partner, progress.origin);
    if (progress.partner.isEmpty())
        return false; // told by the store
    WURF_ wurf;
    wurf.dateText = userDateText(litter.date);
    // female decides the sides: a female animal is the mother and the partner the father,
    // otherwise the reverse.
    wurf.mother = female ? animalId : progress.partner;
    wurf.father = female ? progress.partner : animalId;
    wurf.species = QString();
    progress.litterId = m_store.litters().addWurf(wurf).trimmed();
    if (progress.litterId.isEmpty())
        return false; // told by the store
    addYoung(litter, progress);
    return true;
}

void WurfImportSave::addEmptyExtra(ObjectDataStore &store, const QString &key)
{
    STAMMEXTRA_ extra;
    extra.id = key;
    extra.skin = QString();
    // The extra record carries only the key and an empty skin value.
    store.stock().modStammExtra(extra);
}

QString WurfImportSave::addForeignAnimal(ObjectDataStore &store, const FREMDTIER_ &animal, const COLOR_ &colour)
{
    const QString key = store.foreign().addFremdtier(animal).trimmed();
    // Without a key, neither the colour nor the extra record is written.
    if (key.isEmpty())
        return key;
    store.foreign().addFremdtierColor(key, colour);
    addEmptyExtra(store, key);
    return key;
}

QString WurfImportSave::sexWordOf(const QString &text)
{
    // Any text SexWords does not take as female becomes the stored male word.
    return SexWords::stored(SexWords::isFemale(text) ? SexKind::Female : SexKind::Male);
}

QString WurfImportSave::addPartner(const LitterPartnerImport &partner, const QString &origin)
{
    FREMDTIER_ animal;
    animal.name = partner.name;
    animal.color = QString();
    animal.clan = origin;
    animal.clanName = partner.clan;
    animal.sex = sexWordOf(partner.sex);
    animal.birthText = userDateText(partner.birth);
    const QString key = m_store.foreign().addFremdtier(animal).trimmed();
    if (key.isEmpty())
        return key;
    COLOR_ colour = exchangeColour(partner.colour);
    // The colour record gets the new partner's key before it is stored.
    colour.id = key;
    m_store.foreign().addFremdtierColor(key, colour);
    // A dates record holding only the key is added, so the new partner has one.
    FREMDTIERDATEN_ dates;
    dates.id = key;
    m_store.foreign().addFremdtierDaten(dates);
    addEmptyExtra(m_store, key);
    return key;
}

void WurfImportSave::addYoung(const LitterBlockImport &litter, const Progress &progress)
{
    for (int written = 0; written < litter.young.size(); ++written) {
        const LitterYoungImport &read = litter.young[written];
        JUNGTIER_ young;
        young.wid = progress.litterId;
        // The young are numbered from 1 in list order, as in the variant litter save.
        young.tid = AnimalKey::young(progress.litterId, QString::number(written + 1));
        young.name = read.name;
        young.sex = read.sex;
        young.colorAdd = read.code;
        young.abnehmer = QString();
        young.handOverText = userDateText(read.handOver);
        young.deathText = userDateText(read.death);
        young.cause = read.cause;
        m_store.litters().addJungtier(young);
        m_store.litters().addJungtierColor(young.tid, exchangeColour(read.colour));
        addEmptyExtra(m_store, young.tid);
    }
}
