/*
 * Tests the hand-over tab, which groups handed-over animals by year and month in a tree model. The
 * fixture extends the order book fixture with helpers that hand over a young through the litters
 * store or a new stock animal through the sales store. A choose helper sets the year and month
 * boxes and calls yearChanged. Readers fetch the top row, its month children, their backgrounds
 * and the keys under a group. The tests cover an empty year, per-month counts and sums, which
 * records count, price sorting, the context menu and the printed year list.
 */
#include "OrderBookFixture.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "ABGABE_.h"
#include "AbgabeRow.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "TOD_.h"
#include "WegWidget.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>

#include <utility>

namespace {

using WW = WegWidget;

class WegWidgetTest : public OrderBookTest
{
protected:
    // A young handed over to Meier on the day ("" for none) at the price.
    QString handedYoung(int number, const QString &name, const QString &day, const QString &price,
                        const QString &buyer = QString())
    {
        const QString key = addYoung(number, name, "weiblich", "01.03.2025");
        ABGABE_ handOver;
        // A null buyer means Meier, while an empty but non-null one is passed on as no buyer, as
        // the young "NoBuyer" below uses.
        handOver.buyer = buyer.isNull() ? m_meier : buyer;
        handOver.dateText = day;
        handOver.price = price;
        store().litters().setJungtierAbgabe(key, handOver);
        return key;
    }
    QString handedStock(const QString &name, const QString &day, const QString &price)
    {
        const QString id = m_builder->addStammtier(name, "männlich").simplified();
        ABGABE_ handOver;
        handOver.id = id;
        handOver.buyer = m_meier;
        handOver.dateText = day;
        handOver.price = price;
        // A stock animal is handed over through the sales store rather than the litters store.
        store().sales().modAbgabe(id, handOver, true);
        return id;
    }
    static void choose(WW &tab, int yearIndex, int monthIndex = 0)
    {
        tab.yearBox()->setCurrentIndex(yearIndex);
        tab.monthBox()->setCurrentIndex(monthIndex);
        // Both boxes are set first, and yearChanged then rebuilds the tree from the year and the
        // month together.
        tab.yearChanged(yearIndex);
    }
    static const QStandardItem *top(const WW &tab) { return tab.model()->item(0); }
    static QString topCell(const WW &tab, int column) { return tab.model()->item(0, column)->text(); }
    // month is 1-based; the top row's children are the twelve months in order.
    static QString monthCell(const WW &tab, int month, int column) { return top(tab)->child(month - 1, column)->text(); }
    // A month row's backgrounds: its name cell's and its other cells'.
    static std::pair<QColor, QColor> monthColours(const WW &tab, int month)
    {
        return {top(tab)->child(month - 1, WW::GroupColumn)->background().color(),
                top(tab)->child(month - 1, WW::PriceColumn)->background().color()};
    }
    // Each pair holds a month row's name-cell background and its other cells' background.
    inline static const std::pair<QColor, QColor> orange{QColor(255, 191, 128), QColor(255, 217, 198)};
    inline static const std::pair<QColor, QColor> blue{QColor(201, 201, 228), QColor(233, 233, 243)};
    static QStringList keysUnder(const QStandardItem *group)
    {
        QStringList keys;
        for (int row = 0; row < group->rowCount(); ++row)
            keys.append(group->child(row, WW::KeyColumn)->text());
        return keys;
    }
};

} // namespace

TEST_F(WegWidgetTest, AnEmptyFolderShowsTheCurrentYearWithTwelveEmptyMonths)
{
    WW tab;
    tab.load();
    // With no data the year box opens on the current year; entry 0 is for no date and the last
    // entry is 1981.
    EXPECT_EQ(tab.yearBox()->currentText(), "2025");
    EXPECT_EQ(tab.yearBox()->itemText(0), "<keine Angabe>");
    EXPECT_EQ(tab.yearBox()->itemText(tab.yearBox()->count() - 1), "1981");
    ASSERT_EQ(tab.model()->rowCount(), 1);
    EXPECT_EQ(topCell(tab, WW::GroupColumn), "2025");
    EXPECT_EQ(topCell(tab, WW::NameColumn), "0 Tiere");
    EXPECT_EQ(topCell(tab, WW::PriceColumn), "0.00");
    ASSERT_EQ(top(tab)->rowCount(), 12);
    EXPECT_EQ(monthCell(tab, 3, WW::GroupColumn), "März");
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(top(tab)->child(month - 1)->rowCount(), 0);
        EXPECT_EQ(monthCell(tab, month, WW::NameColumn), "");
        EXPECT_EQ(monthCell(tab, month, WW::PriceColumn), "");
    }
    // The months of the year alternate from January in orange.
    EXPECT_TRUE(monthColours(tab, 1) == orange);
    EXPECT_TRUE(monthColours(tab, 2) == blue);
    EXPECT_TRUE(monthColours(tab, 11) == orange);
    EXPECT_TRUE(monthColours(tab, 12) == blue);
}

