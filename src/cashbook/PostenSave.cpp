#include "PostenSave.h"

#include "BESTAND_.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "StoreCashBook.h"
#include "StoreTransaction.h"

namespace {

void postenAddEmptyStock(ObjectDataStore &store, const QString &id, const QString &unit)
{
    BESTAND_ stock;
    stock.id = id;
    stock.desc = QStringLiteral("");
    stock.menge = KassenAmount::text(0);
    stock.suffix = unit;
    stock.wert = KassenAmount::text(0);
    stock.nach = QStringLiteral("0");
    store.cashBook().addBestand(stock);
}

} // namespace

PostenSave::Result PostenSave::save(const QString &id, POSTEN_ article)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    StoreTransaction transaction(store);
    Result result;
    if (id.isEmpty()) {
        result.id = store.cashBook().addPosten(article).trimmed();
        if (!result.id.isEmpty())
            postenAddEmptyStock(store, result.id, article.suffix);
    } else {
        article.id = id;
        result.id = id;
        store.cashBook().modPosten(article);
        const BESTAND_ stock = store.cashBook().getBestand(id);
        // An article of another installation may lack its stock row: it gets one.
        if (stock.id.isEmpty())
            postenAddEmptyStock(store, id, article.suffix);
        else
            result.unitChanged = stock.suffix.simplified() != article.suffix.simplified();
    }
    result.ok = transaction.commit();
    if (!result.ok && id.isEmpty())
        result.id.clear();
    return result;
}
