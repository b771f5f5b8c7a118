/*
 * Tests the reservations tab ResWidget and the ReservationTiming rule that places each reserved
 * animal in one of four groups. The fixture adds a TageF of 14 to the order-book setup.
 * reservedYoung adds a young born a given number of days before Today, reserved for the fixture's
 * buyer, with an optional appointment offset. Rows sit under group rows in a tree, so they are
 * found by key through indexOf. The widget tests act through the context menu. They answer modal
 * dialogs from a zero-delay timer and prompts from m_answers, then pump events, because the tree
 * shows writes only after the store has reported them.
 */
#include "OrderBookFixture.h"
#include "StoreSales.h"

#include "AbtierAbDlg.h"
#include "AngebotRow.h"
#include "DateEdit.h"
#include "AuftragsDlg.h"
#include "BezahlDlg.h"
#include "DateTyping.h"
#include "Clock.h"
#include "NACHFRAGE_.h"
#include "ProgramSettings.h"
#include "RESERVIERUNG_.h"
#include "ReservationTiming.h"
#include "ResWidget.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

using RW = ResWidget;

class ResWidgetTest : public OrderBookTest
{
protected:
    void SetUp() override
    {
        OrderBookTest::SetUp();
        // TageF is set to 14 on top of the base fixture's readiness setting. The timing test below
        // passes the same 30 and 14 directly.
        ProgramSettings::instance().writeInt(SettingId::TageF, 14);
    }

    // A young born the days before today, reserved for Meier; with an appointment the days from today.
    QString reservedYoung(int number, const QString &name, int ageDays, std::optional<int> appointmentIn = {})
    {
        // The birth date is Today minus ageDays, so the age on the pinned day equals ageDays.
        const QString key = addYoung(number, name, "weiblich", Today.addDays(-ageDays).toString("dd.MM.yyyy"));
        RESERVIERUNG_ reservation;
        reservation.animal = key;
        reservation.buyer = m_meier;
        reservation.reserved = true;
        // Without an offset the appointment text stays empty and only the age decides the group.
        if (appointmentIn)
            reservation.appointmentText = Today.addDays(*appointmentIn).toString("dd.MM.yyyy");
        // modReservierung also writes a new reservation, with reserved set to true.
        store().sales().modReservierung(reservation);
        return key;
    }

    static QString groupOf(const RW &tab, const QString &key)
    {
        const QModelIndex found = tab.indexOf(key);
        // A row's parent is its group row, whose text is the group name.
        return found.isValid() ? found.parent().data().toString() : QStringLiteral("<no row>");
    }
    static QString text(const RW &tab, const QString &key, int column, int role = Qt::DisplayRole)
    {
        // No validity check is needed: a key that is not found gives an invalid index, whose data
        // converts to an empty string.
        return tab.indexOf(key, column).data(role).toString();
    }
    // This hides the base helper because rows here are nested under groups. indexOf finds them at
    // any depth, where rowOf looks only at the top level.
    static bool openMenuOn(RW &tab, const QString &key)
    {
        const QModelIndex found = tab.indexOf(key);
        if (!found.isValid())
            return false;
        tab.view()->setCurrentIndex(found);
        tab.popTheContextMenu(QPoint(1, 1));
        tab.contextMenu()->hide();
        return true;
    }
};

// One row of the timing table. young is false for an animal that shows no readiness text, and past
// means the appointment lies before today.
struct ResTimingCase
{
    int ageDays;
    std::optional<int> appointmentIn;
    bool young;
    ReservationTiming::Group group;
    QString whenText;
    QString daysText;
    bool past;
};

} // namespace

