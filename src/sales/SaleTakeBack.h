#pragma once

#include "Result.h"

class ObjectDataStore;
struct RUECKNAHME_;

// A hand-over undone as a buy-back, as one store transaction: the take-back
// row keeps the undone hand-over, which goes (from a young's own row, or the
// hand-over table's row of a stock animal). A failed write is told by the
// store and leaves every table as it was, so OK again adds one take-back.
class SaleTakeBack
{
public:
    explicit SaleTakeBack(ObjectDataStore &store);

    Result<void> write(const RUECKNAHME_ &back);

private:
    ObjectDataStore &m_store;
};
