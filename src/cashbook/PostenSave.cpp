/*
 * Writes an article in one store transaction. A new article is added through addPosten, and if it
 * gets a non-empty ID, an empty stock row with the article's unit goes in too. An existing article
 * is overwritten through modPosten; then its stock row is either added if missing or compared by
 * unit. commit(result) gives back either the Saved data or the failure.
 */
#include "PostenSave.h"

#include "BESTAND_.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "StoreCashBook.h"
#include "StoreTransaction.h"

PostenSave::PostenSave(ObjectDataStore &store) : m_store(store) {}

void PostenSave::addEmptyStock(const QString &id, const QString &unit)
{
    BESTAND_ stock;
    stock.id = id;
    stock.desc = QStringLiteral("");
    // Quantity and value both start at zero, written in the same text form as every other amount.
    stock.menge = KassenAmount::text(0);
    stock.suffix = unit;
    stock.wert = KassenAmount::text(0);
    stock.nach = QStringLiteral("0");
    m_store.cashBook().addBestand(stock);
}

Result<PostenSave::Saved> PostenSave::save(const QString &id, POSTEN_ article)
{
    StoreTransaction transaction(m_store);
    Saved result;
    if (id.isEmpty()) {
        // An empty ID from addPosten leaves the article without a stock row.
        result.id = m_store.cashBook().addPosten(article).trimmed();
        if (!result.id.isEmpty())
            addEmptyStock(result.id, article.suffix);
    } else {
        // The ID passed in overrides whatever ID the article carries.
        article.id = id;
        result.id = id;
        m_store.cashBook().modPosten(article);
        const BESTAND_ stock = m_store.cashBook().getBestand(id);
        // An article of another installation may lack its stock row: it gets one.
        if (stock.id.isEmpty())
            addEmptyStock(id, article.suffix);
        else
            result.unitChanged = stock.suffix.simplified() != article.suffix.simplified();
    }
    return transaction.commit(result);
}
