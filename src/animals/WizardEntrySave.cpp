/*
 * Saves a new stock animal from the wizard's input within one StoreTransaction. The origin is
 * resolved first because the animal record needs its key, and the animal is added next because
 * every later row needs the key the store gives it. Then come the extras and picture, the size,
 * litter strength and defects, the purchase record with any birth weight, and for a former young
 * its copy and parents row. An empty key from addStammtier returns through the transaction's
 * failure without committing; otherwise the commit returns the key.
 */
#include "WizardEntrySave.h"

#include "AnimalKey.h"
#include "DateArithmetic.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "STAMMEXTRA_.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "StringTables.h"
#include "WAAGE_.h"
#include "WURF_.h"
#include "YoungCopySave.h"

namespace {
// A key as the store wants it in a record: trimmed, and an empty text rather than a null one.
QString keyOf(const QString &id) { return id.isNull() ? QStringLiteral("") : id.trimmed(); }
} // namespace

WizardEntrySave::WizardEntrySave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<QString> WizardEntrySave::create(const Input &input)
{
    StoreTransaction transaction(m_store);
    STAMMTIER_ animal = input.animal;
    // An empty cage or group name gives the empty key "" through keyOf.
    animal.becken = keyOf(input.cage.isEmpty() ? QString() : m_store.cages().getBeckenIdByName(input.cage));
    animal.linie = keyOf(input.group.isEmpty() ? QString() : m_store.breeding().getZuchtgruppeIdByName(input.group));
    const QString originId = storeOrigin(input);
    animal.herkunft = originId;
    animal.wid = input.young.isEmpty() ? QStringLiteral("") : input.young;
    // The returned key is empty when the store refused the animal; the check below depends on
    // that.
    const QString id = m_store.stock().addStammtier(animal, input.colour, true);
    if (id.isEmpty())
        return transaction.failure(); // told by the store
    STAMMEXTRA_ extra;
    extra.id = id;
    extra.skin = input.colour.skin;
    extra.chip = input.chip;
    m_store.stock().modStammExtra(extra);
    if (!input.picture.isEmpty()) {
        m_store.husbandry().addPhoto(id, input.picture, QStringLiteral(""), 0, 0);
        m_store.stock().setCurrentStammPix(0, 0);
    }
    // These steps run only after the animal exists, since each of them writes under its key.
    storeDetails(input, id);
    storeBought(input, id, originId);
    if (!input.young.isEmpty())
        storeYoungLinks(input, id);
    return transaction.commit(id);
}

QString WizardEntrySave::storeOrigin(const Input &input)
{
    // For an own young the origin is the stored one named MyBreeding; no new origin is added.
    if (input.ownYoung)
        return keyOf(m_store.addresses().getHerkunftIdByName(MyBreeding));
    const QString &designation = input.origin.bez;
    if (designation.isEmpty())
        return QStringLiteral("");
    // An origin typed in other letter case is the one already stored.
    const QString like = m_store.addresses().getHerkunftNameLike(designation);
    // The stored name found case-insensitively is looked up again to get its key; e.g. typed "pet
    // shop" finds stored "Pet Shop" and reuses its key.
    const QString known = like.isNull() ? QString() : m_store.addresses().getHerkunftIdByName(like);
    if (!known.isNull())
        return keyOf(known);
    // Only a designation that matches nothing is added as a new origin, together with the address
    // fields typed for it.
    return keyOf(m_store.addresses().addHerkunft(input.origin, false));
}

void WizardEntrySave::storeDetails(const Input &input, const QString &id)
{
    // The simplified key is used for the litter strength and defects, while setStammField gets the
    // key as passed.
    const QString key = id.simplified();
    if (!input.bodySize.isEmpty())
        m_store.stock().setStammField(id, input.bodySize, StammField::BodySize);
    if (!input.litterSize.isEmpty())
        m_store.info().setProp(key, input.litterSize);
    if (!input.defects.isEmpty())
        m_store.husbandry().setBemerkung2(key + QLatin1Char('E'), input.defects);
}

void WizardEntrySave::storeBought(const Input &input, const QString &id, const QString &originId)
{
    HERKUNFTTIER_ bought;
    // An own young gets a purchase record with empty details under the own-breeding origin; a
    // bought animal without an origin gets none.
    if (!input.ownYoung) {
        if (input.origin.bez.isEmpty())
            return;
        bought = input.arrival;
    }
    bought.id = originId;
    bought.tid = id.trimmed();
    m_store.addresses().addHerkunftTier(bought);
    const QString weight = input.birthWeight.simplified();
    const QString &birthText = input.animal.birthText;
    // Without a birth date the weight has no day to be recorded on.
    if (input.ownYoung || weight.isEmpty() || birthText.isEmpty() || !birthText.at(0).isDigit())
        return;
    WAAGE_ weighing;
    // The weighing table holds its days in one fixed form, whatever the user's date format.
    weighing.dateText = parseDate(birthText).toString(QStringLiteral("dd.MM.yyyy"));
    weighing.gramm = input.birthWeight;
    weighing.tid = id.trimmed();
    weighing.grund = input.weighingReason;
    m_store.husbandry().addWaage(weighing);
    // The weighing tables are closed again once the entry is kept, not within it.
    ObjectDataStore &store = m_store;
    m_store.whenCommitted([&store] { store.closeWaageTables(); });
}

void WizardEntrySave::storeYoungLinks(const Input &input, const QString &id)
{
    JUNGTIER_ link;
    link.name = input.animal.name;
    link.sex = input.animal.sex;
    link.sid = id.trimmed();
    // YoungCopySave writes with the same store, so its rows fall inside this transaction.
    YoungCopySave(m_store).save(input.young, link, input.colour);
    const WURF_ litter = m_store.litters().getWurf(AnimalKey::litterOf(input.young));
    // The parents row takes the mother and father of the litter the young belonged to.
    m_store.pedigree().modEltern(parentsRow(id.trimmed(), litter.mother, litter.father));
}
