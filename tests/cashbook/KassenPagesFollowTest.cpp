// The cash-book pages follow the store and nothing else reloads them: a
// booking made on one page reloads each page that shows bookings or stock
// once, the page in front at once and the others when they come to the front.
#include "BestandListView.h"
#include "Clock.h"
#include "DateEdit.h"
#include "InKontoDlg.h"
#include "InKontoListView.h"
#include "KassenFixture.h"
#include "KassenMainView.h"
#include "MainKasseWindow.h"
#include "ReloadWhenShown.h"
#include "SpecialItemModel.h"
#include "WhenShown.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

using KV = KassenMainView;

const int kassenListPages[] = {KV::Sold, KV::Bought, KV::Articles, KV::Consumption,
                               KV::Purchases, KV::Stock, KV::Orders, KV::Calculation};

class KassenPagesFollowTest : public KassenFixture
{
protected:
    void SetUp() override
    {
        KassenFixture::SetUp();
        Clock::setToday(QDate(2026, 3, 10));
        m_hay = addArticle("Heu", "Straw/Hay", "1", "5");
        buy(m_hay, "8", "40.00");
        MainKasseWindow::instance().show();
        QCoreApplication::processEvents(); // the store reports the fixture's writes
    }
    void TearDown() override
    {
        Clock::reset();
        KassenFixture::TearDown();
    }

    static KassenMainView *view() { return MainKasseWindow::instance().view(); }

    static void show(int page)
    {
        view()->showPage(page);
        QCoreApplication::processEvents();
    }

    // Each list page's reloads so far, by page.
    static QMap<int, int> reloads()
    {
        QMap<int, int> counts;
        for (const int page : kassenListPages)
            counts[page] = view()->follower(page)->reloadCount();
        return counts;
    }

    // Sells one unit of hay through the consumption page's "Neuer Eintrag".
    static void sellOneThroughThePage()
    {
        show(KV::Consumption);
        whenShown<InKontoDlg>([](InKontoDlg *dialog) {
            auto *category = dialog->findChild<QComboBox *>("category");
            category->setCurrentText("Straw/Hay");
            QMetaObject::invokeMethod(dialog, "kategorieClicked", Q_ARG(QString, "Straw/Hay"));
            dialog->findChild<QComboBox *>("article")->setCurrentText("Heu");
            QMetaObject::invokeMethod(dialog, "postenClicked", Q_ARG(QString, "Heu"));
            dialog->findChild<DateEdit *>("date")->setDateText("05.03.2026");
            dialog->findChild<QLineEdit *>("quantity")->setText("1");
            dialog->findChild<QLineEdit *>("price")->setText("6.00");
            dialog->ok_pressed();
        });
        view()->stack()->currentWidget()->findChild<InKontoListView *>()->doInput();
        QCoreApplication::processEvents();
    }

    QString m_hay;
};

} // namespace

TEST_F(KassenPagesFollowTest, EachPageReadsTheStoreOnceOnItsFirstShow)
{
    for (const int page : kassenListPages) {
        EXPECT_EQ(view()->follower(page)->reloadCount(), 0) << page << " unread until shown";
        show(page);
        show(page);
    }
    for (const auto &[page, count] : reloads().asKeyValueRange())
        EXPECT_EQ(count, 1) << page;
}

TEST_F(KassenPagesFollowTest, OneBookingReloadsEachShownPageOnce)
{
    for (const int page : kassenListPages)
        show(page);
    const QMap<int, int> before = reloads();

    sellOneThroughThePage();
    ASSERT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
    EXPECT_EQ(reloads()[KV::Consumption], before[KV::Consumption] + 1) << "the page in front, at once";
    EXPECT_EQ(reloads()[KV::Stock], before[KV::Stock]) << "a hidden page waits until it is shown";

    // Every page once to the front, twice over: the pages of bookings and stock
    // read once, the animal lists (no booking of theirs changed) not at all.
    for (int round = 0; round < 2; ++round)
        for (const int page : kassenListPages)
            show(page);
    const QMap<int, int> after = reloads();
    for (const int page : kassenListPages) {
        const bool touched = page != KV::Sold && page != KV::Bought;
        EXPECT_EQ(after[page], before[page] + (touched ? 1 : 0)) << page;
    }

    // The reload came after the write: the stock page shows what is left.
    show(KV::Stock);
    const auto *stockList = view()->stack()->currentWidget()->findChild<BestandListView *>();
    ASSERT_NE(stockList, nullptr);
    const QModelIndex category = stockList->model()->index(0, 0);
    EXPECT_EQ(stockList->model()->index(0, BestandListView::Bestand, category).data().toString(), "7.00 kg");
}
