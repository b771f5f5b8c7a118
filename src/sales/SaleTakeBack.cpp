/*
 * Records a take-back and removes the hand-over it undoes, in one StoreTransaction.
 */
#include "SaleTakeBack.h"

#include "AnimalKey.h"
#include "ObjectDataStore.h"
#include "RUECKNAHME_.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreTransaction.h"

SaleTakeBack::SaleTakeBack(ObjectDataStore &store) : m_store(store) {}

Result<void> SaleTakeBack::write(const RUECKNAHME_ &back)
{
    StoreTransaction transaction(m_store);
    m_store.sales().addRuecknahme(back);
    // A young's hand-over is cleared in its litter row; a stock animal's row is deleted from the
    // hand-over table.
    if (AnimalKey::isYoung(back.animal))
        m_store.litters().clearJungtierAbgabe(back.animal);
    else
        m_store.sales().delAbgabe(back.animal);
    return transaction.commit();
}
