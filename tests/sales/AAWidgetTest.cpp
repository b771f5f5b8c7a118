/*
 * Tests the buyers tab of the order book on the fixture's test folder, which holds the buyer
 * Meier. A tab is built and loaded, and a buyer is marked by a single click on its name cell; the
 * side buttons, the view label and the menu actions then switch a stacked pane between address,
 * hand-overs, reservations and requests, each filled from the store for the marked buyer. The
 * tests read the item models directly, check the HTML that the print actions produce, and catch
 * opened links through a hook that TearDown clears again.
 */
#include "OrderBookFixture.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"

#include "AAWidget.h"
#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AuftragsDlg.h"
#include "DesktopUrls.h"
#include "NACHFRAGE_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "VerticalButton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

using AW = AAWidget;

class AAWidgetTest : public OrderBookTest
{
protected:
    void TearDown() override
    {
        // The hook outlives the test; clearing it keeps later tests from calling a lambda whose
        // captured list no longer exists.
        DesktopUrls::setHook({});
        OrderBookTest::TearDown();
    }
    void addRequests(const QString &buyer, int count)
    {
        // Each request is stored with only its buyer set.
        for (int i = 0; i < count; ++i) {
            NACHFRAGE_ request;
            request.buyer = buyer;
            store().sales().addNachfrage(request);
        }
    }
    static void mark(AW &tab, const QString &buyerId)
    {
        // An assertion inside a helper returns only from the helper, so a missing buyer fails the
        // test while the caller carries on.
        const QModelIndex found = tab.buyerIndex(buyerId);
        ASSERT_TRUE(found.isValid()) << buyerId.toStdString();
        tab.singleClick(found.siblingAtColumn(AW::BName));
    }
    // Row 0 of the buyer model is the sum row; the buyers are its children.
    static QString sumCell(const AW &tab, int column) { return tab.buyerModel()->item(0, column)->text(); }
    static QStringList animalKeys(const AW &tab)
    {
        QStringList keys;
        for (int row = 0; row < tab.animalModel()->rowCount(); ++row)
            keys.append(tab.animalModel()->item(row, AW::AKey)->text());
        return keys;
    }
};

} // namespace

TEST_F(AAWidgetTest, CountsSortAsNumbersUnderTheirTotals)
{
    const QString nine = addBuyer("Neun");
    const QString hundred = addBuyer("Hundert");
    addRequests(nine, 9);
    addRequests(m_meier, 10);
    addRequests(hundred, 100);
    const QString young = addYoung(1, "Flocke", "weiblich", "01.03.2025");
    reserve(young, 0, nine);
    AW tab;
    tab.load();
    EXPECT_TRUE(tab.isLoaded());
    EXPECT_EQ(sumCell(tab, AW::BName), "Summe:");
    // 119 is the sum of 9, 10 and 100 requests.
    EXPECT_EQ(sumCell(tab, AW::BRequests), "119");
    EXPECT_EQ(sumCell(tab, AW::BReservations), "1");
    EXPECT_EQ(sumCell(tab, AW::BHandOvers), "0");
    // Sorting acts on the sum row's children; as text "10" and "100" would come before "9", so the
    // order 9, 10, 100 shows a numeric sort.
    tab.buyerView()->sortByColumn(AW::BRequests, Qt::AscendingOrder);
    const QStandardItem *sum = tab.buyerModel()->item(0);
    ASSERT_EQ(sum->rowCount(), 3);
    QStringList order;
    for (int row = 0; row < sum->rowCount(); ++row)
        order.append(sum->child(row, AW::BRequests)->text());
    EXPECT_EQ(order, QStringList({"9", "10", "100"}));
    EXPECT_EQ(tab.buyerModel()->itemFromIndex(tab.buyerIndex(nine).siblingAtColumn(AW::BReservations))->text(), "1");
}

TEST_F(AAWidgetTest, AnEmptyFolderHasNoBuyersToPrint)
{
    ASSERT_TRUE(store().addresses().delAbnehmer(m_meier));
    AW tab;
    tab.load();
    // With Meier deleted the sum row has no children and its totals read 0.
    EXPECT_EQ(tab.buyerModel()->item(0)->rowCount(), 0);
    EXPECT_EQ(sumCell(tab, AW::BHandOvers), "0");
    // Printing an empty buyer list shows a message instead of output; m_shown collects such
    // messages.
    tab.outputList();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Keine Abnehmer...");
    EXPECT_EQ(m_shown[0].text, "Keine Abnehmer vorhanden!");
}

TEST_F(AAWidgetTest, TheSideButtonsAndTheLabelCycleThroughTheViews)
{
    AW tab;
    tab.load();
    mark(tab, m_meier);
    EXPECT_EQ(tab.pane()->currentWidget(), tab.addressBrowser());
    const QStringList labels{"Abgaben", "Reservierungen", "Anfragen", "Adressdaten"};
    const QList<QWidget *> pages{tab.animalView(), tab.animalView(), tab.requestView(), tab.addressBrowser()};
    // Each click on the label advances the checked side button by one modulo 4, starting from the
    // address view, and the pane follows; hand-overs and reservations share the animal view.
    for (int step = 0; step < 4; ++step) {
        tab.viewLabel()->click();
        EXPECT_EQ(tab.sideButtons()->checkedId(), (step + 1) % 4);
        EXPECT_EQ(tab.viewLabel()->text(), labels[step]);
        EXPECT_EQ(tab.pane()->currentWidget(), pages[step]);
    }
    // The sum row shows no buyer: only the page and the label change.
    tab.singleClick(tab.buyerModel()->index(0, 0));
    EXPECT_EQ(tab.viewLabel()->text(), "Adressdaten");
}