TEST_F(WegWidgetTest, MonthsCountAndSumTheirHandOversExactly)
{
    // Dates are given in CCYY-MM-DD, and the date column shows them back in that format, for stock
    // animals too.
    ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "CCYY-MM-DD");
    // March gets 20 and 35.5, together 55.50; April only 0; May 0.1 and 0.2, which must sum to
    // exactly 0.30; the 2024 hand-over stays out of this year, so the year has 5 animals and
    // 55.80.
    const QString young = handedYoung(1, "Flocke", "2025-03-20", "20");
    const QString own = handedStock("Max", "2025-03-05", "35.5");
    handedYoung(2, "Gratis", "2025-04-02", "0");
    handedYoung(3, "Cent", "2025-05-02", "0.1");
    handedYoung(4, "Cents", "2025-05-03", "0.2");
    handedYoung(5, "Older", "2024-03-02", "99");
    WW tab;
    tab.load();
    EXPECT_EQ(monthCell(tab, 3, WW::NameColumn), "2 Tiere");
    EXPECT_EQ(monthCell(tab, 3, WW::PriceColumn), "55.50");
    // Sorted by the hand-over date; own animals in the user's format too.
    EXPECT_EQ(keysUnder(top(tab)->child(2)), QStringList({own, young}));
    EXPECT_EQ(top(tab)->child(2)->child(0, WW::DateColumn)->text(), "2025-03-05");
    EXPECT_EQ(top(tab)->child(2)->child(1, WW::DateColumn)->text(), "2025-03-20");
    EXPECT_EQ(monthCell(tab, 4, WW::NameColumn), "1 Tiere");
    // A month whose prices sum to 0 shows an empty price cell, yet April shown alone (below) shows
    // 0.00.
    EXPECT_EQ(monthCell(tab, 4, WW::PriceColumn), "");
    EXPECT_EQ(monthCell(tab, 5, WW::PriceColumn), "0.30");
    EXPECT_EQ(topCell(tab, WW::NameColumn), "5 Tiere");
    EXPECT_EQ(topCell(tab, WW::PriceColumn), "55.80");

    // Index 1 is 2025, the year after the undated entry; month index 0 is the whole year, so 4
    // picks April and the tree holds only that month.
    choose(tab, 1, 4);
    ASSERT_EQ(top(tab)->rowCount(), 1);
    EXPECT_EQ(monthCell(tab, 1, WW::GroupColumn), "April");
    EXPECT_EQ(monthCell(tab, 1, WW::PriceColumn), "0.00");
    EXPECT_EQ(topCell(tab, WW::NameColumn), "1 Tiere");
    choose(tab, 1, 3);
    EXPECT_EQ(monthCell(tab, 1, WW::GroupColumn), "März");
    EXPECT_TRUE(monthColours(tab, 1) == blue) << "a month shown alone is blue";
}

TEST_F(WegWidgetTest, OnlyRealHandOversCount)
{
    // Only the undated young with a buyer and the undated stock animal should count; the young
    // without a buyer, the dead one, the one taken into stock and the stock animal set back should
    // not.
    const QString undated = handedYoung(1, "Undated", "", "12");
    handedYoung(2, "NoBuyer", "", "15", "");
    const QString dead = addYoung(3, "Dead", "weiblich", "01.03.2025");
    TOD_ death;
    death.dateText = "10.03.2025";
    death.cause = "krank";
    store().litters().setJungtierTod(dead, death);
    const QString intoStock = handedYoung(4, "Stock", "10.03.2025", "5");
    store().litters().setJungtierStamm(intoStock, "999", "Stock");
    const QString backToOne = handedStock("Back", "11.03.2025", "7");
    store().stock().setStammField(backToOne, "1", 9);
    const QString stockUndated = handedStock("NoDate", "", "3");

    WW tab;
    tab.load();
    // Nothing dated March 2025 counts, though two of these records carry March dates.
    EXPECT_TRUE(keysUnder(top(tab)->child(2)).isEmpty());
    // Index 0 is the entry without a year, and the month box is disabled while it is chosen.
    choose(tab, 0);
    EXPECT_FALSE(tab.monthBox()->isEnabled());
    EXPECT_EQ(topCell(tab, WW::GroupColumn), "???");
    // By birth: the stock animal without a birth date first.
    EXPECT_EQ(keysUnder(top(tab)), QStringList({stockUndated, undated}));
    // The second row, the young without a date, shows "---" in its date column.
    EXPECT_EQ(top(tab)->child(1, WW::DateColumn)->text(), "---");
    EXPECT_EQ(topCell(tab, WW::NameColumn), "2 Tiere");
    // 12 + 3 gives 15.00; the young without a buyer is not among them.
    EXPECT_EQ(topCell(tab, WW::PriceColumn), "15.00");
    choose(tab, 1);
    EXPECT_TRUE(tab.monthBox()->isEnabled());
}

