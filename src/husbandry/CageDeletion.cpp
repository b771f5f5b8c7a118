#include "CageDeletion.h"

#include "ObjectDataStore.h"
#include "StoreCages.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

CageDeletion::Result CageDeletion::run(const QString &cageId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    Result result;
    result.found = store.cages().delBecken(cageId);
    if (result.found) {
        store.stock().clearBeckenInStamm(cageId);
        // Young kept in the cage go back to their mother instead of living nowhere.
        result.youngReturned = store.cages().clearBeckenInJungtiere(cageId) > 0;
    }
    result.ok = transaction.commit();
    return result;
}
