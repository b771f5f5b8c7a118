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

bool IllnessSave::create(const KRANKHEIT_ &illness, MEDIKATION_ treatment)
{
    StoreTransaction transaction(m_store);
    m_store.husbandry().addKrankheit(illness);
    treatment.tid = illness.tid;
    treatment.kid = illness.id;
    m_store.husbandry().addMedikation(treatment);
    return transaction.commit();
}

bool IllnessSave::update(const KRANKHEIT_ &illness, MEDIKATION_ treatment)
{
    StoreTransaction transaction(m_store);
    m_store.husbandry().modKrankheit(illness);
    treatment.tid = illness.tid;
    treatment.kid = illness.id;
    m_store.husbandry().modMedikation(treatment);
    return transaction.commit();
}
