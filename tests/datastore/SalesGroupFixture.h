#pragma once

#include "GroupStackFixture.h"

#include "StoreForeign.h"
#include "StoreSales.h"
#include "TierLookup.h"

// The sales group on the stacked groups, with what its rows on offer read.
class SalesGroupTest : public GroupStackTest
{
protected:
    StoreForeign m_foreign{m_core, m_addressGroup, m_stock};
    TierLookup m_lookup{m_core, m_stock, m_foreign, m_litters};
    StoreSales m_sales{m_core, m_addressGroup, m_stock, m_litters, m_lookup};
};
