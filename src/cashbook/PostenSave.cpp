#include "PostenSave.h"

#include "BESTAND_.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "WriteCheck.h"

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
    store.addBestand(stock);
}

} // namespace

PostenSave::Result PostenSave::save(const QString &id, POSTEN_ article)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    WriteCheck check(store);
    Result result;
    if (id.isEmpty()) {
        result.id = store.addPosten(article).trimmed();
        if (result.id.isEmpty())
            return result;
        postenAddEmptyStock(store, result.id, article.suffix);
        result.ok = check.ok();
        return result;
    }
    article.id = id;
    result.id = id;
    store.modPosten(article);
    const BESTAND_ stock = store.getBestand(id);
    // A stock row lost to an earlier failed write is made now.
    if (stock.id.isEmpty())
        postenAddEmptyStock(store, id, article.suffix);
    else
        result.unitChanged = stock.suffix.simplified() != article.suffix.simplified();
    result.ok = check.ok();
    return result;
}
