#include "CageDeletion.h"

#include "ObjectDataStore.h"
#include "StoreCages.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

CageDeletion::CageDeletion(ObjectDataStore &store)
    : m_store(store)
{
}

Result<CageDeletion::Removed> CageDeletion::remove(const QString &cageId)
{
    StoreTransaction transaction(m_store);
    Removed result;
    result.found = m_store.cages().delBecken(cageId);
    if (result.found) {
        m_store.stock().clearBeckenInStamm(cageId);
        // Young kept in the cage go back to their mother instead of living nowhere.
        result.youngReturned = m_store.cages().clearBeckenInJungtiere(cageId) > 0;
    }
    return transaction.commit(result);
}
