/*
 * Writes an order's comment, and when one is given its minimum-stock mark, to the article's stock
 * row within one store transaction; the result of committing it is returned.
 */
#include "BestellSave.h"

#include "BESTAND_.h"
#include "ObjectDataStore.h"
#include "StoreCashBook.h"
#include "StoreTransaction.h"

BestellSave::BestellSave(ObjectDataStore &store) : m_store(store) {}

Result<void> BestellSave::save(const QString &article, const QString &comment, std::optional<bool> belowMinimum)
{
    StoreTransaction transaction(m_store);
    BESTAND_ stock;
    stock.id = article;
    stock.desc = comment;
    m_store.cashBook().setBestandDesc(stock);
    if (belowMinimum) {
        // The mark is stored as the text "1" or "0".
        stock.nach = *belowMinimum ? QStringLiteral("1") : QStringLiteral("0");
        m_store.cashBook().setBestandNach(stock);
    }
    return transaction.commit();
}
