/*
 * Builds a herd in the store through OrderBookTest's helpers, then constructs AngebotWidget and
 * checks its list through the helpers cell, state, shownKeys and clickFilter. The tests cover day
 * counts and their tool tips, and compare each filter's count with the rows it shows. They also
 * check the symbol and words of each sale state, updates written past the tab, and German name
 * order. Each test writes its animals before constructing the tab; only the update test writes
 * again afterwards.
 */
#include "OrderBookFixture.h"
#include "StoreSales.h"

#include "AngebotFilter.h"
#include "GermanCollation.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "SalesPictures.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>

namespace {

using F = AngebotFilter;

class AngebotWidgetTest : public OrderBookTest
{
protected:
    // A herd of every kind: young females and males, a castrate, one too
    // young, stock animals on offer, and every sale state.
    void addHerd()
    {
        // addYoung takes a number, name, sex and birth date and returns the animal's key; the
        // births lie around 01.03.2025, where the day column reads "+0".
        ready = addYoung(1, "Anna", "weiblich", "01.03.2025");
        tooYoung = addYoung(2, "Bob", "männlich", "02.03.2025");
        castrate = addYoung(3, "Carl", "Kastrat", "01.02.2025");
        paid = addYoung(4, "Dora", "weiblich", "01.02.2025");
        deposit = addYoung(5, "Emma", "weiblich", "20.03.2025");
        boughtBack = addYoung(6, "Fritz", "männlich", "01.01.2025");
        stockFemale = addStockOnOffer("Rosi", "weiblich");
        stockMale = addStockOnOffer("Rudi", "männlich");
        // A payment of 0 keeps a reservation unpaid, 1111 marks it paid and 12.5 is a deposit. The
        // counts test sees castrate and stockMale as unpaid reservations, and paid and deposit
        // under Paid.
        reserve(castrate, 0, m_meier);
        reserve(paid, 1111, m_meier);
        // deposit and stockMale are reserved without a buyer.
        reserve(deposit, 12.5, QString());
        reserve(stockMale, 0, QString());
        // A take-back record for boughtBack; its state reads -2 in the state test.
        RUECKNAHME_ back;
        back.animal = boughtBack;
        store().sales().addRuecknahme(back);
    }

    // Keys returned by the helpers; the tests use them to find rows in the tab.
    QString ready, tooYoung, castrate, paid, deposit, boughtBack, stockFemale, stockMale;
};

} // namespace

TEST_F(AngebotWidgetTest, AYoungIsReadyFromTheDayItHasLivedTheReadinessDays)
{
    addHerd();
    AngebotWidget tab;
    // Born 01.03.2025, ready reads "+0" and is ready for hand-over; tooYoung, born a day later,
    // reads "-1".
    EXPECT_EQ(cell(tab, ready, AngebotWidget::DaysColumn), "+0");
    EXPECT_EQ(cell(tab, ready, AngebotWidget::DaysColumn, Qt::ToolTipRole), "abgabefähig");
    EXPECT_EQ(cell(tab, ready, AngebotWidget::BirthColumn, AngebotWidget::ValueRole), "0");
    EXPECT_EQ(cell(tab, tooYoung, AngebotWidget::DaysColumn), "-1");
    EXPECT_EQ(cell(tab, tooYoung, AngebotWidget::DaysColumn, Qt::ToolTipRole), "zu jung");
    EXPECT_EQ(cell(tab, tooYoung, AngebotWidget::BirthColumn, AngebotWidget::ValueRole), "1");
    // castrate, born 01.02.2025, is 28 days ahead, since February 2025 has 28 days.
    EXPECT_EQ(cell(tab, castrate, AngebotWidget::DaysColumn), "+28");
    EXPECT_EQ(cell(tab, stockFemale, AngebotWidget::DaysColumn), "") << "a stock animal is offered grown";
    EXPECT_EQ(cell(tab, stockFemale, AngebotWidget::DaysColumn, Qt::ToolTipRole), "abgabefähig");

    // deposit, born 20.03.2025, is too young as well, so the too-young filter shows two animals.
    clickFilter(tab, F::kindOf(F::Young, F::TooYoung));
    EXPECT_EQ(shownKeys(tab), (QStringList{tooYoung, deposit}));
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Young, F::TooYoung)), 2);
}

// The sows are counted here by the first letter of the sex text, the boars as
// every other animal; each filter shows as many rows as its count says.
TEST_F(AngebotWidgetTest, EveryCountIsWhatItsFilterShows)
{
    addHerd();
    AngebotWidget tab;
    int sows = 0;
    int boars = 0;
    // Counts each row's sex text; the ternary picks which counter the increment applies to.
    for (int row = 0; row < tab.model()->rowCount(); ++row)
        ++(tab.model()->index(row, AngebotWidget::SexColumn).data().toString().startsWith('w') ? sows : boars);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Females)), sows);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Males)), boars);
    // Anna, Dora, Emma and Rosi start with "w"; Bob, Carl, Fritz and Rudi make up the other four.
    EXPECT_EQ(sows, 4);
    EXPECT_EQ(boars, 4) << "the castrate counts among the boars";
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All)), 8);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Young)), 6);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Stock)), 2);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All, F::Reserved)), 2) << "only the unpaid reservations";
    // Paid covers the 1111 payment and the 12.5 deposit.
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All, F::Paid)), 2);

    // Each kind is clicked in turn, and the tab's count for that kind must equal the rows then
    // shown.
    for (int kind = 0; kind < F::KindCount; ++kind) {
        clickFilter(tab, kind);
        EXPECT_EQ(shownKeys(tab).size(), tab.shownCount(kind)) << "kind " << kind;
    }
    // reload runs with the last kind's filter still set.
    tab.reload();
    EXPECT_EQ(shownKeys(tab).size(), 8) << "a reload shows every row again";
}

