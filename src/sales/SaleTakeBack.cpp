#include "SaleTakeBack.h"

#include "AnimalKey.h"
#include "ObjectDataStore.h"
#include "RUECKNAHME_.h"
#include "StoreTransaction.h"

SaleTakeBack::SaleTakeBack(ObjectDataStore &store) : m_store(store) {}

bool SaleTakeBack::write(const RUECKNAHME_ &back)
{
    StoreTransaction transaction(m_store);
    m_store.addRuecknahme(back);
    if (AnimalKey::isYoung(back.animal))
        m_store.clearJungtierAbgabe(back.animal);
    else
        m_store.delAbgabe(back.animal);
    return transaction.commit();
}
