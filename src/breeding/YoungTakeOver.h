#pragma once

#include "COLORDATA_.h"
#include "JUNGTIER_.h"
#include "Result.h"
#include "WURF_.h"

#include <QString>

class ObjectDataStore;

// Makes a young animal of an own litter a stock animal of the own breeding: the
// young's reservation goes, the stock row with the young's colour, the purchase
// record, the defects remark, the young's link to its stock animal, the time of
// the last new animal and the parents follow. The writes stop at the first that
// fails; the store has told the user of it.
class YoungTakeOver
{
public:
    explicit YoungTakeOver(ObjectDataStore &store);

    // young and colour as stored under the young's key; stockName as checked by
    // the caller. Answers the stock animal's ID.
    Result<QString> takeOver(const QString &youngKey, const JUNGTIER_ &young, const COLORDATA_ &colour,
                             const WURF_ &litter, const QString &stockName);

private:
    ObjectDataStore &m_store;
};
