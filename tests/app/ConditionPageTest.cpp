/*
 * Checks through a full main window that the condition page sits at the stack's Condition index
 * and that its weight list follows whichever animal is opened. It also checks that the vets menu
 * action opens the modal vets directory. The fixture adds two females and a single weighing for
 * Bella only, so the expected row counts are one for Bella and zero for Kira.
 */
#include "AppFixture.h"
#include "ArztWidget.h"
#include "ConditionWidget.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "StoreHusbandry.h"
#include "WAAGE_.h"
#include "WaageWidget.h"

#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <QTimer>

namespace {

class ConditionPageTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich");
        kira = herd.addStammtier("Kira", "weiblich");
        WAAGE_ weighing;
        // The weighing is keyed by Bella's trimmed id, and the first test expects exactly this one
        // row when she is opened.
        weighing.tid = bella.trimmed();
        weighing.dateText = "05.03.2008";
        weighing.gramm = "500";
        ObjectDataStore::instance().husbandry().addWaage(weighing);
    }

    DataFolderBuilder herd;
    QString bella, kira;
};

} // namespace

TEST_F(ConditionPageTest, TheConditionPageFollowsTheCurrentAnimal)
{
    MausMain window(1024, 768);
    ASSERT_NE(window.conditionPage(), nullptr);
    ASSERT_EQ(window.pageStack()->widget(MausMain::Condition), window.conditionPage());
    window.setViewsEnabled(true);
    window.openKunden(bella);
    window.showView(MausMain::Condition);
    EXPECT_EQ(window.conditionPage()->weights()->model()->rowCount(), 1);
    // Opening another animal while the page is shown must reload its weights; Kira has no
    // weighing, so zero rows.
    window.openKunden(kira);
    EXPECT_EQ(window.conditionPage()->weights()->model()->rowCount(), 0);
}

TEST_F(ConditionPageTest, TheMenuOpensTheVetsDirectory)
{
    MausMain window(1024, 768);
    ASSERT_TRUE(window.action(MainAction::Aerzte)->isEnabled());
    bool opened = false;
    // The directory runs modally, so trigger() does not return while it is open. This zero-delay
    // timer fires inside the directory's event loop, records that it opened and rejects it so the
    // test can continue.
    QTimer::singleShot(0, [&] {
        auto *directory = qobject_cast<ArztWidget *>(QApplication::activeModalWidget());
        opened = directory != nullptr;
        if (directory)
            directory->reject();
    });
    window.action(MainAction::Aerzte)->trigger();
    EXPECT_TRUE(opened);
}
