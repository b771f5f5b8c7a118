#include "BodySizeSave.h"

#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

bool BodySizeSave::run(const QString &animal, const QString &size, const std::optional<QString> &strength)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    store.stock().setCurrentStammField(size, StammField::BodySize);
    if (strength)
        store.info().setProp(animal, *strength);
    return transaction.commit();
}