// Readiness at 30 days, 14 days allowed after it.
TEST(ReservationTimingTest, GroupsAndTextsFollowReadinessAndAppointment)
{
    using G = ReservationTiming;
    const QDate today(2025, 3, 31);
    const QString tomorrow = today.addDays(1).toString("dd.MM.yyyy");
    // With readiness at 30, age 25 gives -5 and "noch 5 Tage". Age 44 is 14 days past readiness
    // and still Ready, while age 45 is one day beyond the 14 allowed and Overdue. An appointment
    // moves a row to Appointment unless the animal is too young, as the age-20 case shows. Only
    // appointments before today count as past.
    const QList<ResTimingCase> cases{
        {25, {}, true, G::TooYoung, "noch 5 Tage", "-5", false},
        {29, {}, true, G::TooYoung, "noch einen Tag", "-1", false},
        {30, {}, true, G::Ready, "ab.fähig seit 0 Tagen", "+0", false},
        {31, {}, true, G::Ready, "ab.fähig seit einem Tag", "+1", false},
        {44, {}, true, G::Ready, "ab.fähig seit 14 Tagen", "+14", false},
        {45, {}, true, G::Overdue, "ab.fähig seit 15 Tagen", "+15", false},
        {45, {}, false, G::Overdue, "", "+15", false},
        {40, 1, true, G::Appointment, tomorrow + ", morgen", "+10", false},
        {40, 0, true, G::Appointment, today.toString("dd.MM.yyyy") + ", heute", "+10", false},
        {40, 5, true, G::Appointment, today.addDays(5).toString("dd.MM.yyyy") + ", in 5 Tagen", "+10", false},
        {40, -1, true, G::Appointment, today.addDays(-1).toString("dd.MM.yyyy") + ", gestern", "+10", true},
        {40, -3, true, G::Appointment, today.addDays(-3).toString("dd.MM.yyyy") + ", vor 3 Tagen", "+10", true},
        {20, 1, true, G::TooYoung, tomorrow + ", morgen", "-10", false},
    };
    for (const ResTimingCase &c : cases) {
        AngebotRow row;
        row.young = c.young;
        row.birth = today.addDays(-c.ageDays);
        if (c.appointmentIn) {
            row.appointment = today.addDays(*c.appointmentIn);
            row.appointmentText = row.appointment.toString("dd.MM.yyyy");
        }
        // The readiness age and the allowed days are passed in directly, so this test reads no
        // settings.
        const ReservationTiming timing = ReservationTiming::of(row, today, 30, 14);
        SCOPED_TRACE(c.whenText.toStdString());
        EXPECT_EQ(timing.group, c.group);
        EXPECT_EQ(timing.whenText, c.whenText);
        EXPECT_EQ(timing.readyDaysText(), c.daysText);
        EXPECT_EQ(timing.pastAppointment, c.past);
    }
}

TEST_F(ResWidgetTest, AYoungMovesFromTooYoungToReadyToOverdueAsTheClockGoesOn)
{
    const QString key = reservedYoung(1, "Flocke", 25);
    RW tab;
    tab.load();
    EXPECT_EQ(groupOf(tab, key), "Zu Jung");
    EXPECT_EQ(text(tab, key, RW::WhenColumn), "noch 5 Tage");
    EXPECT_EQ(text(tab, key, RW::DaysColumn), "-5");

    // Five days later the age is 30, so the young is Ready at +0.
    Clock::setToday(Today.addDays(5));
    tab.load();
    EXPECT_EQ(groupOf(tab, key), "Bereit");
    EXPECT_EQ(text(tab, key, RW::WhenColumn), "ab.fähig seit 0 Tagen");
    EXPECT_EQ(text(tab, key, RW::DaysColumn), "+0");

    // At age 44 the young is still Ready. At age 45 it has gone 15 days past readiness and turns
    // Overdue.
    Clock::setToday(Today.addDays(5 + 14));
    tab.load();
    EXPECT_EQ(groupOf(tab, key), "Bereit");
    Clock::setToday(Today.addDays(5 + 15));
    tab.load();
    EXPECT_EQ(groupOf(tab, key), "Überfällig");
    EXPECT_EQ(text(tab, key, RW::WhenColumn), "ab.fähig seit 15 Tagen");
}

