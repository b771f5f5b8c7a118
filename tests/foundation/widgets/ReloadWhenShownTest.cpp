#include "ReloadWhenShown.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// Two pages of a stack, as the main window holds them; only the current one is visible.
class ReloadWhenShownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stack.addWidget(m_front);
        m_stack.addWidget(m_back);
        m_stack.show();
    }

    QStackedWidget m_stack;
    QWidget *m_front = new QWidget;
    QWidget *m_back = new QWidget;
    int m_reloads = 0;
    ReloadWhenShown m_follow{m_back, [this] { ++m_reloads; }};
};

} // namespace

TEST_F(ReloadWhenShownTest, AVisiblePageReloadsAtEachChange)
{
    m_stack.setCurrentWidget(m_back);
    m_follow.changed();
    m_follow.changed();
    EXPECT_EQ(m_reloads, 2);
    EXPECT_FALSE(m_follow.isStale());
}

TEST_F(ReloadWhenShownTest, AHiddenPageReloadsOnceWhenShown)
{
    m_follow.changed();
    m_follow.changed();
    m_follow.changed();
    EXPECT_EQ(m_reloads, 0);
    EXPECT_TRUE(m_follow.isStale());

    m_stack.setCurrentWidget(m_back);
    EXPECT_EQ(m_reloads, 1);
    m_stack.setCurrentWidget(m_front);
    m_stack.setCurrentWidget(m_back);
    EXPECT_EQ(m_reloads, 1) << "shown again without a change";
}

TEST_F(ReloadWhenShownTest, AClosedWindowCatchesUpWhenOpenedAgain)
{
    m_stack.setCurrentWidget(m_back);
    m_stack.hide();
    m_follow.changed();
    EXPECT_EQ(m_reloads, 0);
    m_stack.show();
    EXPECT_EQ(m_reloads, 1);
}
