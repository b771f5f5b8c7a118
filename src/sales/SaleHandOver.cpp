/*
 * Writes an animal's hand-over, or drops the request it was reserved for, each within its own
 * StoreTransaction that commit closes.
 */
#include "SaleHandOver.h"

#include "ABGABE_.h"
#include "AnimalKey.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

SaleHandOver::SaleHandOver(ObjectDataStore &store) : m_store(store) {}

Result<void> SaleHandOver::write(const ABGABE_ &handOver, bool corrected)
{
    const QString &animal = handOver.id;
    StoreTransaction transaction(m_store);
    // A young's hand-over goes into its litter row; a stock animal's goes to the sales table, and
    // modAbgabe gets false as its last argument only for a correction whose animal has the trimmed
    // status "4".
    if (AnimalKey::isYoung(animal)) {
        m_store.litters().setJungtierAbgabe(animal, handOver);
    } else {
        const bool deceased = corrected && m_store.stock().getStammtier(animal).status.trimmed() == QLatin1String("4");
        m_store.sales().modAbgabe(animal, handOver, !deceased);
    }
    // Only a new hand-over deletes the reservation; a correction leaves it.
    if (!corrected)
        m_store.sales().delReservierung(animal);
    return transaction.commit();
}

// The mark and the pack are one change.
Result<void> SaleHandOver::dropRequestOf(const QString &animal)
{
    StoreTransaction transaction(m_store);
    m_store.sales().delNachfrageByStatus(animal);
    return transaction.commit();
}
