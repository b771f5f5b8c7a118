/*
 * Drives the main window's trial-pairing action end to end against a data folder holding two stock
 * animals, Bella and Bruno, whose ids the fixture keeps. The pairing dialog is modal, so trigger()
 * does not return until it closes. For that reason whenOpened is armed before the trigger, and its
 * timer callbacks run inside the dialog's event loop to act on the open ProbePairWidget. Each test
 * then reads which stock animal the store holds as current.
 */
#include "AppFixture.h"

#include "ObjectDataStore.h"
#include "ProbePairWidget.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

class MausMainProbeTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
        bruno = herd.addStammtier("Bruno", "männlich").trimmed();
    }

    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    // Runs act on the trial pairing once the main window has opened it.
    static void whenOpened(std::function<void(ProbePairWidget *)> act, int tries = 200)
    {
        // Each attempt is at least 5 ms after the last one. With the default of 200 tries there
        // are up to 201 looks, about a second, before it silently gives up.
        QTimer::singleShot(5, [act, tries] {
            if (auto *pairing = qobject_cast<ProbePairWidget *>(QApplication::activeModalWidget()))
                act(pairing);
            else if (tries > 0)
                whenOpened(act, tries - 1);
        });
    }

    DataFolderBuilder herd;
    QString bella, bruno;
};

} // namespace

TEST_F(MausMainProbeTest, AStockPartnersNameClosesThePairingAndOpensTheAnimal)
{
    MausMain window(1024, 768);
    installCountingPages(window);
    window.setViewsEnabled(true);
    // Clearing the current animal first means any id found afterwards can only come from the
    // pairing.
    ObjectDataStore::instance().stock().clearCurrentStammtier();
    QAction *action = window.action(MainAction::Testverpaarungen);
    ASSERT_TRUE(action->isEnabled());

    bool enabled = false;
    whenOpened([&](ProbePairWidget *pairing) {
        pairing->loadFrau("Bella");
        pairing->loadMann("Bruno");
        // The list's state is read after both partners are loaded and before the link closes the
        // dialog.
        enabled = pairing->viewList()->isEnabled();
        // An "A:" link carrying Bruno's id is expected to close the pairing and make him the
        // current animal.
        pairing->openLink(QUrl("A:" + bruno));
    });
    action->trigger();
    EXPECT_TRUE(enabled);
    EXPECT_EQ(currentId(), bruno);
}

TEST_F(MausMainProbeTest, ACancelledPairingOpensNothing)
{
    MausMain window(1024, 768);
    installCountingPages(window);
    window.setViewsEnabled(true);
    ObjectDataStore::instance().stock().clearCurrentStammtier();
    whenOpened([](ProbePairWidget *pairing) { pairing->reject(); });
    window.action(MainAction::Testverpaarungen)->trigger();
    // Since the current animal was cleared before the trigger, an empty id shows that rejecting
    // loaded nothing.
    EXPECT_TRUE(currentId().isEmpty());
}