TEST_F(ResWidgetTest, AppointmentsGroupRowsAndSortThemByDate)
{
    const QString later = reservedYoung(1, "Later", 40, 1);
    const QString past = reservedYoung(2, "Past", 40, -3);
    const QString young = reservedYoung(3, "Young", 10, 1);
    RW tab;
    tab.load();
    EXPECT_EQ(groupOf(tab, later), "Termin");
    EXPECT_TRUE(text(tab, later, RW::WhenColumn).endsWith(", morgen"));
    EXPECT_EQ(groupOf(tab, past), "Termin");
    EXPECT_TRUE(text(tab, past, RW::WhenColumn).endsWith(", vor 3 Tagen"));
    // Only the past appointment gets a decoration icon in the when column.
    EXPECT_FALSE(tab.indexOf(past, RW::WhenColumn).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(tab.indexOf(later, RW::WhenColumn).data(Qt::DecorationRole).isNull());
    // Within the appointment group, rows sort by date, so the past appointment comes before
    // tomorrow's.
    EXPECT_EQ(tab.indexOf(past).row(), 0);
    EXPECT_EQ(tab.indexOf(later).row(), 1);
    EXPECT_EQ(groupOf(tab, young), "Zu Jung");
    // Every group stays, in its fixed order, even when empty.
    QStringList groups;
    // Top-level rows are the groups; all four are present even though one is empty.
    for (int row = 0; row < tab.model()->rowCount(); ++row)
        groups.append(tab.model()->item(row)->text());
    EXPECT_EQ(groups, QStringList({"Termin", "Überfällig", "Bereit", "Zu Jung"}));
}

TEST_F(ResWidgetTest, RowsShowPaymentStockAnimalAndRequest)
{
    const QString young = reservedYoung(1, "Flocke", 40);
    store().sales().setReservierungArt(young, "1111");
    const QString stock = addStockOnOffer("Stamm", "männlich");
    reserve(stock, 25.5, m_meier);
    const QString request = addRequestFor(young);
    RW tab;
    tab.load();
    // Icons have no equality operator, so their cache keys are compared with the symbol's.
    EXPECT_EQ(tab.indexOf(young, RW::PaymentColumn).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              SalesPictures::symbol(SalesPictures::Paid).cacheKey());
    EXPECT_EQ(tab.indexOf(stock, RW::PaymentColumn).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
              SalesPictures::symbol(SalesPictures::Deposit).cacheKey());
    // The stock animal has no readiness days, so its days column stays empty.
    EXPECT_EQ(text(tab, stock, RW::DaysColumn), "");
    EXPECT_EQ(text(tab, young, RW::BuyerColumn), "Meier");
    // The buyer column shows the name, with the buyer's key under ValueRole and the linked
    // request's key under RequestRole.
    EXPECT_EQ(text(tab, young, RW::BuyerColumn, RW::ValueRole).simplified(), m_meier);
    EXPECT_EQ(text(tab, young, RW::BuyerColumn, RW::RequestRole), request);

    QSignalSpy requests(&tab, &RW::openAnf);
    ASSERT_TRUE(openMenuOn(tab, young));
    // The go-to-request action is enabled only for a row that has a linked request, as the stock
    // row below shows.
    EXPECT_TRUE(tab.action(RW::GoAnfAction)->isEnabled());
    tab.goAnf();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().first().toString(), request);
    ASSERT_TRUE(openMenuOn(tab, stock));
    EXPECT_FALSE(tab.action(RW::GoAnfAction)->isEnabled());
    EXPECT_TRUE(tab.action(RW::GoToAbAction)->isEnabled());
}

TEST_F(ResWidgetTest, RemovingAReservationAsksAndKeepsTheRequestLinked)
{
    const QString key = reservedYoung(1, "Flocke", 40);
    const QString request = addRequestFor(key);
    RW tab;
    tab.load();
    tab.show();
    ASSERT_TRUE(openMenuOn(tab, key));

    // Answering 1 declines the prompt, so the reservation and its row stay.
    m_answers = {1};
    tab.doRemove();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Entfernen?");
    EXPECT_EQ(m_shown[0].text, "Soll die Reservierung wirklich gelöscht werden?");
    EXPECT_TRUE(tab.indexOf(key).isValid());
    EXPECT_TRUE(store().sales().getReservierung(key).reserved);

    m_answers = {0};
    tab.doRemove();
    // The removal reaches the tree only after the store's report has been processed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(tab.indexOf(key).isValid());
    EXPECT_FALSE(store().sales().getReservierung(key).reserved);
    // The request's status still holds the animal's key after the reservation is gone.
    EXPECT_EQ(store().sales().getNachfrage(request).status.simplified(), key);
}

// What another tab changed reaches the rows once the store reports it; a row
// nobody changed stays.
TEST_F(ResWidgetTest, ChangesOfOtherTabsReachTheRowsThroughTheStore)
{
    const QString gone = reservedYoung(1, "Gone", 40);
    const QString moved = reservedYoung(2, "Moved", 40);
    const QString kept = reservedYoung(3, "Kept", 40);
    AuftragsDlg book(nullptr);
    book.show();
    book.tabWidget()->setCurrentIndex(AuftragsPages::Reservierungen);
    auto *tab = qobject_cast<RW *>(book.tab(AuftragsPages::Reservierungen));
    ASSERT_TRUE(tab);
    // Showing the reservations page loads the tab, so its rows exist before the store is changed.
    ASSERT_TRUE(tab->isLoaded());
    ASSERT_EQ(groupOf(*tab, moved), "Bereit");

    store().sales().delReservierung(gone);
    RESERVIERUNG_ reservation = store().sales().getReservierung(moved);
    reservation.appointmentText = Today.addDays(1).toString("dd.MM.yyyy");
    store().sales().modReservierung(reservation);
    // Writes made straight to the store do not reach the tree until events run.
    EXPECT_TRUE(tab->indexOf(gone).isValid()) << "read before the store reported its writes";

    QCoreApplication::processEvents();
    EXPECT_FALSE(tab->indexOf(gone).isValid());
    EXPECT_EQ(groupOf(*tab, moved), "Termin");
    EXPECT_EQ(groupOf(*tab, kept), "Bereit");
}

