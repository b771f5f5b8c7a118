/*
 * Exercises the context-menu actions of the offer tab AngebotWidget. Tests seed young and stock
 * animals, reservations and requests through the store, open the menu on a row by its key and
 * trigger an action. They then check the questions asked, the dbf rows and the tab's row state,
 * cells and filter counts. An action only writes to the store, and the tab reads the change back
 * once events are processed. That is why checks follow settled() or processEvents. Modal dialogs
 * an action opens are driven from a zero-delay timer that picks up the active modal widget;
 * AngebotListHtml::build is also tested directly.
 */
#include "OrderBookFixture.h"
#include "StoreSales.h"

#include "AbtierAbDlg.h"
#include "AngebotFilter.h"
#include "AngebotListHtml.h"
#include "DateEdit.h"
#include "FailingWrite.h"
#include "NACHFRAGE_.h"
#include "OPWidget.h"
#include "OP_Dlg.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "ToldUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>

namespace {

using F = AngebotFilter;
using A = AngebotWidget::Action;

class AngebotActionsTest : public OrderBookTest
{
protected:
    // A fatal check here ends only this helper, so a closed menu or disabled action is recorded as
    // a failure and the trigger is skipped.
    static void run(AngebotWidget &tab, const QString &key, A action)
    {
        ASSERT_TRUE(openMenuOn(tab, key));
        ASSERT_TRUE(tab.action(action)->isEnabled()) << tab.action(action)->text().toStdString();
        tab.action(action)->trigger();
    }
    // The store's report of the action's writes has reached the shown tab,
    // also where a dialog of the action held it back.
    static void settled()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Message texts in the order they were shown, so a test can check both which questions were
    // asked and their sequence.
    QStringList questions() const
    {
        QStringList texts;
        for (const MessageRequest &request : m_shown)
            texts.append(request.text);
        return texts;
    }

    // Full question texts, compared whole or, for reports the store wraps, by their ending.
    static const QString ReservedQuestion;
    static const QString RequestQuestion;
};

const QString AngebotActionsTest::ReservedQuestion =
    "Dieses Tier ist bereits reserviert!<br>Bei einer erneuten Registrierung gehen weitergehende Registrierdaten "
    "verloren.<br>Soll das Tier dennoch reserviert werden?";
const QString AngebotActionsTest::RequestQuestion =
    "Dieses Tier ist bereits aus einer Anfrage heraus reserviert!<br>Soll das Tier dennoch reserviert werden?";

} // namespace

TEST_F(AngebotActionsTest, ASimpleReservationShowsAtOnceAndIsStoredUnpaid)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    AngebotWidget tab;
    tab.show();
    ASSERT_EQ(tab.shownCount(F::kindOf(F::All, F::Reserved)), 0);

    run(tab, anna, AngebotWidget::ReserveAction);
    settled();

    EXPECT_TRUE(m_shown.isEmpty()) << "nothing to ask for an available animal";
    // A fresh unpaid reservation gives state 2; a reservation holding a payment gives 3 (see the
    // cases below).
    EXPECT_EQ(state(tab, anna), 2);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All, F::Reserved)), 1);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Females, F::Reserved)), 1);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::Young, F::Reserved)), 1);
    // The reservation row has no buyer, RES is 1 and ART is 0.
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ABN", "RES", "ART"}), QStringList{anna + "||1|0"});
}

