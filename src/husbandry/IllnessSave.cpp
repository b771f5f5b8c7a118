/*
 * Writes an illness record together with its optional treatment inside one store transaction.
 * create adds both records and update modifies both; each goes through write. The commit's result
 * is the result returned to the caller.
 */
#include "IllnessSave.h"

#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreTransaction.h"

IllnessSave::IllnessSave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> IllnessSave::create(const KRANKHEIT_ &illness, MEDIKATION_ treatment)
{
    return write(illness, std::move(treatment), true);
}

Result<void> IllnessSave::update(const KRANKHEIT_ &illness, std::optional<MEDIKATION_> treatment)
{
    return write(illness, std::move(treatment), false);
}

Result<void> IllnessSave::write(const KRANKHEIT_ &illness, std::optional<MEDIKATION_> treatment, bool added)
{
    // The transaction wraps both writes, so that they are stored together or not at all.
    StoreTransaction transaction(m_store);
    StoreHusbandry &husbandry = m_store.husbandry();
    added ? husbandry.addKrankheit(illness) : husbandry.modKrankheit(illness);
    if (treatment) {
        // The treatment is tied to its illness by the animal and the illness ID, whatever the
        // caller had set.
        treatment->tid = illness.tid;
        treatment->kid = illness.id;
        added ? husbandry.addMedikation(*treatment) : husbandry.modMedikation(*treatment);
    }
    return transaction.commit();
}
