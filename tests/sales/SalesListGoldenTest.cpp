/*
 * Compares the HTML of the order book's printed lists with stored golden files. The fixture builds
 * on the order book fixture and adds a second buyer whose designation holds markup characters,
 * three hand-overs (two dated in different months, one without date or price), two reservations,
 * one young with neither, and a request of the second buyer. Each test loads a widget, drives it
 * to one view after another and passes that view's list HTML to matchesGolden, so any change in
 * wording, order or escaping shows as a mismatch.
 */
#include "OrderBookFixture.h"
#include "StoreLitters.h"
#include "StoreSales.h"

#include "AAWidget.h"
#include "ABGABE_.h"
#include "AngebotListHtml.h"
#include "GoldenText.h"
#include "NACHFRAGE_.h"
#include "NachfrageWidget.h"
#include "ProgramSettings.h"
#include "ResWidget.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "WegWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace {

// The printed lists of the order book, whole, against their golden files. The
// folder holds a name with markup and markers, a buyer with an ampersand, two
// months of hand-overs, reservations in two groups and a request.
class SalesListGoldenTest : public OrderBookTest
{
protected:
    void SetUp() override
    {
        OrderBookTest::SetUp();
        ProgramSettings::instance().writeInt(SettingId::TageF, 14);
        // An ampersand and angle brackets in a designation, so the golden files fix how each list
        // writes such characters.
        m_other = addBuyer("A&B <x>");
        // Names with markup and %-markers fix how the lists print such text; the two dated
        // hand-overs fall in March and May of the same year.
        goldenHandOver(addYoung(1, "<i>%1", "weiblich", "01.03.2025"), "10.03.2025", "20", m_meier);
        goldenHandOver(addYoung(2, "Mai", "männlich", "01.03.2025"), "10.05.2025", "35.5", m_other);
        // Empty date and price leave this hand-over for the entry without a year, which the first
        // test reads at index 0.
        goldenHandOver(addYoung(3, "Ohne", "weiblich", "01.03.2025"), "", "", m_meier);
        reserve(addYoung(4, "<b>%2", "weiblich", "01.03.2025"), 25.5, m_meier);
        reserve(addYoung(5, "Klein", "männlich", "20.03.2025"), 0, m_other);
        // Young 6 gets neither a hand-over nor a reservation.
        addYoung(6, "Frei & los", "weiblich", "02.03.2025");
        NACHFRAGE_ wish;
        wish.buyer = m_other;
        wish.sex = QStringLiteral("weiblich");
        wish.colour = QStringLiteral("egal");
        wish.code = QStringLiteral("egal");
        wish.madeText = QStringLiteral("02.03.2025");
        // The request's key is kept simplified for looking up its row in the request test.
        m_request = store().sales().addNachfrage(wish).simplified();
    }

    // Writes the hand-over onto the young through the litters store; an empty day or price is
    // passed on as it is.
    void goldenHandOver(const QString &key, const QString &day, const QString &price, const QString &buyer)
    {
        ABGABE_ handOver;
        handOver.buyer = buyer;
        handOver.dateText = day;
        handOver.price = price;
        store().litters().setJungtierAbgabe(key, handOver);
    }

    QString m_other;
    QString m_request;
};

} // namespace

TEST_F(SalesListGoldenTest, TheHandOverAndReservationListsPrintAsBefore)
{
    WegWidget handOvers;
    handOvers.load();
    // findText gives -1 when no 2025 is listed, and index 0 is the entry without a year, so a real
    // year must sit above it.
    const int year = handOvers.yearBox()->findText(QStringLiteral("2025"));
    ASSERT_GT(year, 0);
    handOvers.yearBox()->setCurrentIndex(year);
    // The slot is called directly after the index is set, so the list is built for the chosen year
    // before its HTML is taken.
    handOvers.yearChanged(year);
    EXPECT_TRUE(matchesGolden("sales/golden/hand-overs-2025.html", handOvers.listHtml()));
    handOvers.yearBox()->setCurrentIndex(0);
    handOvers.yearChanged(0);
    EXPECT_TRUE(matchesGolden("sales/golden/hand-overs-undated.html", handOvers.listHtml()));

    ResWidget reservations;
    reservations.load();
    EXPECT_TRUE(matchesGolden("sales/golden/reservations.html", reservations.listHtml()));
}

TEST_F(SalesListGoldenTest, TheBuyerListsPrintAsBefore)
{
    AAWidget buyers;
    buyers.load();
    EXPECT_TRUE(matchesGolden("sales/golden/buyers.html", buyers.buyerListHtml()));
    // Clicking Meier's name column selects him, and the two actions then list the animals reserved
    // for and handed over to him.
    const QModelIndex meier = buyers.buyerIndex(m_meier);
    ASSERT_TRUE(meier.isValid());
    buyers.singleClick(meier.siblingAtColumn(AAWidget::BName));
    buyers.action(AAWidget::ReservationsAction)->trigger();
    EXPECT_TRUE(matchesGolden("sales/golden/buyer-reservations.html", buyers.animalListHtml()));
    buyers.action(AAWidget::HandOversAction)->trigger();
    EXPECT_TRUE(matchesGolden("sales/golden/buyer-hand-overs.html", buyers.animalListHtml()));
}

TEST_F(SalesListGoldenTest, TheRequestSearchAndOfferListsPrintAsBefore)
{
    NachfrageWidget requests;
    requests.load();
    EXPECT_TRUE(matchesGolden("sales/golden/requests.html", requests.requestListHtml()));
    // The request's row is made current at its made column before childLooker searches for it; the
    // assertion makes sure the search found something before its list is compared.
    requests.requestView()->setCurrentIndex(
        requests.requestModel()->index(requests.requestRowOf(m_request), NachfrageWidget::RMade));
    requests.childLooker();
    ASSERT_GT(requests.resultModel()->rowCount(), 0);
    EXPECT_TRUE(matchesGolden("sales/golden/search-result.html", requests.searchListHtml()));

    // The offer rows are built by hand rather than from the folder, so the offer list builder sees
    // markers, markup and an ampersand whatever the store holds.
    const QList<QStringList> offered{
        {"---", "Frei & los", "weiblich", "Rex <rot>", "+1", "", "", "02.03.2025", "%1"},
        {"res.", "<b>%2", "weiblich", "Rex", "+2", "Meier", "15.05.2025", "01.03.2025", ""},
        {"fin.", "Klein", "männlich", "", "-9", "A&B <x>", "", "20.03.2025", "ZB 7"}};
    EXPECT_TRUE(matchesGolden("sales/golden/offer.html", AngebotListHtml::build(offered)));
}
