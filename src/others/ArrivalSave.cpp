/*
 * Records how an animal arrived. Each save opens a StoreTransaction at its start and commits it at
 * its end. savePurchase links the animal to its origin with date, remark and price, and adds a
 * birth weighing when a weight was given. saveOwnBreeding links the animal to the MyBreeding
 * origin and writes the young animal's birth weight among the litter weighings.
 */
#include "ArrivalSave.h"

#include "AnimalKey.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "KeptValue.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreTransaction.h"
#include "StringTables.h"
#include "WeighingDay.h"

ArrivalSave::ArrivalSave(ObjectDataStore &store) : m_store(store) {}

Result<WAAGE_> ArrivalSave::savePurchase(const Purchase &purchase)
{
    StoreTransaction transaction(m_store);
    HERKUNFTTIER_ bought;
    bought.id = purchase.origin.trimmed();
    bought.tid = purchase.animal.trimmed();
    bought.got = KeptValue::orCleared(purchase.gotText);
    bought.bem = purchase.remark;
    bought.euro = KeptValue::orCleared(purchase.price);
    m_store.addresses().modHerkunftTier(bought);
    WAAGE_ written;
    // Without a weight no weighing is written, and the default WAAGE_ is what commit returns.
    if (!purchase.weight.isEmpty())
        writeBirthWeighing(purchase, written);
    return transaction.commit(written);
}

void ArrivalSave::writeBirthWeighing(const Purchase &purchase, WAAGE_ &weighing)
{
    weighing.id = purchase.weighingId;
    weighing.tid = purchase.animal.trimmed();
    weighing.dateText = weighingDay(purchase.birthText);
    weighing.gramm = purchase.weight;
    weighing.grund = tr("Geburtsgewicht");
    const QString found = m_store.husbandry().getWaageOfDate(weighing.tid, weighing.dateText).id.trimmed();
    // Without a given weighing ID, an existing weighing on the same day supplies the ID, so a
    // repeated save overwrites it.
    if (purchase.weighingId.isEmpty() && !found.isEmpty())
        weighing.id = found; // stored by a save before: overwritten, not appended again
    m_store.husbandry().modWaage(weighing);
}

Result<void> ArrivalSave::saveOwnBreeding(const OwnBreeding &own)
{
    StoreTransaction transaction(m_store);
    HERKUNFTTIER_ bought;
    // The own-breeding origin is found by its designation, and the link stores no date and no
    // price.
    bought.id = m_store.addresses().getHerkunftIdByName(MyBreeding).trimmed();
    bought.tid = own.animal;
    bought.got = KeptValue::cleared();
    bought.euro = KeptValue::cleared();
    bought.bem = own.remark;
    m_store.addresses().modHerkunftTier(bought);
    writeYoungWeight(own);
    return transaction.commit();
}

// The birth weight among the litter's weighings, on the day of birth.
void ArrivalSave::writeYoungWeight(const OwnBreeding &own)
{
    const JUNGTIER_ young = m_store.litters().getJungtier(own.young);
    QString youngKey = own.young;
    // Spaces are removed from the young animal's key before it is used to build the weighing key.
    youngKey.remove(QLatin1Char(' '));
    JUNGWAAGE_ weight = m_store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(youngKey, young.ex1.trimmed()));
    weight.gramm = KeptValue::orCleared(own.weight);
    // A weighing found with a non-blank tid is updated, even with an emptied weight, which clears
    // its grams.
    if (!weight.tid.trimmed().isEmpty()) {
        m_store.husbandry().modJungWaage(weight);
        return;
    }
    // An empty field is no weighing: nothing is appended for it.
    if (own.weight.trimmed().isEmpty())
        return;
    QString birthKey = own.birthText;
    birthKey.remove(QLatin1Char(' '));
    weight.tid = own.young;
    weight.dateText = weighingDay(own.birthText);
    weight.wid = AnimalKey::isYoung(own.young) ? AnimalKey::litterOf(own.young) : QString();
    weight.id = JUNGWAAGE_::keyOf(youngKey, birthKey);
    // EX1 is set to the birth key so that a later save finds this weighing through keyOf(youngKey,
    // ex1).
    m_store.litters().setJungtierEx1(own.young, birthKey);
    m_store.husbandry().addJungWaage(weight);
}