TEST_F(AngebotWidgetTest, EachSaleStateShowsItsOwnSymbolAndWords)
{
    addHerd();
    // Greta is added only in this test, so the herd counts elsewhere stay at eight.
    const QString requested = addYoung(7, "Greta", "weiblich", "01.03.2025");
    addRequestFor(requested); // reserved for a request whose reservation was deleted since
    AngebotWidget tab;
    struct Case
    {
        QString key;
        int state;
        SalesPictures::Symbol symbol;
    };
    // States as numbers: -1 free, -2 bought back, 2 reserved, 3 paid or deposit. Paid and deposit
    // share 3 and differ only by symbol, and Greta reads as free.
    const QList<Case> cases{{ready, -1, SalesPictures::Available},
                            {boughtBack, -2, SalesPictures::BoughtBack},
                            {castrate, 2, SalesPictures::Reserved},
                            {paid, 3, SalesPictures::Paid},
                            {deposit, 3, SalesPictures::Deposit},
                            {requested, -1, SalesPictures::Available}};
    QList<QImage> pictures;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(state(tab, c.key), c.state);
        EXPECT_EQ(cell(tab, c.key, AngebotWidget::StateColumn, Qt::ToolTipRole), SalesPictures::symbolText(c.symbol));
        // The icon is rendered at 16x16 and compared pixel for pixel with the symbol's own icon at
        // the same size.
        const QIcon icon = qvariant_cast<QIcon>(tab.model()->index(tab.rowOf(c.key), AngebotWidget::StateColumn).data(Qt::DecorationRole));
        const QImage shown = icon.pixmap(16, 16).toImage();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown, SalesPictures::symbol(c.symbol).pixmap(16, 16).toImage());
        // Distinct images are gathered; six cases, two of them free, give five.
        if (!pictures.contains(shown))
            pictures.append(shown);
    }
    EXPECT_EQ(pictures.size(), 5) << "five states, five pictures";
    EXPECT_EQ(cell(tab, castrate, AngebotWidget::BuyerColumn), "Meier");
    EXPECT_EQ(cell(tab, castrate, AngebotWidget::AppointmentColumn), "15.05.2025");
    // Greta's buyer cell is empty, but its tool tip tells of the request reservation; an animal
    // with neither has no tool tip.
    EXPECT_EQ(cell(tab, requested, AngebotWidget::BuyerColumn, Qt::ToolTipRole),
              SalesPictures::symbolText(SalesPictures::RequestReserved));
    EXPECT_EQ(cell(tab, requested, AngebotWidget::BuyerColumn), "");
    EXPECT_EQ(cell(tab, ready, AngebotWidget::BuyerColumn, Qt::ToolTipRole), "");
    // Name cells under ValueRole: 4 for stock, 3 for a young, as in the model test.
    EXPECT_EQ(cell(tab, stockMale, AngebotWidget::NameColumn, AngebotWidget::ValueRole), "4");
    EXPECT_EQ(cell(tab, ready, AngebotWidget::NameColumn, AngebotWidget::ValueRole), "3");
    EXPECT_EQ(cell(tab, ready, AngebotWidget::MotherColumn), "Bella");
    // The father cell keeps the father's key, m_bruno, under ValueRole.
    EXPECT_EQ(cell(tab, ready, AngebotWidget::FatherColumn, AngebotWidget::ValueRole), m_bruno);
}

// A window that writes past the tab (another tab's dialog, a take-back) shows
// in the list once control is back in the event loop; the filter stays.
TEST_F(AngebotWidgetTest, TheListFollowsWritesOfOtherWindowsAndKeepsItsFilter)
{
    addHerd();
    AngebotWidget tab;
    tab.show();
    clickFilter(tab, F::kindOf(F::Females));
    const QStringList females = shownKeys(tab);
    // Written straight to the store, past the tab, with no call asking the tab to reload.
    reserve(ready, 1111, m_meier);
    // The list is checked only after the event loop has run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(state(tab, ready), 3);
    EXPECT_EQ(shownKeys(tab), females);
    // ready, paid and deposit are all females and now all count as paid.
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Females, F::Paid)), 3);
}

// The list opens sorted by name; byte order put "Jülchen" after "Jule" and "Mäxchen" after "Minka".
TEST_F(AngebotWidgetTest, TheNamesStandInGermanOrder)
{
    const QStringList names{QStringLiteral("Minka"), QStringLiteral("Jule"), QStringLiteral("Mäxchen"),
                            QStringLiteral("Jülchen"), QStringLiteral("Ömchen"), QStringLiteral("Paul")};
    // Each name gets its own number and the same birth date, so only the names differ.
    for (int i = 0; i < names.size(); ++i)
        addYoung(i + 1, names[i], "weiblich", "01.03.2025");
    AngebotWidget tab;

    QStringList shown;
    for (int row = 0; row < tab.model()->rowCount(); ++row)
        shown.append(tab.model()->index(row, AngebotWidget::NameColumn).data().toString());
    // The expected order comes from inGermanOrder, not from a list written here.
    EXPECT_EQ(shown, inGermanOrder(names));
    // The header's sort indicator must sit on the name column, the column the list opens sorted
    // by.
    EXPECT_EQ(tab.view()->header()->sortIndicatorSection(), AngebotWidget::NameColumn);
}
