#pragma once

#include "StammFixture.h" // readable texts in failure messages

#include <memory>

// A record group on a core of its own over the test's data folder, without the
// facade; stored rows are read with dbfRows.
template <typename Group>
class GroupTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_core = std::make_unique<StoreCore>(folder());
        m_core->setReporter(&m_reporter);
        m_group = std::make_unique<Group>(*m_core);
    }

    void TearDown() override
    {
        m_group.reset();
        m_core.reset();
        EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
        StoreTest::TearDown();
    }

    Group &group() { return *m_group; }
    StoreCore &core() { return *m_core; }

    std::unique_ptr<StoreCore> m_core;
    std::unique_ptr<Group> m_group;
};