TEST_F(AngebotActionsTest, DeletingAReservationAsksFirstAndLeavesTheAnimalAvailable)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    reserve(anna, 20, m_meier);
    AngebotWidget tab;
    tab.show();
    ASSERT_EQ(state(tab, anna), 3);

    // Answer 1 is "&Nein" by the buttons checked below, so nothing is deleted on the first try.
    m_answers = {1};
    run(tab, anna, AngebotWidget::ReserveDelAction);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Entfernen?");
    EXPECT_EQ(m_shown[0].text, "Soll die Reservierung wirklich gelöscht werden?");
    EXPECT_EQ(m_shown[0].buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(dbfRows("have.dbf", {"TID"}), QStringList{anna}) << "\"&Nein\" keeps it";

    m_answers = {0};
    run(tab, anna, AngebotWidget::ReserveDelAction);
    settled();
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty());
    // Once deleted, the row returns to state -1, the same as an animal never reserved.
    EXPECT_EQ(state(tab, anna), -1);
    EXPECT_EQ(cell(tab, anna, AngebotWidget::BuyerColumn), "");
    EXPECT_EQ(cell(tab, anna, AngebotWidget::AppointmentColumn), "");
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All, F::Paid)), 0);
}

// Reserving again asks before anything is lost: the request it was reserved
// for, and a payment it holds, whether a request names it or not. The menu
// offers the reservation only for rows without one; the slot asks all the same
// when it is reached for a reserved row.
TEST_F(AngebotActionsTest, ReservingAgainAsksForWhatWouldBeLost)
{
    // Marks cases where the animal is never reserved, so only the request points at it.
    constexpr double NoReservation = -1;
    struct Case
    {
        const char *name;
        bool forRequest;
        double payment; // of the reservation the animal holds
        QList<int> answers;
        QStringList asked;
        bool reserved; // written anew: not paid, the request open again
        bool blanked;  // buyer and appointment blanked
    };
    // For example, "RequestWithDepositKeptOnNo" answers yes to the request question and no to the
    // reservation question, so the reservation and its payment of 20 stay.
    const QList<Case> cases{
        {"ReservedAgainBlanksBuyer", false, 0, {0}, {ReservedQuestion}, true, true},
        {"ReservedKeptOnNo", false, 20, {1}, {ReservedQuestion}, false, false},
        {"RequestOnly", true, 0, {0}, {RequestQuestion}, true, false},
        {"RequestRefused", true, 0, {1}, {RequestQuestion}, false, false},
        {"RequestWithDepositKeptOnNo", true, 20, {0, 1}, {RequestQuestion, ReservedQuestion}, false, false},
        {"RequestWithDepositAnswered", true, 20, {0, 0}, {RequestQuestion, ReservedQuestion}, true, true},
        {"RequestWhoseReservationWasDeleted", true, NoReservation, {0}, {RequestQuestion}, true, true},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own young, so earlier cases do not affect later ones.
        const QString young = addYoung(++number, "Tier", "weiblich", "01.03.2025");
        if (c.payment != NoReservation)
            reserve(young, c.payment, m_meier);
        const QString request = c.forRequest ? addRequestFor(young) : QString();
        AngebotWidget tab;
        tab.show();
        m_shown.clear();
        m_answers = c.answers;

        if (c.payment == NoReservation) {
            run(tab, young, AngebotWidget::ReserveAction);
        } else {
            ASSERT_TRUE(openMenuOn(tab, young));
            EXPECT_FALSE(tab.action(AngebotWidget::ReserveAction)->isEnabled());
            tab.reserve();
        }
        settled();

        EXPECT_EQ(questions(), c.asked);
        const RESERVIERUNG_ stored = store().sales().getReservierung(young);
        EXPECT_TRUE(stored.reserved);
        // A rewritten reservation always has payment 0; a kept one still has the original payment.
        EXPECT_EQ(stored.payment, c.reserved ? 0 : c.payment);
        EXPECT_EQ(stored.buyer.simplified(), c.blanked ? "" : m_meier);
        EXPECT_EQ(stored.appointmentText, c.blanked ? "" : "15.05.2025");
        if (c.payment != NoReservation) {
            EXPECT_EQ(stored.remark, "holt selbst ab") << "the remark stays";
        }
        if (c.forRequest) {
            EXPECT_EQ(store().sales().getNachfrage(request).status, c.reserved ? "" : young);
        }
        // A kept reservation holding 20 shows 3; a rewritten one or a kept one with 0 shows 2.
        EXPECT_EQ(state(tab, young), c.reserved ? 2 : c.payment != 0 ? 3 : 2);
        // The request key stays in the buyer cell only while the request still names the animal.
        EXPECT_EQ(cell(tab, young, AngebotWidget::BuyerColumn, AngebotWidget::RequestRole),
                  c.forRequest && !c.reserved ? request : "");
    }
}

