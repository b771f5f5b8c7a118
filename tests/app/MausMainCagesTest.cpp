/*
 * Checks the cage side of the main window. The first part is the start-up reminder, which lists
 * due cages only when an animal occupies them and only while the Melder setting is on. The second
 * is the menu entry that opens the single cage overview. SetUp fixes today's date and adds one
 * female who can occupy a cage.
 */
#include "AppFixture.h"
#include "BECKEN_.h"
#include "BeckenOverviewWindow.h"
#include "Clock.h"
#include "MeldeDlg.h"
#include "ObjectDataStore.h"
#include "StoreCages.h"
#include "StoreStock.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

class MausMainCagesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        Clock::setToday(QDate(2009, 3, 9));
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
    }

    // The cage was cleaned seven days before its next-clean date with a 7-day cycle. That date
    // lies one day before the fixed today, so the cage counts as due.
    QString addDueCage(const QString &bez)
    {
        BECKEN_ cage;
        cage.bez = bez;
        cage.cleanedText = "01.03.2009";
        cage.cycle = "7";
        cage.nextCleanText = "08.03.2009";
        return ObjectDataStore::instance().cages().addBecken(cage).trimmed();
    }

    // The designations the start-up reminder listed; empty when none appeared.
    QStringList startUpReminder()
    {
        QStringList listed;
        // The timer is queued before the window is built, because the constructor shows the
        // reminder modally and blocks inside it. If no MeldeDlg is active when the timer fires,
        // nothing is recorded.
        QTimer::singleShot(0, [&listed] {
            if (auto *reminder = qobject_cast<MeldeDlg *>(QApplication::activeModalWidget())) {
                for (int row = 0; row < reminder->model()->rowCount(); ++row)
                    listed.append(reminder->model()->item(row)->text());
                reminder->reject();
            }
        });
        MausMain window(1024, 768);
        // When no reminder was shown, this runs the queued timer now, so it cannot fire later
        // while some other dialog is open.
        QCoreApplication::processEvents();
        return listed;
    }

    DataFolderBuilder herd;
    QString bella;
};

} // namespace

TEST_F(MausMainCagesTest, StartUpRemindsOfOccupiedDueCagesOnly)
{
    settings().writeString(SettingId::Melder, "1");
    addDueCage("Leer");
    // The cage named Leer is due but holds no animal, so no reminder appears.
    EXPECT_TRUE(startUpReminder().isEmpty()) << "an empty cage that is due gives no reminder";

    const QString cage = addDueCage("Stall");
    // Writing the cage key into one of Bella's fields makes that cage occupied, so the due Stall
    // is listed while Leer still is not.
    ObjectDataStore::instance().stock().setStammField(bella, cage, 14);
    EXPECT_EQ(startUpReminder(), QStringList{"Stall"});

    settings().writeString(SettingId::Melder, "0");
    EXPECT_TRUE(startUpReminder().isEmpty()) << "the setting is off";
}

TEST_F(MausMainCagesTest, TheMenuOpensTheOneCageOverview)
{
    addDueCage("Stall");
    MausMain window(1024, 768);
    QAction *open = window.action(MainAction::KaefigVerwaltung);
    ASSERT_TRUE(open->isEnabled());
    open->trigger();
    // The overview is one shared instance. Triggering the menu shows it holding the one cage, and
    // closeWindow closes it again at the end of the test.
    BeckenOverviewWindow &overview = BeckenOverviewWindow::instance();
    EXPECT_TRUE(overview.isVisible());
    EXPECT_TRUE(overview.wasOpened());
    EXPECT_EQ(overview.model()->rowCount(), 1);
    overview.closeWindow();
}
