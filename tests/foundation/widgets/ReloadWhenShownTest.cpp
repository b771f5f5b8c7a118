/*
 * Checks that ReloadWhenShown calls its reload function at once for a change while the followed
 * widget is visible, and otherwise marks it stale and reloads once when the widget is shown. The
 * fixture puts the followed page behind another in a QStackedWidget, so switching the current page
 * hides or shows it. Changes made during a modal dialog wait for the event loop after exec
 * returns, unless the followed widget belongs to that dialog.
 */
#include "ReloadWhenShown.h"

#include <QCoreApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTimer>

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

    // Declared first so it is destroyed last: members go in reverse order, so m_follow is gone
    // before the stack deletes the pages it took over in SetUp.
    QStackedWidget m_stack;
    QWidget *m_front = new QWidget;
    QWidget *m_back = new QWidget;
    int m_reloads = 0;
    // Built after m_back is set, as members are initialised in declaration order.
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

// The code that opened the dialog runs on first and may still hold the page's
// rows; the page reloads once control is back in the event loop.
TEST_F(ReloadWhenShownTest, APageUnderAModalDialogCatchesUpOnceAfterTheDialog)
{
    m_stack.setCurrentWidget(m_back);
    QDialog dialog(&m_stack);
    int duringDialog = -1;
    QTimer::singleShot(0, &dialog, [&] {
        m_follow.changed();
        m_follow.changed();
        duringDialog = m_reloads;
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(duringDialog, 0);
    EXPECT_EQ(m_reloads, 0) << "not before the dialog's caller has run on";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_reloads, 1);
    // A second pass leaves the count at one: both changes made during the dialog are caught up by
    // a single reload.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_reloads, 1);
}

TEST_F(ReloadWhenShownTest, APageOfTheModalDialogItselfReloadsAtOnce)
{
    m_stack.setCurrentWidget(m_back);
    QDialog dialog(&m_stack);
    auto *list = new QWidget(&dialog);
    int reloads = 0;
    auto *follow = new ReloadWhenShown(list, [&] { ++reloads; });
    QTimer::singleShot(0, &dialog, [&] {
        follow->changed();
        EXPECT_EQ(reloads, 1);
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(reloads, 1);
}