TEST_F(WegWidgetTest, PricesSortAsAmounts)
{
    handedYoung(1, "Ten", "10.03.2025", "10.5");
    handedYoung(2, "Five", "11.03.2025", "5");
    WW tab;
    tab.load();
    const QStandardItem *march = top(tab)->child(2);
    // The sort key pads the amount to six digits before the point and two after, so 5 sorts below
    // 10.5, where as plain text "5" would come after "10.5".
    EXPECT_EQ(march->child(0, WW::PriceColumn)->data(SpecialItem::SortKeyRole).toString(), "000010.50");
    EXPECT_EQ(march->child(1, WW::PriceColumn)->data(SpecialItem::SortKeyRole).toString(), "000005.00");
    EXPECT_TRUE(*march->child(1, WW::PriceColumn) < *march->child(0, WW::PriceColumn));
}

TEST_F(WegWidgetTest, TheMenuActsOnAnimalRowsOnly)
{
    const QString key = handedYoung(1, "Flocke", "10.03.2025", "10");
    WW tab;
    tab.load();
    // With a month row current, the menu disables the animal and buyer actions but keeps output
    // enabled.
    tab.view()->setCurrentIndex(top(tab)->child(2)->index());
    tab.popTheContextMenu(QPoint(1, 1));
    // The menu is hidden at once; only the actions' enabled state is checked.
    tab.contextMenu()->hide();
    EXPECT_FALSE(tab.action(WW::GoToTierAction)->isEnabled());
    EXPECT_FALSE(tab.action(WW::GoToAbAction)->isEnabled());
    EXPECT_TRUE(tab.action(WW::OutputAction)->isEnabled());

    QSignalSpy animals(&tab, &WW::goToJungTier);
    QSignalSpy buyers(&tab, &WW::showTheAbnehmer);
    // With an animal row current, both signals fire once each.
    tab.view()->setCurrentIndex(top(tab)->child(2)->child(0, WW::NameColumn)->index());
    tab.popTheContextMenu(QPoint(1, 1));
    tab.contextMenu()->hide();
    EXPECT_TRUE(tab.action(WW::GoToAbAction)->isEnabled());
    tab.goToTier();
    tab.goToAbnehmer();
    ASSERT_EQ(animals.size(), 1);
    EXPECT_EQ(animals.first().first().toString(), key);
    ASSERT_EQ(buyers.size(), 1);
    // The buyer key is simplified before it is compared with Meier's.
    EXPECT_EQ(buyers.first().first().toString().simplified(), m_meier);
    EXPECT_EQ(buyers.first().at(1).toInt(), 2);
}

TEST_F(WegWidgetTest, TheYearListPrintsOnlyMonthsWithHandOvers)
{
    handedYoung(1, "<i>%1", "10.03.2025", "20");
    handedYoung(2, "Mai", "10.05.2025", "35.5");
    WW tab;
    tab.load();
    const QString html = tab.listHtml();
    // Only March and May have hand-overs, so April is not printed, and the name with markup comes
    // out escaped.
    EXPECT_TRUE(html.contains("<font size=+3>Abgegebene Tiere - 2025</td>"));
    EXPECT_TRUE(html.contains("<b>März</b>"));
    EXPECT_TRUE(html.contains("<b>Mai</b>"));
    EXPECT_FALSE(html.contains("<b>April</b>"));
    EXPECT_TRUE(html.contains("&lt;i&gt;%1"));
    // Each printed month has one summary row with this background; May's holds 1 animal and 35.50.
    EXPECT_EQ(html.count("<tr bgcolor=#FFE4CA>"), 2);
    EXPECT_TRUE(html.contains("<tr bgcolor=#FFE4CA><td><b>1 Tiere<b></td><td></td><td><font><b>35.50</b></font></td>"
                              "<td colspan=4></td></tr>"));
    EXPECT_FALSE(html.contains("55.50")); // the year's totals are not printed
}
