#include "ParentColourSave.h"

#include "ObjectDataStore.h"
#include "StoreStock.h"
#include "StoreTransaction.h"

bool ParentColourSave::run(const QList<std::pair<QString, COLOR_>> &parents, const QString &currentId,
                           bool &currentWritten)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    bool current = false;
    for (const auto &[id, colour] : parents) {
        if (!currentId.isEmpty() && id.trimmed() == currentId) {
            store.stock().modStammColor(id, colour);
            current = true;
        } else {
            store.stock().modStammColorPlain(id, colour);
        }
    }
    if (!transaction.commit())
        return false;
    currentWritten = currentWritten || current;
    return true;
}
