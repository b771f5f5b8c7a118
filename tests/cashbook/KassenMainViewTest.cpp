/*
 * Drives KassenMainView, the overview picture with clickable entries and the stack of pages behind
 * it, through synthetic mouse events and direct showPage calls. installPages gives every page id a
 * QLabel page showing that id, wrapped in a ReloadWhenShown follower whose callback counts loads
 * in m_loads. It then shows the view at 860×640, so that the absolute hit points and the grabbed
 * pixels line up with the entries. The tests check load counts, the entry reported by
 * toggleTheButton, the directory and notice signals, entries left without a page, and the red
 * hover frame read from a grabbed image.
 */
#include "KassenMainView.h"
#include "KassenWindows.h"
#include "ReloadWhenShown.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStackedWidget>

#include <gtest/gtest.h>

namespace {

// A shown view whose list pages count their loads.
class KassenMainViewTest : public ::testing::Test
{
protected:
    void installPages()
    {
        // Ids 8 and 9 get no page; each label shows its own id, so the current stack widget can be
        // identified.
        for (int page : {1, 2, 3, 4, 5, 6, 7, 10}) {
            auto *widget = new QLabel(QString::number(page));
            // The follower is kept so that tests can call changed() on it directly.
            m_followers[page] = new ReloadWhenShown(widget, [this, page] { ++m_loads[page]; });
            m_view.installPage(page, widget, m_followers[page]);
        }
        // The size is fixed because the hit cases use absolute coordinates.
        m_view.resize(860, 640);
        m_view.show();
    }

