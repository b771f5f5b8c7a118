#include "ProgressAction.h"

#include "StepProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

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

    // The next step of a part, a look at the window later.
    void step(StepProgress &part, int step)
    {
        now += ProgressAction::TellEvery;
        part.setStep(step);
    }

    qint64 now = 0;
};

// The window shows half a second after the click, while the work goes on
// (a sheet's rows), and not before.
TEST_F(ProgressActionTest, TheWindowShowsHalfASecondAfterTheClickWhileTheWorkGoesOn)
{
    const ProgressAction action(Texts);
    StepProgress building(Texts, 3, 1000);
    building.pulse();
    now = ProgressAction::ShowAfter - 1;
    building.pulse();
    EXPECT_FALSE(action.dialog().isVisible());
    now = ProgressAction::ShowAfter;
    building.pulse();
    EXPECT_TRUE(action.dialog().isVisible());
    EXPECT_EQ(action.dialog().labelText(), "Datenblatt wird erstellt...");
}

// The sheet's building, the reading of its tables and the layout each move
// the one bar over their share of what is left; it never moves back and
// stands full at the layout's last step.
TEST_F(ProgressActionTest, TheBarOnlyMovesForwardOverEveryPartOfTheWork)
{
    const ProgressAction action(Texts);
    now = ProgressAction::ShowAfter;
    std::vector<int> shown;
    const auto run = [&](StepProgress &part, int steps) {
        for (int s = 1; s <= steps; ++s) {
            step(part, s);
            shown.push_back(action.dialog().value());
        }
    };
    {
        StepProgress building(Texts, 3, 1000);
        run(building, 3);
    }
    {
        StepProgress reading(Texts, 100, 500);
        run(reading, 100);
    }
    {
        StepProgress layout(Texts, 10, 500, StepProgress::Rest);
        run(layout, 10);
    }
    ASSERT_EQ(shown.size(), 113u);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_GE(shown[i], shown[i - 1]) << "at look " << i;
    EXPECT_GT(shown[3], shown[2]) << "the reading moves on from where the building stopped";
    EXPECT_EQ(shown.back(), ProgressAction::Scale);
}

// A cancel closes the window at once; the work after it, however long it
// runs on, never shows it again, and every later part knows of the cancel.
TEST_F(ProgressActionTest, ACancelClosesTheWindowAtOnceAndForGood)
{
    ProgressAction action(Texts);
    StepProgress building(Texts, 3, 1000);
    now = ProgressAction::ShowAfter;
    building.pulse();
    ASSERT_TRUE(action.dialog().isVisible());
    auto *cancel = action.dialog().findChild<QAbstractButton *>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(action.dialog().isVisible());
    EXPECT_TRUE(action.wasCanceled());
    for (int s = 1; s <= 3; ++s) {
        step(building, s);
        building.pulse();
        EXPECT_FALSE(action.dialog().isVisible()) << "after step " << s;
    }
    StepProgress layout(Texts, 10, 500, StepProgress::Rest);
    EXPECT_TRUE(layout.wasCanceled());
    step(layout, 1);
    now += 10 * ProgressAction::ShowAfter;
    layout.pulse();
    EXPECT_FALSE(action.dialog().isVisible());
}

// A cancel told by a part (the test's hook) closes the window too, and
// holds for the parts after it: they stop at once without asking again.
TEST_F(ProgressActionTest, ACancelHoldsForThePartsAfterIt)
{
    const ProgressAction action(Texts);
    now = ProgressAction::ShowAfter;
    int asked = 0;
    StepProgress::setHook([&asked](int) { return ++asked == 2; });
    {
        StepProgress building(Texts, 3, 1000);
        step(building, 1);
        EXPECT_TRUE(action.dialog().isVisible());
        step(building, 2);
        EXPECT_TRUE(building.wasCanceled());
        EXPECT_FALSE(action.dialog().isVisible());
    }
    StepProgress layout(Texts, 10, 500);
    EXPECT_TRUE(layout.wasCanceled());
    step(layout, 1);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(action.wasCanceled());
    EXPECT_FALSE(action.dialog().isVisible());
}

// A part made after the half second takes the action's window with its own
// texts and shows it at its first step; once the action finished (its
// preview opens), a later part has a window of its own.
TEST_F(ProgressActionTest, APartTakesTheActionsWindowWithItsTextsUntilTheActionFinishes)
{
    ProgressAction action(Texts);
    now = 700;
    {
        StepProgress layout({"Drucken", "Seiten werden gelegt...", "Halt"}, 10, 500);
        step(layout, 1);
        EXPECT_TRUE(action.dialog().isVisible());
        EXPECT_EQ(action.dialog().windowTitle(), "Drucken");
        EXPECT_EQ(action.dialog().labelText(), "Seiten werden gelegt...");
        EXPECT_EQ(action.dialog().findChild<QAbstractButton *>()->text(), "Halt");
    }
    action.finish();
    EXPECT_FALSE(action.dialog().isVisible());
    EXPECT_EQ(ProgressAction::current(), nullptr);
    StepProgress printing(Texts, 3, 500);
    step(printing, 1);
    printing.pulse();
    EXPECT_FALSE(action.dialog().isVisible()) << "the printing's window is its own";
}

// A window of its own that the user cancelled stays closed while the work
// tells it its last steps.
TEST_F(ProgressActionTest, AWindowOfItsOwnStaysClosedAfterACancel)
{
    StepProgress printing(Texts, 3, 0);
    printing.setStep(1);
    QProgressDialog *dialog = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        dialog = dialog ? dialog : qobject_cast<QProgressDialog *>(window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    dialog->cancel();
    printing.setStep(2);
    printing.setStep(3);
    EXPECT_TRUE(printing.wasCanceled());
    EXPECT_FALSE(dialog->isVisible());
}

} // namespace
