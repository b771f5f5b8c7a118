#pragma once

#include "GroupStackFixture.h"

#include "StoreSales.h"

// The sales group on the stacked groups.
class SalesGroupTest : public GroupStackTest
{
protected:
    StoreSales m_sales{m_core, m_addressGroup, m_stock, m_litters};
};
