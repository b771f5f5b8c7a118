/*
 * Exercises the main window's report and data-sheet actions against folders built with
 * DataFolderBuilder. Each test arms a whenShown callback for the expected dialog before triggering
 * the action, because the dialogs block inside trigger(). The callback records the dialog and
 * closes it. StepProgress::setHook and ProgressAction::setClock let the tests cancel a long layout
 * or replace real time with a counter. Most tests finish by expecting the fixture's shown list to
 * be empty.
 */
#include "AppFixture.h"
#include "BulkWrite.h"
#include "CoverWidget.h"
#include "DeckblattWidget.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "PreviewDialog.h"
#include "ProgressAction.h"
#include "ProgressShows.h"
#include "StaKaWidget.h"
#include "StepProgress.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WhenShown.h"

#include <QAction>
#include <QSet>

namespace {

class MausMainReportsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
    }

    DataFolderBuilder herd;
};

TEST_F(MausMainReportsTest, TheToolBarAndTheMenuOpenTheOneManager)
{
    MausMain window(1024, 768);
    window.action(MainAction::DatenblattManager)->trigger();
    OverOPW &manager = OverOPW::instance();
    EXPECT_TRUE(manager.isVisible());
    // The manager is closed here, so the second visibility check only passes if the menu action
    // reopens it.
    manager.closeWidget();
    window.action(MainAction::BlattVerwaltung)->trigger();
    EXPECT_TRUE(manager.isVisible());
    // Both actions must lead to the same instance.
    EXPECT_EQ(&OverOPW::instance(), &manager);
}

TEST_F(MausMainReportsTest, TheYoungStillToHandOverOpenInThePreview)
{
    const QString litter = herd.addWurf(herd.addStammtier("Bella", "weiblich"), herd.addStammtier("Bruno", "männlich"),
                                        "01.03.2008");
    JUNGTIER_ young;
    young.wid = litter;
    young.tid = litter + "j1";
    young.name = "Krümel";
    young.birthText = "01.03.2008";
    // A single young animal in the litter is enough for the action to be enabled and to have
    // something to preview.
    ObjectDataStore::instance().litters().addJungtier(young);
    MausMain window(1024, 768);

    QString title;
    whenShown<PreviewDialog>([&](PreviewDialog *preview) {
        title = preview->windowTitle();
        preview->reject();
    });
    ASSERT_TRUE(window.action(MainAction::NichtAbgegebene)->isEnabled());
    window.action(MainAction::NichtAbgegebene)->trigger();
    EXPECT_EQ(title, "Druckvorschau...");
    EXPECT_TRUE(shown.isEmpty());
}

// A litter of 1,200 young still to hand over: a long list.
void addManyYoung(DataFolderBuilder &herd)
{
    const QString litter = herd.addWurf(herd.addStammtier("Bella", "weiblich"), herd.addStammtier("Bruno", "männlich"),
                                        "01.03.2008");
    // The 1,200 additions run under one BulkWrite, and finish() must report success before any
    // test relies on the data.
    BulkWrite bulk(ObjectDataStore::instance());
    for (int n = 1; n <= 1200; ++n) {
        JUNGTIER_ young;
        young.wid = litter;
        young.tid = litter + "j" + QString::number(n);
        young.name = QStringLiteral("Jungtier %1").arg(n);
        young.birthText = "01.03.2008";
        ObjectDataStore::instance().litters().addJungtier(young);
    }
    ASSERT_TRUE(bulk.finish());
}

// A long list of the data-sheet menu is laid out for its preview under the
// progress window; cancelled there, no preview opens.
TEST_F(MausMainReportsTest, ALongListOfTheMenuShowsItsProgressAndACancelOpensNoPreview)
{
    addManyYoung(herd);
    MausMain window(1024, 768);
    QSet<PreviewDialog *> previews;
    const auto countPreview = [&](PreviewDialog *preview) {
        previews.insert(preview);
        preview->reject();
    };
    int steps = 0;
    // The hook returns true only on its first call. The test then expects exactly one step and no
    // preview, so a true result stops the layout.
    StepProgress::setHook([&](int) { return ++steps == 1; });
    whenShown<PreviewDialog>(countPreview);
    window.action(MainAction::NichtAbgegebene)->trigger();
    EXPECT_EQ(steps, 1) << "no step after the cancel";
    EXPECT_TRUE(previews.isEmpty());

    steps = 0;
    // steps is at least 1 after the increment, so this hook never returns true. The layout runs to
    // the end, takes more than one step and opens one preview.
    StepProgress::setHook([&](int) { return ++steps == 0; });
    whenShown<PreviewDialog>(countPreview);
    window.action(MainAction::NichtAbgegebene)->trigger();
    EXPECT_GT(steps, 1);
    EXPECT_EQ(previews.size(), 1);
    EXPECT_TRUE(shown.isEmpty());
}

