/*
 * Returns an animal's descent, taken from the foreign-animal lists for a foreign key and from the
 * own stock for any other key.
 */
#include "AbstammungRecords.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "FremdtierLists.h"
#include "StammRecords.h"

AbstammungRecords::AbstammungRecords(StammRecords &stock, FremdtierLists &foreign)
    : m_stock(stock), m_foreign(foreign)
{
}

ABSTAMMUNG_ AbstammungRecords::get(const QString &key)
{
    return AnimalKey::isForeign(key) ? m_foreign.abstammung(key) : m_stock.abstammung(key);
}