TEST_F(AngebotActionsTest, HandingOverAnAnimalOfARequestAsksAboutTheRequestAndTheRowLeaves)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString bob = addYoung(2, "Bob", "männlich", "01.03.2025");
    reserve(anna, 0, m_meier);
    const QString request = addRequestFor(anna);
    AngebotWidget tab;
    tab.show();
    // The timer fires inside the hand-over dialog's modal loop, sets the date and confirms it.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<AbtierAbDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<DateEdit *>("handOverDate")->setDateText("31.03.2025");
        dialog->ok_pressed();
    });
    m_answers = {1};

    run(tab, anna, AngebotWidget::GiveAwayAction);
    settled();

    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Anfrage");
    EXPECT_EQ(m_shown[0].text,
              "Das Tier wurde auf eine Anfrage hin reserviert.<br>Soll die dazugehörige Anfrage gelöscht werden?");
    // Answer 1 ("&Nein") to the request question keeps the request naming the animal.
    EXPECT_EQ(store().sales().getNachfrage(request).status, anna) << "\"&Nein\" keeps the request naming the animal";
    // A handed-over animal leaves the tab, and Bob moves up to row 0.
    EXPECT_EQ(tab.rowOf(anna), -1);
    EXPECT_EQ(tab.rowOf(bob), 0);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All)), 1);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All, F::Reserved)), 0);
    // The buyer comes from the reservation and the date from the dialog.
    EXPECT_EQ(dbfRows("litanim.dbf", {"TID", "ABNEHMER", "ABAM"}),
              (QStringList{anna + "|" + m_meier + "|2025-03-31", bob + "||"}));
}

