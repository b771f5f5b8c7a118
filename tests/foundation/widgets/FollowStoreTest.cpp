/*
 * Tests that followStore ties a page to the change source's bursts. A visible page reloads once
 * per burst that touches one of its groups. A hidden page waits until it is shown again, and
 * deleting the page ends the following. The fixture puts the page on a shown stack, where bringing
 * m_front forward hides it.
 */
#include "FakeChangeSource.h"
#include "FollowStore.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

using G = FakeChangeSource::Group;

class FollowStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stack.addWidget(m_front);
        m_stack.addWidget(m_page);
        // Making the page current and showing the stack makes it visible from the start; the other
        // tests hide it by switching to m_front.
        m_stack.setCurrentWidget(m_page);
        m_stack.show();
    }

    FakeChangeSource m_source;
    QStackedWidget m_stack;
    QWidget *m_front = new QWidget;
    QWidget *m_page = new QWidget;
    // Counts the calls of the reload callback handed to followStore.
    int m_reloads = 0;
};

} // namespace

// One burst touching several followed groups costs one reload; other groups none.
TEST_F(FollowStoreTest, AVisiblePageReloadsOncePerBurstOfItsGroups)
{
    followStore(m_page, m_source, {G::Animals, G::Cages}, [this] { ++m_reloads; });
    // Two followed groups in one burst still give a single reload.
    m_source.announce({G::Animals, G::Litters, G::Cages});
    EXPECT_EQ(m_reloads, 1);
    // A burst of only an unfollowed group leaves the count at 1.
    m_source.announce({G::Litters});
    EXPECT_EQ(m_reloads, 1);
    m_source.announce({G::Cages});
    EXPECT_EQ(m_reloads, 2);
}

TEST_F(FollowStoreTest, AHiddenPageReloadsOnceWhenShownAfterManyBursts)
{
    followStore(m_page, m_source, {G::Litters}, [this] { ++m_reloads; });
    // Hiding the page before the bursts means none of the three reloads at once.
    m_stack.setCurrentWidget(m_front);
    for (int burst = 0; burst < 3; ++burst)
        m_source.announce({G::Litters});
    EXPECT_EQ(m_reloads, 0);
    m_stack.setCurrentWidget(m_page);
    EXPECT_EQ(m_reloads, 1);
}

TEST_F(FollowStoreTest, TheFollowerGoesWithItsPage)
{
    // This page is a plain child of the stack, not one of its pages, so show() alone makes it
    // visible.
    auto *page = new QWidget(&m_stack);
    followStore(page, m_source, {G::Animals}, [this] { ++m_reloads; });
    page->show();
    // The page is deleted before the burst, so any reload reaching it would raise the count.
    delete page;
    m_source.announce({G::Animals});
    EXPECT_EQ(m_reloads, 0);
}
