#include "AppFixture.h"
#include "ControlUnit.h"
#include "MasterTool.h"
#include "ObjectDataStore.h"
#include "COLORDATA_.h"
#include "ELTERN_.h"
#include "JUNGTIER_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"

#include <QDockWidget>
#include <QStackedWidget>

namespace {

class MausMainAnimalsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz");
        bruno = herd.addStammtier("Bruno", "männlich", "Rosette", "rot");
        litter = herd.addWurf(bella, bruno, "01.03.2026");
        young = herd.addJungtier(litter, "1", "Kiki", "weiblich");
    }

    static QString currentId() { return ObjectDataStore::instance().getCurrentStammtier().id.trimmed(); }

    // The list as a recorder of what the main window asks of it.
    AnimalListHooks recordingList()
    {
        return {[this] { return listName; }, [this](const QString &key) { selected.append(key.trimmed()); },
                [this](const QString &key, uint mode) { adapted.append(key.trimmed() + "/" + QString::number(mode)); },
                {}};
    }

    DataFolderBuilder herd;
    QString bella, bruno, litter, young;
    QString listName;
    QStringList selected, adapted;
};

} // namespace

TEST_F(MausMainAnimalsTest, YoungTakenIntoStockIsLinkedToItsParentsColourAndExtras)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString kiki = herd.addStammtier("Kiki", "weiblich", "Sheltie", "creme");
    STAMMEXTRA_ extra;
    extra.id = kiki;
    extra.skin = "hr";
    store.addStammExtra(extra);

    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    int originReloads = 0;
    window.setBaseDataReloads({[&](const QString &) { ++originReloads; }, {}});
    window.setAnimalListHooks(recordingList());
    window.takeYoungIntoStock(young, kiki, true);

    const JUNGTIER_ linked = store.getJungtier(young);
    EXPECT_EQ(linked.sid.trimmed(), kiki.trimmed());
    EXPECT_EQ(linked.name, "Kiki");
    const ELTERN_ parents = store.getEltern(kiki);
    EXPECT_EQ(parents.mother.trimmed(), bella.trimmed());
    EXPECT_EQ(parents.father.trimmed(), bruno.trimmed());
    const COLORDATA_ colour = store.getJungtierColorPlain(young);
    EXPECT_TRUE(colour.rasse.contains("Sheltie")) << colour.rasse.toStdString();
    EXPECT_EQ(store.getStammExtra(young).skin, "hr") << "extras under the young's key";

    EXPECT_EQ(originReloads, 1);
    EXPECT_TRUE(window.viewsEnabled());
    EXPECT_EQ(currentId(), kiki.trimmed());
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData);
    EXPECT_EQ(pages[MausMain::BaseData]->loads.size(), 1);
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Kiki**");
    EXPECT_EQ(selected, QStringList{kiki.trimmed()});
    EXPECT_EQ(adapted, QStringList{kiki.trimmed() + "/0"});
}

TEST_F(MausMainAnimalsTest, OpeningTheSameAnimalTwiceDoesNotReloadIt)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.openKunden(bella);
    window.openKunden(bella + " ");
    EXPECT_EQ(pages[MausMain::BaseData]->loads, QStringList{bella});
    EXPECT_EQ(pages[MausMain::BaseData]->clears, 1);
}

TEST_F(MausMainAnimalsTest, ListRowIsSelectedOnlyWhenTheListShowsAnotherName)
{
    MausMain window(1024, 768);
    installCountingPages(window);
    window.setAnimalListHooks(recordingList());
    listName = "Bruno";
    window.reloadKundenByMDW(bella, 0);
    EXPECT_EQ(selected, QStringList{bella.trimmed()});
    window.reloadKundenByMDW(bruno, 0);
    EXPECT_EQ(selected, QStringList{bella.trimmed()}) << "the list already shows Bruno";
}

TEST_F(MausMainAnimalsTest, PartnerAndLitterOpenOnTheLitterPageUnlessEditsAreKept)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setViewsEnabled(true);
    bool keep = false;
    window.setBaseDataChecks({{}, {}, [&] { return keep; }});
    window.openKunden(bella);

    keep = true;
    window.openExLoverAndWurf(bruno, litter);
    EXPECT_EQ(currentId(), bella.trimmed()) << "kept edits: nothing changes";
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData);

    keep = false;
    window.openExLoverAndWurf(bruno, litter);
    EXPECT_EQ(currentId(), bruno.trimmed());
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);
    EXPECT_EQ(pages[MausMain::Litters]->loads, QStringList{bruno.trimmed()});
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bruno**");
}

TEST_F(MausMainAnimalsTest, SettlingAfterTheBaseDataPageStoredAnAnimal)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setAnimalListHooks(recordingList());

    window.reloadKundenByMDW(bella, 1);
    EXPECT_TRUE(currentId().isEmpty()) << "mode 1 is the list's business";
    EXPECT_EQ(pages[0]->clears, 0);

    window.reloadKundenByMDW(bella, 0);
    EXPECT_EQ(currentId(), bella.trimmed());
    EXPECT_TRUE(window.viewsEnabled());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bella**");

    window.reloadKundenByMDW("4711", 0);
    EXPECT_FALSE(window.viewsEnabled()) << "an ID the store does not know leaves the pages disabled";

    window.reloadKundenByMDW(QString(), 0);
    EXPECT_FALSE(window.pageStack()->widget(MausMain::BaseData)->isEnabled());
    EXPECT_TRUE(window.masterTool()->isEnabledTo(&window));

    window.reloadKundenByMDW(bruno, 0);
    EXPECT_EQ(currentId(), bruno.trimmed());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bruno**");

    QStringList reloaded;
    window.setBaseDataReloads({{}, [&](const QString &key) { reloaded.append(key); }});
    window.reloadTierByLit(QString());
    window.reloadTierByLit(bruno);
    EXPECT_EQ(reloaded, QStringList{bruno});
    EXPECT_EQ(currentId(), bruno.trimmed());
}

TEST_F(MausMainAnimalsTest, HideListTogglesTheDock)
{
    MausMain window(1024, 768);
    window.show();
    ASSERT_TRUE(window.animalListDock()->isVisible());
    window.hideList();
    EXPECT_FALSE(window.animalListDock()->isVisible());
    window.hideList();
    EXPECT_TRUE(window.animalListDock()->isVisible());
}