    void press(const QPoint &point)
    {
        QMouseEvent event(QEvent::MouseButtonPress, point, m_view.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers the event synchronously, so the signal spies have counted by the time
        // press returns.
        QApplication::sendEvent(&m_view, &event);
    }

    void move(const QPoint &point)
    {
        QMouseEvent event(QEvent::MouseMove, point, m_view.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&m_view, &event);
    }

    // Whether the red hover frame is drawn around the entry.
    bool framed(int entry)
    {
        // The frame is judged by one pixel, 5 left of the entry's left edge at mid-height, being
        // pure red.
        const QImage picture = m_view.grab().toImage();
        const QRect rect = KassenMainView::entryRect(entry);
        return picture.pixelColor(rect.left() - 5, rect.center().y()) == QColor(Qt::red);
    }

    KassenMainView m_view;
    QMap<int, ReloadWhenShown *> m_followers;
    QMap<int, int> m_loads;
};

struct HitCase
{
    QPoint point;
    int entry; // -1: none
};

} // namespace

// A page reads the store on its first show; after that only its follower
// reloads it, a hidden page once when it is shown again. A change before the
// first show costs no second read.
TEST_F(KassenMainViewTest, APageLoadsOnItsFirstShowAndThenOnlyThroughItsFollower)
{
    installPages();
    m_followers[KassenMainView::Stock]->changed(); // before its first show
    m_view.showPage(KassenMainView::Articles);
    m_view.showPage(KassenMainView::Stock);
    m_view.showPage(KassenMainView::Articles);
    // The change made before the first show is absorbed by that first load, so both pages count 1.
    EXPECT_EQ(m_loads.value(KassenMainView::Articles), 1);
    EXPECT_EQ(m_loads.value(KassenMainView::Stock), 1);
    EXPECT_FALSE(m_view.stack()->isHidden());
    // The label "3" is the Articles page, shown again last.
    EXPECT_EQ(qobject_cast<QLabel *>(m_view.stack()->currentWidget())->text(), "3");

    m_followers[KassenMainView::Articles]->changed();
    m_followers[KassenMainView::Stock]->changed();
    EXPECT_EQ(m_loads.value(KassenMainView::Articles), 2) << "the page in front reloads at once";
    EXPECT_EQ(m_loads.value(KassenMainView::Stock), 1) << "a hidden page waits";
    m_view.showPage(KassenMainView::Stock);
    // Two shows reload only once, because the first show consumes the pending change.
    m_view.showPage(KassenMainView::Stock);
    m_view.showPage(KassenMainView::Articles);
    EXPECT_EQ(m_loads.value(KassenMainView::Stock), 2);
    EXPECT_EQ(m_loads.value(KassenMainView::Articles), 2);

    m_view.showPage(KassenMainView::Calculation);
    // Calculation is the page installed with id 10.
    EXPECT_EQ(qobject_cast<QLabel *>(m_view.stack()->currentWidget())->text(), "10");
    m_view.showPage(KassenMainView::Overview);
    EXPECT_TRUE(m_view.stack()->isHidden());
}

// Each point of the overview leads to its entry, edges included; directories
// and the animals notice leave the stack as it was.
TEST_F(KassenMainViewTest, ThePointsOfTheOverviewChooseTheirEntries)
{
    installPages();
    m_view.installStatistics([](QWidget *) { return QString(); });
    KassenWindows::buyerDirectory.install([](QWidget *) { return KassenWindows::Answer{}; });
    QSignalSpy toggled(&m_view, &KassenMainView::toggleTheButton);
    QSignalSpy animals(&m_view, &KassenMainView::goTierMessage);
    QSignalSpy dealers(&m_view, &KassenMainView::goKHerk);
    QSignalSpy customers(&m_view, &KassenMainView::goKAbn);
    // {269,354} lies in entry 0 and {270,354} does not, so x 269 is entry 0's last column.
    // {829,624}, at the bottom-right corner, hits nothing.
    const HitCase cases[] = {
        {{120, 315}, 0}, {{269, 354}, 0}, {{270, 354}, -1}, {{200, 230}, 1}, {{200, 440}, 2}, {{400, 330}, 3},
        {{519, 215}, 4}, {{370, 454}, 5}, {{600, 280}, 6}, {{719, 409}, 7}, {{300, 520}, 8}, {{300, 140}, 9},
        {{540, 65}, 10}, {{748, 104}, 11}, {{700, 80}, -1}, {{10, 10}, -1}, {{829, 624}, -1}};
    for (const HitCase &c : cases) {
        toggled.clear();
        press(c.point);
        if (c.entry < 0) {
            EXPECT_EQ(toggled.count(), 0) << c.point.x() << "," << c.point.y();
            continue;
        }
        ASSERT_EQ(toggled.count(), 1) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(toggled.at(0).at(0).toInt(), c.entry) << c.point.x() << "," << c.point.y();
    }
    // Both presses on entry 0 raised goTierMessage, and each directory signal fired once.
    EXPECT_EQ(animals.count(), 2);
    EXPECT_EQ(dealers.count(), 1);
    EXPECT_EQ(customers.count(), 1);
    // Despite all the presses, each page read the store exactly once.
    for (int page : {1, 2, 3, 4, 5, 6, 7, 10})
        EXPECT_EQ(m_loads.value(page), 1) << page;
}

// Without its page or window an entry is drawn disabled and does nothing.
TEST_F(KassenMainViewTest, AnEntryWithoutItsPageDoesNothing)
{
    // No pages are installed here, so every entry that needs a page is without one.
    QSignalSpy toggled(&m_view, &KassenMainView::toggleTheButton);
    QSignalSpy customers(&m_view, &KassenMainView::goKAbn);
    for (int entry : {3, 9, 10, 11})
        press(KassenMainView::entryRect(entry).center());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(customers.count(), 0);
    EXPECT_TRUE(m_view.stack()->isHidden());
    EXPECT_TRUE(m_view.isEntryEnabled(KassenMainView::Animals));
    EXPECT_TRUE(m_view.isEntryEnabled(KassenMainView::Dealers));
    // Animals and Dealers need no page and stay enabled; Articles does not.
    EXPECT_FALSE(m_view.isEntryEnabled(KassenMainView::Articles));
}

TEST_F(KassenMainViewTest, HoveringDrawsTheRedFrameAndLeavingClearsIt)
{
    // The view is only resized, not shown; grab still renders it at that size.
    m_view.resize(860, 640);
    EXPECT_FALSE(framed(KassenMainView::Animals));
    move(KassenMainView::entryRect(KassenMainView::Animals).center());
    EXPECT_EQ(m_view.hoverIndex(), KassenMainView::Animals);
    EXPECT_TRUE(framed(KassenMainView::Animals));

    move(KassenMainView::entryRect(KassenMainView::Dealers).center());
    EXPECT_EQ(m_view.hoverIndex(), KassenMainView::Dealers);
    EXPECT_TRUE(framed(KassenMainView::Dealers));
    EXPECT_FALSE(framed(KassenMainView::Animals));

    // (20,20) lies outside every entry.
    move(QPoint(20, 20));
    EXPECT_EQ(m_view.hoverIndex(), -1);
    EXPECT_FALSE(framed(KassenMainView::Dealers));

    move(KassenMainView::entryRect(KassenMainView::Articles).center());
    EXPECT_EQ(m_view.hoverIndex(), -1) << "a disabled entry is not offered";
}
