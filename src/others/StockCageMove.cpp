/*
 * Moves the store's current stock animal into a named cage inside one store transaction. A cage is
 * added when the designation names none, and the result tells the cage ID and whether it was
 * added.
 */
#include "StockCageMove.h"

#include "BECKEN_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StoreCages.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

StockCageMove::StockCageMove(ObjectDataStore &store) : m_store(store) {}

Result<StockCageMove::Moved> StockCageMove::move(const QString &designation)
{
    // As stored: the current animal in memory keeps a cage a failed save wrote.
    const QString current = m_store.stock().getCurrentStammtier().id;
    // This is read from the stored record rather than the animal in memory, so the comparison
    // below sees what the tables hold.
    const QString oldId = m_store.stock().getStammField(current, StammField::Becken).trimmed();
    StoreTransaction transaction(m_store);
    Moved result;
    if (!designation.isEmpty()) {
        result.cageId = m_store.cages().getBeckenIdByName(designation).trimmed();
        if (result.cageId.isEmpty()) {
            BECKEN_ cage;
            cage.bez = designation;
            result.cageId = m_store.cages().addBecken(cage).trimmed();
            result.added = true;
        }
    }
    // The field is written only when the cage changes, but always for an empty designation, even
    // when no cage was stored.
    if (result.cageId != oldId || designation.isEmpty())
        m_store.stock().setCurrentStammField(result.cageId, StammField::Becken);
    return transaction.commit(result);
}
