/*
 * Checks the main window's pedigree and relationship pages for Kira, whose stored parents are
 * Bella and Bruno: the standard chart, the overview tree and the relatives list. It also checks
 * that a click in each one makes the clicked animal current. Each test opens Kira first, then
 * drives the page through a menu action or the page's own signals.
 */
#include "AppFixture.h"
#include "BloodWidget.h"
#include "ControlUnit.h"
#include "Derivation.h"
#include "Genicus.h"
#include "OverTreeWidget.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

#include <QAction>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

class PedigreePagesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich");
        bruno = herd.addStammtier("Bruno", "männlich");
        kira = herd.addStammtier("Kira", "weiblich");
        // The expectations below, with Bruno and Bella as Kira's chart boxes and two ancestor
        // rows, rest on this parent link.
        storeParents(bella, bruno, kira);
    }

    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    DataFolderBuilder herd;
    QString bella, bruno, kira;
};

} // namespace

TEST_F(PedigreePagesTest, PedigreeMenuShowsTheStandardChartOfTheCurrentAnimal)
{
    MausMain window(1024, 768);
    ASSERT_EQ(window.pageStack()->widget(MausMain::Pedigree), window.pedigreePage());
    ASSERT_EQ(window.pageStack()->widget(MausMain::Relatives), window.relativesPage());
    window.setViewsEnabled(true);
    window.openKunden(kira);

    window.action(MainAction::StammbaumStandard)->trigger();
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Pedigree);
    EXPECT_TRUE(window.pedigreePage()->chartLoaded());
    // grab() renders the chart before its box ids are read.
    window.pedigreePage()->chart()->grab();
    EXPECT_EQ(window.pedigreePage()->chart()->boxIds(), QList<QString>({bruno, bella}));

    // A click on a box opens that animal.
    emit window.pedigreePage()->chart()->openStammtierByOVT(bella);
    EXPECT_EQ(currentId(), bella);
}

TEST_F(PedigreePagesTest, PedigreeMenuBuildsTheOverviewTreeWhoseAncestorsOpen)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openKunden(kira);
    ASSERT_TRUE(window.action(MainAction::StammbaumErstellen)->isEnabled());
    window.action(MainAction::StammbaumErstellen)->trigger();
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Pedigree);
    // Tab 1 of the pedigree page holds the overview tree.
    EXPECT_EQ(window.pedigreePage()->tabs()->currentIndex(), 1);
    EXPECT_TRUE(window.pedigreePage()->treeBuilt());
    EXPECT_EQ(window.pedigreePage()->overviewTree()->ids(), QStringList({kira, bella, bruno}));

    emit window.pedigreePage()->overviewTree()->openClickedAhne(bruno);
    EXPECT_EQ(currentId(), bruno);
    // Opening an ancestor rebuilds the tree with that animal first.
    EXPECT_EQ(window.pedigreePage()->overviewTree()->ids().value(0), bruno);
}

TEST_F(PedigreePagesTest, RelationshipPageListsAndOpensRelatives)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openKunden(kira);
    window.showView(MausMain::Relatives);
    BloodWidget *page = window.relativesPage();
    page->degreeList()->setCurrentRow(BloodWidget::Ancestors);
    page->loadAnimal(kira);
    // Two ancestor rows: Kira's two parents.
    ASSERT_EQ(page->model()->rowCount(), 2);
    emit page->openFromBlood(bruno, QString(), 1);
    EXPECT_EQ(currentId(), bruno);
}
