#include "ProgressAction.h"

#include "StepProgress.h"
#include "WorkPulse.h"

#include <QProgressDialog>

#include <gtest/gtest.h>

#include <thread>

namespace {

const StepProgress::Texts Texts{"Einen Augenblick...", "Datenblatt wird erstellt...", "Abbrechen"};

// The test's clock: the milliseconds since the click.
class ProgressActionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgressAction::setClock([this] { return now; });
    }
    void TearDown() override
    {
        ProgressAction::setClock({});
        StepProgress::setHook({});
    }

    // The work fills a few rows.
    static void work()
    {
        for (unsigned row = 0; row < 4 * WorkPulse::Every; ++row)
            WorkPulse::beat();
    }

    qint64 now = 0;
};

// The window shows half a second after the click, while the work beats
// (the sheet's building), and not before.
TEST_F(ProgressActionTest, TheWindowShowsHalfASecondAfterTheClickWhileTheWorkBeats)
{
    const ProgressAction action(Texts);
    work();
    now = ProgressAction::ShowAfter - 1;
    work();
    EXPECT_FALSE(action.dialog().isVisible());
    now = ProgressAction::ShowAfter;
    work();
    EXPECT_TRUE(action.dialog().isVisible());
    EXPECT_EQ(action.dialog().labelText(), "Datenblatt wird erstellt...");
}

// Work read aside on another thread (a long sheet's tables) beats to nobody:
// the window is the GUI thread's alone.
TEST_F(ProgressActionTest, WorkOnAnotherThreadLeavesTheWindowAlone)
{
    const ProgressAction action(Texts);
    now = ProgressAction::ShowAfter;
    std::thread([] { work(); }).join();
    EXPECT_FALSE(action.dialog().isVisible());
    work();
    EXPECT_TRUE(action.dialog().isVisible());
}

// A part with steps made after the half second takes the action's window and
// shows it at its first step; ended, the window closes and a later part has a
// window of its own.
TEST_F(ProgressActionTest, APartMadeLateShowsTheActionsWindowAtItsFirstStep)
{
    const ProgressAction action(Texts);
    now = 700;
    {
        StepProgress layout(Texts, 10, 500);
        layout.setStep(1);
        EXPECT_TRUE(action.dialog().isVisible());
        EXPECT_EQ(action.dialog().maximum(), 10);
    }
    ProgressAction::endCurrent();
    EXPECT_FALSE(action.dialog().isVisible());
    EXPECT_EQ(ProgressAction::current(), nullptr);
    StepProgress printing(Texts, 3, 500);
    printing.setStep(1);
    EXPECT_EQ(action.dialog().maximum(), 10) << "the printing's window is its own";
}

// A cancel in one part holds for the parts after it: they stop at once
// without asking again.
TEST_F(ProgressActionTest, ACancelHoldsForThePartsAfterIt)
{
    const ProgressAction action(Texts);
    int asked = 0;
    StepProgress::setHook([&asked](int) { return ++asked == 1; });
    {
        StepProgress building(Texts, 3, 1000);
        building.setStep(1);
        EXPECT_TRUE(building.wasCanceled());
    }
    StepProgress layout(Texts, 10, 500);
    EXPECT_TRUE(layout.wasCanceled());
    layout.setStep(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(action.wasCanceled());
}

} // namespace
