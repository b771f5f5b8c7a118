/*
 * Tests that the main window's wizard action is enabled, bound to F3 and on the toolbar. Finishing
 * the RWizard along the own-young path must turn the young Kiki into a stock animal. She must
 * become current on the base-data page, be listed last and be linked back from her litter entry.
 * The fixture builds a pair, their litter and Kiki with a colour record before each test. Because
 * trigger() blocks in the wizard's modal loop, driveWizard is always armed first. It polls with
 * timers until the wizard is the active modal widget and then cancels it or steps through its
 * pages.
 */
#include "AppFixture.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "RWizard.h"
#include "STAMMTIER_.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace {

class WizardWiringTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        const QString bella = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz");
        const QString bruno = herd.addStammtier("Bruno", "männlich", "Rosette", "rot");
        young = herd.addJungtier(herd.addWurf(bella, bruno, "01.03.2026"), "1", "Kiki", "weiblich");
        COLOR_ colour;
        colour.rasse = "Rosette";
        colour.farbe = "rot";
        ObjectDataStore::instance().litters().addJungtierColor(young, colour);
    }

    // Acts on the wizard once the main window has opened it; the window may
    // run events of its own before the wizard's loop starts.
    static void whenWizardShown(const std::function<void(RWizard *)> &act, int tries = 300)
    {
        // Each attempt waits 10 ms and reschedules itself with one try fewer, so the default 300
        // tries give roughly three seconds before a failure is recorded.
        QTimer::singleShot(10, [act, tries] {
            if (auto *wizard = qobject_cast<RWizard *>(QApplication::activeModalWidget()))
                act(wizard);
            else if (tries > 0)
                whenWizardShown(act, tries - 1);
            else
                ADD_FAILURE() << "the wizard never opened";
        });
    }

    // Runs the wizard the main window is about to open along the own-young
    // path and finishes it, or cancels it on its first page.
    static void driveWizard(bool finish)
    {
        whenWizardShown([finish](RWizard *wizard) {
            if (!finish) {
                wizard->reject();
                return;
            }
            // The first next() leaves the opening page; the ownYoung box checked on the page that
            // follows chooses the own-young path.
            wizard->next();
            wizard->currentPage()->findChild<QCheckBox *>("ownYoung")->setChecked(true);
            while (wizard->currentId() != RWizard::Conclusion) {
                if (wizard->currentId() == RWizard::MV) {
                    auto *list = wizard->currentPage()->findChild<QAbstractItemView *>("youngList");
                    // On the MV page the first entry of the young list is selected, since the
                    // fixture created only Kiki.
                    list->setCurrentIndex(list->model()->index(0, 0));
                }
                // A disabled Next button ends the walk early; the Finish click below then leaves
                // the wizard open, and the check after it reports the page that was reached.
                if (!wizard->button(QWizard::NextButton)->isEnabled())
                    break;
                wizard->next();
            }
            wizard->button(QWizard::FinishButton)->click();
            // Rejecting a wizard that is still open lets trigger() return, so the test goes on
            // instead of hanging.
            if (wizard->isVisible()) {
                ADD_FAILURE() << "the wizard stopped on page " << wizard->currentId();
                wizard->reject();
            }
        });
    }

    DataFolderBuilder herd;
    QString young;
};

} // namespace

TEST_F(WizardWiringTest, TheWizardsNewAnimalBecomesCurrentOnTheBaseDataPage)
{
    MausMain window(1024, 768);
    installCountingPages(window);
    QAction *action = window.action(MainAction::EingabeWizard);
    ASSERT_TRUE(action->isEnabled());
    EXPECT_EQ(action->shortcut(), QKeySequence("F3"));
    EXPECT_TRUE(window.toolBar()->actions().contains(action));

    // Armed before the trigger, because trigger() returns only once the wizard's modal loop has
    // ended.
    driveWizard(false);
    action->trigger();
    // A cancelled wizard must leave no current stock animal.
    EXPECT_TRUE(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed().isEmpty()) << "cancelled";

    const QStringList before = listedIds(window);
    driveWizard(true);
    action->trigger();
    const QString kiki = ObjectDataStore::instance().stockNames().getStammIdByName("Kiki").trimmed();
    ASSERT_FALSE(kiki.isEmpty());
    EXPECT_EQ(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(), kiki);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData);
    // The new animal is appended after the ids listed before it, not sorted in among them.
    EXPECT_EQ(listedIds(window), QStringList(before) << kiki);
    // The litter's young entry now refers to the new stock id through sid.
    EXPECT_EQ(ObjectDataStore::instance().litters().getJungtier(young).sid.trimmed(), kiki);
}