// The printed list drops empty groups, unlike the tree, and escapes stored names. The %2 in a name
// must survive literally instead of being substituted.
TEST_F(ResWidgetTest, TheListLeavesOutEmptyGroupsAndEscapesStoredValues)
{
    reservedYoung(1, "<b>%2", 40);
    reservedYoung(2, "Second", 41);
    reservedYoung(3, "Small", 10);
    RW tab;
    tab.load();
    const QString html = tab.listHtml();
    EXPECT_TRUE(html.contains("&lt;b&gt;%2")) << html.toStdString();
    EXPECT_FALSE(html.contains(">Termin</b>"));
    EXPECT_FALSE(html.contains(">Überfällig</b>"));
    const qsizetype ready = html.indexOf(">Bereit</b>");
    const qsizetype young = html.indexOf(">Zu Jung</b>");
    ASSERT_GT(ready, 0);
    ASSERT_GT(young, ready);
    // Each group starts again with a white line.
    EXPECT_TRUE(html.mid(ready).contains("<tr><td bgcolor=white>ab.fähig seit"));
    EXPECT_TRUE(html.mid(young).startsWith(">Zu Jung</b></font></td><td colspan=5><hr></td></tr><tr><td bgcolor=white>"));
}

TEST_F(ResWidgetTest, HandingOverARequestsAnimalOffersToDeleteTheRequest)
{
    const QString key = reservedYoung(1, "Flocke", 40);
    const QString request = addRequestFor(key);
    RW tab;
    tab.load();
    tab.show();
    ASSERT_TRUE(openMenuOn(tab, key));
    // The timer fires once giveAway's modal dialog is running its event loop, fills in the
    // hand-over date and confirms.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<AbtierAbDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<DateEdit *>("handOverDate")->setDateText("31.03.2025");
        dialog->ok_pressed();
    });
    // Every prompt is answered with 0, including the one titled "Anfrage" that offers to delete
    // the linked request.
    m_answers = {0, 0, 0};
    tab.giveAway();
    // Two event rounds let the store's report arrive and the tab reload.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tab.indexOf(key).isValid());
    EXPECT_TRUE(shownTitles().contains("Anfrage"));
    EXPECT_TRUE(store().sales().getNachfrageIdByStatus(key).isEmpty()) << request.toStdString();
    EXPECT_FALSE(store().sales().getReservierung(key).reserved);
}

// The tab's own actions only write; the tree shows them once its follower has
// read the store, once per action. A row given an appointment moves to its
// group and stays current; a removed row's neighbour becomes current.
TEST_F(ResWidgetTest, TheTabsOwnActionsReachTheTreeThroughTheStore)
{
    const QString anna = reservedYoung(1, "Anna", 40);
    const QString bob = reservedYoung(2, "Bob", 40);
    const QString cleo = reservedYoung(3, "Cleo", 40);
    RW tab;
    tab.load();
    tab.show();
    const auto current = [&tab] {
        // The current row's key is read from KeyColumn and trimmed, to compare with the keys
        // reservedYoung returned.
        return tab.view()->currentIndex().siblingAtColumn(RW::KeyColumn).data().toString().trimmed();
    };

    ASSERT_TRUE(openMenuOn(tab, bob));
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<BezahlDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        // The appointment is typed three days ahead, which moves the row to the appointment group
        // once the store has been read.
        typeDate(*dialog->findChild<DateEdit *>("appointment"), Today.addDays(3).toString("dd.MM.yyyy"));
        dialog->ok_pressed();
    });
    tab.doMod();
    // Right after the action the row is still in its old group, because only the store's report
    // moves it.
    EXPECT_EQ(groupOf(tab, bob), "Bereit") << "the action itself moves no row";
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // One store read per action, so the second action below makes the count 2.
    EXPECT_EQ(storeReads(tab), 1);
    EXPECT_EQ(groupOf(tab, bob), "Termin");
    EXPECT_EQ(current(), bob);

    ASSERT_TRUE(openMenuOn(tab, anna));
    m_answers = {0};
    tab.doRemove();
    QCoreApplication::processEvents();
    EXPECT_EQ(storeReads(tab), 2);
    EXPECT_FALSE(tab.indexOf(anna).isValid());
    // The removed row's next sibling in its group becomes current.
    EXPECT_EQ(current(), cleo) << "the row below in the group";
}