TEST_F(AngebotActionsTest, TheMenuOffersWhatTheRowsStateAllows)
{
    const QString available = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString back = addYoung(2, "Bob", "männlich", "01.03.2025");
    const QString reserved = addYoung(3, "Cleo", "weiblich", "01.03.2025");
    const QString paid = addYoung(4, "Dora", "weiblich", "01.03.2025");
    const QString stock = addStockOnOffer("Rosi", "weiblich");
    RUECKNAHME_ takeBack;
    takeBack.animal = back;
    store().sales().addRuecknahme(takeBack);
    // Cleo's reservation has no buyer, while Dora's carries a payment and Meier as buyer.
    reserve(reserved, 0, QString());
    reserve(paid, 1111, m_meier);
    AngebotWidget tab;
    struct Case
    {
        QString key;
        QList<A> enabled;
    };
    // Enabled for every row, whatever its state.
    const QList<A> always{A::GiveAwayAction, A::GoToTierAction, A::OutputAction};
    const QList<Case> cases{
        {available, always + QList<A>{A::ReserveAction, A::ReserveInclusiveAction, A::GoToMamAction, A::GoToPapAction}},
        {back, always + QList<A>{A::ReserveAction, A::ReserveInclusiveAction, A::BackOrderAction, A::GoToMamAction,
                                 A::GoToPapAction}},
        {reserved, always + QList<A>{A::ReserveModAction, A::ReserveDelAction, A::PaymentAction, A::GoToMamAction,
                                     A::GoToPapAction}},
        {paid, always + QList<A>{A::ReserveModAction, A::ReserveDelAction, A::PaymentAction, A::GoToAbAction,
                                 A::GoToMamAction, A::GoToPapAction}},
        {stock, always + QList<A>{A::ReserveAction, A::ReserveInclusiveAction}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        ASSERT_TRUE(openMenuOn(tab, c.key));
        // Every action is checked, so each must be enabled exactly when the case lists it.
        for (int action = 0; action < AngebotWidget::ActionCount; ++action)
            EXPECT_EQ(tab.action(A(action))->isEnabled(), c.enabled.contains(A(action)))
                << tab.action(A(action))->text().toStdString();
    }
    // The requests' tab comes with its own window; a buyer is shown by the
    // buyers' tab or, without it, by the buyer directory.
    const QString request = addRequestFor(paid);
    tab.show(); // the list reads the store's change
    QCoreApplication::processEvents();
    ASSERT_TRUE(openMenuOn(tab, paid));
    EXPECT_TRUE(tab.action(A::GoToAbAction)->isEnabled());
    EXPECT_FALSE(tab.action(A::GoAnfAction)->isEnabled());
    // Enabling the jump targets makes the request jump available wherever a request names the row.
    tab.setJumpTargets(true, true);
    ASSERT_TRUE(openMenuOn(tab, paid));
    EXPECT_TRUE(tab.action(A::GoToAbAction)->isEnabled());
    EXPECT_TRUE(tab.action(A::GoAnfAction)->isEnabled());
    ASSERT_TRUE(openMenuOn(tab, reserved));
    EXPECT_FALSE(tab.action(A::GoToAbAction)->isEnabled()) << "a reservation without buyer";
    EXPECT_FALSE(tab.action(A::GoAnfAction)->isEnabled());

    QSignalSpy buyer(&tab, &AngebotWidget::showTheAbnehmer);
    QSignalSpy asked(&tab, &AngebotWidget::openAnfrage);
    QSignalSpy animal(&tab, &AngebotWidget::enterJungel);
    run(tab, paid, A::GoToAbAction);
    run(tab, paid, A::GoAnfAction);
    run(tab, paid, A::GoToMamAction);
    run(tab, paid, A::GoToTierAction);
    // Meier's key comes with the value 1 as the signal's second argument.
    EXPECT_EQ(buyer.value(0), (QVariantList{m_meier, 1}));
    EXPECT_EQ(asked.value(0), QVariantList{request});
    // The mother jump passes Bella's key and the animal jump passes the row's own key.
    EXPECT_EQ(animal.value(0), QVariantList{m_bella});
    EXPECT_EQ(animal.value(1), QVariantList{paid});
}

TEST_F(AngebotActionsTest, TheListOutputHoldsEveryRowEscapedWhateverTheFilterHides)
{
    addYoung(1, "A&B <x>", "weiblich", "01.03.2025");
    addYoung(2, "%2", "männlich", "02.03.2025");
    addStockOnOffer("Rosi", "weiblich");
    AngebotWidget tab;
    // Only the male row stays visible, and its key is taken for the menu below.
    clickFilter(tab, F::kindOf(F::Males));
    ASSERT_EQ(shownKeys(tab).size(), 1);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *output = qobject_cast<OP_Dlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(output);
        shown = output->outputWidget()->textPane()->toPlainText();
        output->accept();
    });
    run(tab, tab.model()->index(0, AngebotWidget::KeyColumn).data().toString(), A::OutputAction);
    EXPECT_TRUE(shown.contains("Aktuelle Abgabetiere"));
    EXPECT_TRUE(shown.contains("A&B <x>"));
    EXPECT_TRUE(shown.contains("%2"));
    // The output covers every row on offer, not just those the filter shows.
    EXPECT_TRUE(shown.contains("Rosi")) << "the rows the filter hides are listed too";
    EXPECT_TRUE(shown.contains("-1"));
}

TEST_F(AngebotActionsTest, AnEmptyOfferIsSaidInsteadOfAList)
{
    AngebotWidget tab;
    // With no animals on offer, a message is shown instead of the output dialog.
    tab.outputList();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Keine abgabefähigen Tiere...");
    EXPECT_EQ(m_shown[0].text, "Keine abgabefähigen Tiere vorhanden!");
}