// On a machine slow enough, the long list's progress window is on screen at
// the first look half a second after the click, while the list is still being
// built, and the one window goes on through the layout to the preview.
TEST_F(MausMainReportsTest, ALongListsProgressWindowIsOnScreenHalfASecondAfterTheClick)
{
    addManyYoung(herd);
    MausMain window(1024, 768);
    qint64 now = 0;
    // Each clock read adds 50 ms, so time passes only when the code looks at the clock: the first
    // read gives 50, and the tenth gives 500.
    ProgressAction::setClock([&now] { return now += 50; });
    // Collects (dialog, time) pairs for each progress window shown, timed by the same counter.
    const ProgressShows progress(now);
    bool previewed = false;
    whenShown<PreviewDialog>([&](PreviewDialog *preview) {
        previewed = true;
        preview->reject();
    });
    window.action(MainAction::NichtAbgegebene)->trigger();
    // Removes the fake clock before the checks, since its lambda refers to the local now.
    ProgressAction::setClock({});
    EXPECT_TRUE(previewed);
    ASSERT_FALSE(progress.shows.isEmpty());
    // The first show must fall within one 50 ms tick after ProgressAction::ShowAfter.
    EXPECT_GE(progress.shows.first().second, ProgressAction::ShowAfter);
    EXPECT_LE(progress.shows.first().second, ProgressAction::ShowAfter + 50) << "at the first look after 0.5 s";
    // Every recorded show must be the same dialog, not a new window per phase.
    for (const auto &[dialog, at] : progress.shows)
        EXPECT_EQ(dialog, progress.shows.first().first) << "one window for the whole wait";
}

// The current animal's sheets open in the preview; without one nothing opens.
TEST_F(MausMainReportsTest, TheCurrentAnimalsSheetsOpenInThePreview)
{
    const QString bella = herd.addStammtier("Bella", "weiblich");
    MausMain window(1024, 768);
    int previews = 0;
    // answer is called only after an animal is loaded. The trigger without a current animal
    // therefore runs with no handler armed and must open no preview.
    const auto answer = [&previews] {
        whenShown<PreviewDialog>([&previews](PreviewDialog *preview) {
            ++previews;
            preview->reject();
        });
    };
    for (MainAction sheet : {MainAction::StammDatenblatt, MainAction::StammVerpaarungen}) {
        ObjectDataStore::instance().stock().clearCurrentStammtier();
        ASSERT_TRUE(window.action(sheet)->isEnabled());
        window.action(sheet)->trigger();
        EXPECT_EQ(previews, 0);

        ObjectDataStore::instance().stock().loadCurrentStammtier(bella);
        answer();
        window.action(sheet)->trigger();
        EXPECT_EQ(previews, 1);
        // The counter is reset so the next sheet's round starts from zero.
        previews = 0;
    }
    EXPECT_TRUE(shown.isEmpty());
}

// The cover sheet opens for the current stock animal; without one nothing opens.
TEST_F(MausMainReportsTest, TheCoverSheetOpensForTheCurrentAnimal)
{
    const QString bella = herd.addStammtier("Bella", "weiblich");
    MausMain window(1024, 768);
    QAction *cover = window.action(MainAction::Deckblatt);
    ASSERT_TRUE(cover->isEnabled());
    // The action stays enabled with no current animal, but triggering it then must open nothing.
    ObjectDataStore::instance().stock().clearCurrentStammtier();
    int opened = 0;
    whenShown<CoverWidget>([&opened](CoverWidget *dialog) {
        ++opened;
        dialog->closeMe();
    });
    cover->trigger();
    EXPECT_EQ(opened, 0);

    ObjectDataStore::instance().stock().loadCurrentStammtier(bella);
    cover->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MausMainReportsTest, TheStableCardsOpenFromTheMenu)
{
    herd.addStammtier("Bella", "weiblich");
    MausMain window(1024, 768);
    QAction *cards = window.action(MainAction::Stallkarten);
    ASSERT_TRUE(cards->isEnabled());
    int opened = 0;
    whenShown<StaKaWidget>([&opened](StaKaWidget *dialog) {
        ++opened;
        // The folder holds one stock animal, so the dialog is expected to come up with exactly one
        // key selected.
        EXPECT_EQ(dialog->selectedKeys().size(), 1);
        dialog->reject();
    });
    cards->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