TEST_F(AAWidgetTest, AYoungTakenIntoStockAndSoldIsListedOnce)
{
    const QString young = addYoung(1, "Flocke", "weiblich", "01.03.2025");
    ABGABE_ first;
    first.buyer = m_meier;
    first.dateText = "10.03.2025";
    // Flocke is first handed to Meier, then taken into stock under a new stock key and sold to
    // Meier again from there.
    store().litters().setJungtierAbgabe(young, first);
    // simplified strips surrounding whitespace from the returned key so it matches the key text
    // shown in the animal model.
    const QString stock = m_builder->addStammtier("Flocke", "weiblich").simplified();
    store().litters().setJungtierStamm(young, stock, "Flocke");
    ABGABE_ sale;
    sale.id = stock;
    sale.buyer = m_meier;
    sale.dateText = "20.03.2025";
    sale.price = "30";
    store().sales().modAbgabe(stock, sale, true);
    const QString other = addYoung(2, "Wolke", "weiblich", "01.03.2025");
    store().litters().setJungtierAbgabe(other, first);

    AW tab;
    tab.load();
    mark(tab, m_meier);
    tab.doAtier();
    // The young's own hand-over is not listed separately: Flocke appears once, under its stock
    // key, next to Wolke.
    EXPECT_EQ(animalKeys(tab), QStringList({other, stock}));
    EXPECT_EQ(tab.animalModel()->item(1, AW::ADate)->text(), "20.03.2025");
    EXPECT_EQ(tab.animalModel()->item(1, AW::ABuyer)->text(), "Meier");
    // The days column is hidden in the hand-over view, and the date header names a hand-over date.
    EXPECT_TRUE(tab.animalView()->isColumnHidden(AW::ADays));
    EXPECT_EQ(tab.animalModel()->headerData(AW::ADate, Qt::Horizontal).toString(), "Abgabe am");
    // Both listed animals count as hand-overs of Meier.
    EXPECT_EQ(tab.buyerModel()->itemFromIndex(tab.buyerIndex(m_meier).siblingAtColumn(AW::BHandOvers))->text(), "2");
}

TEST_F(AAWidgetTest, TheAnimalListPrintsTheLayoutOfWhatItShows)
{
    // The name holds markup and a %2 placeholder, to check that both reach the printed HTML
    // escaped and unsubstituted.
    const QString young = addYoung(1, "<b>%2", "weiblich", "01.03.2025");
    reserve(young, 25.5, m_meier);
    AW tab;
    tab.load();
    mark(tab, m_meier);
    tab.sideButtons()->button(AW::HandOverView)->click();
    // The buyer list's menu shows the reservations; the hand-overs button stays checked.
    tab.action(AW::ReservationsAction)->trigger();
    EXPECT_EQ(tab.sideButtons()->checkedId(), int(AW::HandOverView));
    ASSERT_EQ(animalKeys(tab), QStringList({young}));
    EXPECT_EQ(tab.animalModel()->item(0, AW::ADays)->text(), "+0");
    QString html = tab.animalListHtml();
    EXPECT_TRUE(html.contains("Tiere reserviert für Meier"));
    // The printed list carries the days column because it mirrors the view currently shown.
    EXPECT_TRUE(html.contains("<th><b>abgf. [Tage]</b></th>"));
    EXPECT_TRUE(html.contains("<td bgcolor=white>&lt;b&gt;%2</td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=white>+0</td><td bgcolor=white>15.05.2025</td>"));

    // doAtier reloads for the checked hand-over view, where Flocke is absent; checking the
    // reservation button by code then leaves that empty list in place.
    tab.doAtier();
    tab.sideButtons()->button(AW::ReservationView)->setChecked(true);
    EXPECT_TRUE(animalKeys(tab).isEmpty());
    // Printing an empty animal list shows a message instead of output.
    tab.outputSearch();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].text, "Keine Tiere in der Liste vorhanden!");
}

