#pragma once

#include "StammFixture.h"

#include <QTemporaryDir>

// Record groups on a core of their own, without the facade; the independent
// reader looks into the core's folder and the core reports to the test.
class OwnCoreTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        m_folder = m_dir.path() + QStringLiteral("/");
        m_core.setReporter(&m_reporter);
    }

    QTemporaryDir m_dir;
    StoreCore m_core{m_dir.path()};
};
