#pragma once

#include "GroupStackFixture.h"

#include "StoreForeign.h"
#include "StoreAnimals.h"
#include "StoreSales.h"
#include "StoreStockNames.h"

// The sales group on the stacked groups, with what its rows on offer read.
class SalesGroupTest : public GroupStackTest
{
protected:
    StoreForeign m_foreign{m_core, m_addressGroup, m_stock};
    StoreAnimals m_animals{m_core, m_stock, m_foreign, m_litters};
    StoreStockNames m_stockNames{m_core, m_stock, m_addressGroup};
    StoreSales m_sales{m_core, m_addressGroup, m_stock, m_stockNames, m_litters, m_animals};
};
