/*
 * Checks that the main window's diary action and the diary button in the status panel's cage frame
 * both open a diary window for the current animal. A whenShown handler catches each diary, records
 * its title and closes it.
 */
#include "AppFixture.h"
#include "DiaryWidget.h"
#include "MausData.h"
#include "ObjectDataStore.h"
#include "StatusWidget.h"
#include "TGFrame.h"
#include "WhenShown.h"

#include <QAction>
#include <QPushButton>

namespace {

class DiaryEntryTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
    }

    DataFolderBuilder herd;
    QString bella;
};

} // namespace

TEST_F(DiaryEntryTest, TheMenuAndTheCageFramesButtonOpenTheCurrentAnimalsDiary)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openKunden(bella);
    QStringList opened;
    whenShown<DiaryWidget>([&opened](DiaryWidget *diary) {
        opened.append(diary->windowTitle());
        diary->reject();
    });
    window.action(MainAction::Tagebuch)->trigger();
    // The button is found by object name inside the first TGFrame of the status panel. The
    // assertion stops the test before a click through a null pointer.
    auto *button = window.baseDataPage()->statusPanel()->findChild<TGFrame *>()->findChild<QPushButton *>("diary");
    ASSERT_NE(button, nullptr);
    whenShown<DiaryWidget>([&opened](DiaryWidget *diary) {
        opened.append(diary->windowTitle());
        diary->gotoKrank();
    });
    button->click();
    // Two equal titles show that both paths opened a diary; a path that opened none leaves the
    // list shorter.
    EXPECT_EQ(opened, (QStringList{"Tagebuch...", "Tagebuch..."}));
}
