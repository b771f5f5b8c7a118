#pragma once

#include "GroupStackFixture.h"
#include "StoreHusbandry.h"

// The husbandry group on a core of its own, over the stock and young animals'
// records it reads, as the facade builds it.
class HusbandryGroupTest : public GroupStackTest
{
protected:
    void TearDown() override
    {
        EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
        GroupStackTest::TearDown();
    }

    StoreHusbandry &group() { return m_husbandry; }
    StoreCore &core() { return m_core; }

    StoreHusbandry m_husbandry{m_core, m_stock};
};