TEST_F(AAWidgetTest, TheAddressIsEscapedAndItsLinksPassOnlyTheAllowList)
{
    ADRESSE_ buyer = store().addresses().getAbnehmer(m_meier);
    buyer.vorname = "%2 <i>";
    buyer.nachname = "Meier";
    buyer.mail = "anna@example.org";
    // A web address with a file scheme, which must be refused when opened.
    buyer.http = "file:///etc/passwd";
    store().addresses().modAbnehmer(buyer);
    QList<QUrl> opened;
    // The hook replaces the desktop call and records each URL that would be opened.
    DesktopUrls::setHook([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    AW tab;
    tab.load();
    mark(tab, m_meier);
    const QString text = tab.addressBrowser()->toPlainText();
    // The first name's markup and placeholder appear as plain text, so the address is escaped
    // before it goes into the browser.
    EXPECT_TRUE(text.contains("%2 <i> Meier")) << text.toStdString();
    const QString html = tab.addressBrowser()->toHtml();
    EXPECT_TRUE(html.contains("href=\"mailto:anna@example.org\""));

    tab.openLink(QUrl("mailto:anna@example.org"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_FALSE(opened[0].hasQuery());
    // A mailto link with a query and a file link are both refused: nothing more is opened, and
    // each adds one message.
    tab.openLink(QUrl("mailto:anna@example.org?attach=/etc/passwd"));
    tab.openLink(QUrl("file:///etc/passwd"));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(m_shown.size(), 2);
}

TEST_F(AAWidgetTest, TheRequestViewListsTheBuyersRequestsAndJumpsToThem)
{
    const QString anton = addBuyer("Anton");
    addRequests(anton, 2);
    const QString young = addYoung(1, "Flocke", "weiblich", "01.03.2025");
    const QString request = addRequestFor(young);
    AW tab;
    tab.load();
    mark(tab, m_meier);
    // doAnfse lists only the marked buyer's requests, so Anton's two are left out.
    tab.doAnfse();
    ASSERT_EQ(tab.requestModel()->rowCount(), 1);
    EXPECT_EQ(tab.requestModel()->item(0, AW::RBuyer)->text(), "Meier");
    // The status cell keeps the young's key under ValueRole.
    EXPECT_EQ(tab.requestModel()->item(0, AW::RStatus)->data(AW::ValueRole).toString(), young);
    QSignalSpy jumps(&tab, &AW::openAnfse);
    tab.requestView()->setCurrentIndex(tab.requestModel()->index(0, AW::RMade));
    // goAnfse emits openAnfse with the key of the request in the current row.
    tab.goAnfse();
    ASSERT_EQ(jumps.size(), 1);
    EXPECT_EQ(jumps.first().first().toString().simplified(), request);
}

TEST_F(AAWidgetTest, TheOfferTabsBuyerJumpMarksTheBuyerInTheBuyersTab)
{
    const QString young = addYoung(1, "Flocke", "weiblich", "01.03.2025");
    reserve(young, 0, m_meier);
    AuftragsDlg book(nullptr);
    EXPECT_TRUE(book.tabWidget()->isTabEnabled(AuftragsPages::Abnehmer));
    // The buyer jump is taken from the offer tab's menu, which has to be opened on the reserved
    // young first.
    ASSERT_TRUE(openMenuOn(*book.angebotWidget(), young));
    book.angebotWidget()->goToAb();
    EXPECT_EQ(book.tabWidget()->currentIndex(), int(AuftragsPages::Abnehmer));
    auto *buyers = qobject_cast<AW *>(book.tab(AuftragsPages::Abnehmer));
    ASSERT_TRUE(buyers);
    // The jump leaves the reserving buyer current in the buyers tab and shows its address pane.
    EXPECT_EQ(buyers->buyerView()->currentIndex().siblingAtColumn(AW::BId).data().toString(), m_meier);
    EXPECT_EQ(buyers->pane()->currentWidget(), buyers->addressBrowser());
    EXPECT_TRUE(buyers->addressBrowser()->toPlainText().contains("Anschrift"));
}

TEST_F(AAWidgetTest, BuyersStandInGermanOrderAndTheKeyboardMovesTheAddressPane)
{
    for (const char *name : {"Krüger", "Käufer", "adler", "Zander"}) {
        ADRESSE_ buyer;
        buyer.bez = QString::fromUtf8(name);
        buyer.ort = QString::fromUtf8(name) + QStringLiteral("stadt");
        store().addresses().addAbnehmer(buyer, false);
    }
    AW tab;
    tab.load();
    const QStandardItem *sum = tab.buyerModel()->item(0);
    QStringList names;
    for (int row = 0; row < sum->rowCount(); ++row)
        names.append(sum->child(row, AW::BName)->text());
    // Lower-case "adler" comes first and Käufer sorts before Krüger, so case is ignored and ä is
    // placed as in German order.
    EXPECT_EQ(names, (QStringList{"adler", "Käufer", "Krüger", "Meier", "Zander"}));

    tab.show();
    // trimmed removes whitespace around the stored key before it is looked up in the model.
    mark(tab, store().addresses().getAbnehmerIdByName("Käufer").trimmed());
    EXPECT_TRUE(tab.addressBrowser()->toPlainText().contains("Käuferstadt"));
    tab.buyerView()->setFocus();
    QTest::keyClick(tab.buyerView(), Qt::Key_Down);
    EXPECT_TRUE(tab.addressBrowser()->toPlainText().contains("Krügerstadt")) << "the pane follows the current row";
    QTest::keyClick(tab.buyerView(), Qt::Key_Down);
    EXPECT_FALSE(tab.addressBrowser()->toPlainText().contains("Krügerstadt")) << "Meier's pane, without a town";
}