TEST(AngebotListHtmlTest, RowsAlternateFromWhiteAndEveryValueIsPrintedAsTyped)
{
    // Each inner list is one row of nine cells, passed as plain strings.
    const QString html = AngebotListHtml::build(
        {{"---", "A&B <x>", "weiblich", "Rex", "+0", "", "", "01.03.2025", "Z1"},
         {"res.", "%2", "männlich", "Rex", "-1", "%1 Meier", "15.05.2025", "02.03.2025", ""},
         {"fin.", "Rosi", "weiblich", "Rex", "", "Meier", "", "", ""}});
    EXPECT_TRUE(html.startsWith("<html><head><title>Abgabetiere</title></head>"));
    EXPECT_TRUE(html.contains("<font size=+3>Aktuelle Abgabetiere</td>"));
    EXPECT_TRUE(html.contains("<tr><td bgcolor=white>---</td><td bgcolor=white>A&amp;B &lt;x&gt;</td>"));
    // Rows alternate white and #e2eaff starting with white. "%2" and "%1 Meier" stay as typed, so
    // no argument substitution takes place.
    EXPECT_TRUE(html.contains("<tr><td bgcolor=#e2eaff>res.</td><td bgcolor=#e2eaff>%2</td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=#e2eaff>%1 Meier</td>"));
    EXPECT_TRUE(html.contains("<tr><td bgcolor=white>fin.</td><td bgcolor=white>Rosi</td>"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></td></tr></table></body></html>"));
}

// The request is given free first; when that write fails the user has been
// told once by the store and nothing else is written.
TEST_F(AngebotActionsTest, AReservationStopsAtAFailedWrite)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString request = addRequestFor(anna);
    AngebotWidget tab;
    ASSERT_TRUE(openMenuOn(tab, anna));
    {
        // ToldUser collects what the user is told, and FailingWrite makes the store's writes fail
        // while both objects are in scope.
        ToldUser told;
        FailingWrite failing;
        tab.action(AngebotWidget::ReserveAction)->trigger();
        // Two messages: first the request question, then the store's single report of the failed
        // write.
        ASSERT_EQ(told.messages.size(), 2) << told.messages.join("\n").toStdString();
        EXPECT_TRUE(told.messages[0].endsWith(RequestQuestion));
    }
    // Nothing is written after the failure: no reservation, the request still names Anna, and the
    // row stays available.
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty());
    EXPECT_EQ(store().sales().getNachfrage(request).status, anna);
    EXPECT_EQ(state(tab, anna), -1);
}

// The tab's own actions only write; the list shows them once its follower has
// read the store, once per action, and a handed-over animal's neighbour is
// current then.
TEST_F(AngebotActionsTest, TheTabsOwnActionsReachTheListThroughTheStore)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString bob = addYoung(2, "Bob", "männlich", "01.03.2025");
    const QString cleo = addYoung(3, "Cleo", "weiblich", "01.03.2025");
    AngebotWidget tab;
    tab.show();
    ASSERT_EQ(shownKeys(tab), (QStringList{anna, bob, cleo}));

    run(tab, anna, A::ReserveAction);
    EXPECT_EQ(state(tab, anna), -1) << "the action itself changes no row";
    QCoreApplication::processEvents();
    // One store read per action, counted by the tab.
    EXPECT_EQ(storeReads(tab), 1);
    EXPECT_EQ(state(tab, anna), 2);
    EXPECT_EQ(tab.shownCount(F::kindOf(F::All, F::Reserved)), 1);

    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<AbtierAbDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<DateEdit *>("handOverDate")->setDateText("31.03.2025");
        dialog->ok_pressed();
    });
    run(tab, bob, A::GiveAwayAction);
    settled();
    EXPECT_EQ(storeReads(tab), 2);
    EXPECT_EQ(shownKeys(tab), (QStringList{anna, cleo}));
    // After Bob leaves, the row that followed him, Cleo, becomes current.
    EXPECT_EQ(tab.view()->currentIndex().siblingAtColumn(AngebotWidget::KeyColumn).data().toString(), cleo);
}
