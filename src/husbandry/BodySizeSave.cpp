#include "BodySizeSave.h"

#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreTransaction.h"

bool BodySizeSave::run(const QString &animal, const QString &size, const std::optional<QString> &strength)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    store.setCurrentStammField(size, StammField::BodySize);
    if (strength)
        store.setProp(animal, *strength);
    return transaction.commit();
}
