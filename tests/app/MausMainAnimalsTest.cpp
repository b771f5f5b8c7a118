/*
 * Drives the main window's animal navigation against a small seeded herd. The tests cover opening
 * an animal, settling after a store, following a partner and litter, creating a new animal or
 * taking a young into stock, the list dock, the title and the window width. SetUp builds two
 * parents, a litter between them and one young, and the tests hand those keys to MausMain.
 * installCountingPages swaps the pages so a test can count loads and clears, and recordingList
 * lets the window's list hooks report a shown name and record selection requests. Each modal
 * dialog is handled by a zero-delay timer queued before the call that opens it, because that call
 * blocks in the dialog's own event loop until it closes.
 */
#include "AnimalCommands.h"
#include "AppFixture.h"
#include "COLOR_.h"
#include "ColourChoice.h"
#include "ControlUnit.h"
#include "MasterTool.h"
#include "MausData.h"
#include "ObjectDataStore.h"
#include "COLORDATA_.h"
#include "ADRESSE_.h"
#include "BECKEN_.h"
#include "HERKUNFT_.h"
#include "ELTERN_.h"
#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ZUCHTGRUPPE_.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QStackedWidget>

namespace {

class MausMainAnimalsTest : public AppTest
{
protected:
    void SetUp() override
    {
        // The base fixture must be up before the herd is seeded, because the herd writes into the
        // store it prepares.
        AppTest::SetUp();
        cleanlyEnded();
        // Each add call returns the new record's key. Tests compare keys trimmed, because the
        // window treats keys that differ only in padding as the same animal.
        bella = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz");
        bruno = herd.addStammtier("Bruno", "männlich", "Rosette", "rot");
        litter = herd.addWurf(bella, bruno, "01.03.2026");
        young = herd.addJungtier(litter, "1", "Kiki", "weiblich");
    }

    // Reads the current animal from the store rather than from the window, so a test sees what the
    // window actually committed.
    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    // The list as a recorder of what the main window asks of it.
    AnimalListHooks recordingList()
    {
        // Three hooks in order: the first reports listName as the name the list shows, the second
        // logs each row the window asks to select (trimmed), and the third, the options hook,
        // stays empty here.
        return {[this] { return listName; }, [this](const QString &key) { selected.append(key.trimmed()); }, {}};
    }

    DataFolderBuilder herd;
    QString bella, bruno, litter, young;
    // Only the second hook appends to selected, and it does so only when the window decides the
    // list shows another name.
    QString listName;
    QStringList selected;
};

} // namespace

// The second key differs only by a trailing space, so the window treats it as the animal already
// open. The base-data page loads Bella once and is cleared once, so the repeat call neither
// reloads nor clears.
TEST_F(MausMainAnimalsTest, OpeningTheSameAnimalTwiceDoesNotReloadIt)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.openKunden(bella);
    window.openKunden(bella + " ");
    EXPECT_EQ(pages[MausMain::BaseData]->loads, QStringList{bella});
    EXPECT_EQ(pages[MausMain::BaseData]->clears, 1);
}

// listName is fixed to Bruno. Opening Bella asks the list to select her row, while opening Bruno
// adds nothing, because the list already shows him.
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

// The window asks the third base-data check whether unsaved edits are kept. While it answers true,
// following a partner and litter is refused, and Bella stays current on the base-data page.
TEST_F(MausMainAnimalsTest, PartnerAndLitterOpenOnTheLitterPageUnlessEditsAreKept)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setViewsEnabled(true);
    bool keep = false;
    // Only the third check is given. It captures keep by reference, so flipping keep between calls
    // changes its answer without installing the checks again.
    window.setBaseDataChecks({{}, {}, [&] { return keep; }});
    window.openKunden(bella);

    keep = true;
    window.openExLoverAndWurf(bruno, litter);
    EXPECT_EQ(currentId(), bella.trimmed()) << "kept edits: nothing changes";
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData);

    keep = false;
    // With edits not kept, the partner becomes current, the stack moves to the litter page, that
    // page loads Bruno's key, and the title names him.
    window.openExLoverAndWurf(bruno, litter);
    EXPECT_EQ(currentId(), bruno.trimmed());
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);
    EXPECT_EQ(pages[MausMain::Litters]->loads, QStringList{bruno.trimmed()});
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bruno**");
}

// reloadKundenByMDW is the call made after the base-data page has stored an animal. Its second
// argument selects the mode, and only mode 0 settles the window on the given key.
TEST_F(MausMainAnimalsTest, SettlingAfterTheBaseDataPageStoredAnAnimal)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setAnimalListHooks(recordingList());

    // In mode 1 the store's current animal stays unset and no page is cleared.
    window.reloadKundenByMDW(bella, 1);
    EXPECT_TRUE(currentId().isEmpty()) << "mode 1 is the list's business";
    EXPECT_EQ(pages[0]->clears, 0);

    window.reloadKundenByMDW(bella, 0);
    EXPECT_EQ(currentId(), bella.trimmed());
    EXPECT_TRUE(window.viewsEnabled());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bella**");

    // A key with no record in the store leaves the views disabled, even though the call comes in
    // mode 0.
    window.reloadKundenByMDW("4711", 0);
    EXPECT_FALSE(window.viewsEnabled()) << "an ID the store does not know leaves the pages disabled";

    // An empty key disables the base-data page. The master tool stays enabled relative to the
    // window, so it remains usable with no animal open.
    window.reloadKundenByMDW(QString(), 0);
    EXPECT_FALSE(window.pageStack()->widget(MausMain::BaseData)->isEnabled());
    EXPECT_TRUE(window.masterTool()->isEnabledTo(&window));

    // A known key afterwards enables the views again, makes Bruno current and names him in the
    // title.
    window.reloadKundenByMDW(bruno, 0);
    EXPECT_EQ(currentId(), bruno.trimmed());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bruno**");
}

TEST_F(MausMainAnimalsTest, HideListTogglesTheDock)
{
    MausMain window(1024, 768);
    // The window must be shown first, because a child of a hidden window never reports isVisible
    // as true. Each hideList call flips the dock's visibility.
    window.show();
    ASSERT_TRUE(window.animalListDock()->isVisible());
    window.hideList();
    EXPECT_FALSE(window.animalListDock()->isVisible());
    window.hideList();
    EXPECT_TRUE(window.animalListDock()->isVisible());
}

namespace {
// Runs the new-animal dialog the main window is about to open: fills it through
// fill and saves it, or cancels it without fill.
void driveNewAnimalDialog(const std::function<void(QDialog &)> &fill)
{
    // The timer is queued before the window opens the dialog. It fires inside the dialog's modal
    // loop, where activeModalWidget is the new-animal dialog.
    QTimer::singleShot(0, [fill] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Stammtier-Eingabe...Basisdaten");
        // An empty fill means cancel: reject closes the dialog without saving, so the store stays
        // unchanged.
        if (!fill) {
            dialog->reject();
            return;
        }
        fill(*dialog);
        // Saving goes through the push button whose text is exactly &Speichern, including the
        // accelerator marker, found among all of the dialog's buttons.
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == "&Speichern")
                button->click();
    });
}

// This chooser is installed through ColourChoice::install. It ignores its parent, current colour
// and text, and always returns one fixed breed and colour, so clicking the colour button gives a
// known result.
std::optional<COLOR_> sheltie(QWidget *, const COLOR_ &, const QString &)
{
    COLOR_ colour;
    colour.rasse = "Sheltie";
    colour.farbe = "creme";
    colour.namesText = "Sheltie creme";
    return colour;
}
} // namespace

// The action must be enabled, bound to F2 and present on the toolbar. A cancelled dialog leaves no
// current animal. A saved animal named Luna becomes current on the base-data page, is loaded once,
// and is appended to the end of the listed keys.
TEST_F(MausMainAnimalsTest, NeuesTierStoresTheAnimalAndMakesItCurrent)
{
    ColourChoice::install(sheltie);
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setAnimalListHooks(recordingList());
    ASSERT_TRUE(window.action(MainAction::NeuesTier)->isEnabled());
    EXPECT_EQ(window.action(MainAction::NeuesTier)->shortcut(), QKeySequence("F2"));
    EXPECT_TRUE(window.toolBar()->actions().contains(window.action(MainAction::NeuesTier)));

    driveNewAnimalDialog({});
    window.action(MainAction::NeuesTier)->trigger();
    EXPECT_TRUE(currentId().isEmpty()) << "cancelled: nothing changes";
    // The keys are captured after the cancel, so the final comparison proves that only the saved
    // animal was added.
    const QStringList before = listedIds(window);

    driveNewAnimalDialog([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>("name")->setText("Luna");
        // Clicking colourButton runs the sheltie chooser installed above, so the animal is saved
        // with that colour.
        dialog.findChild<QPushButton *>("colourButton")->click();
    });
    window.action(MainAction::NeuesTier)->trigger();
    // The chooser is reset right after the save, so later tests get the default colour choice
    // again.
    ColourChoice::install({});
    // The new animal's key is looked up by name in the store, because neither the action nor the
    // dialog hands it back.
    const QString luna = ObjectDataStore::instance().stockNames().getStammIdByName("Luna").trimmed();
    ASSERT_FALSE(luna.isEmpty());
    EXPECT_EQ(currentId(), luna);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData);
    EXPECT_EQ(pages[MausMain::BaseData]->loads.size(), 1);
    EXPECT_EQ(listedIds(window), QStringList(before) << luna);
}

// The new animal and the young's links are one save of the new-animal dialog:
// the young keeps a copy of it, its parents and colour, and its reservation goes.
TEST_F(MausMainAnimalsTest, AYoungIsTakenIntoStockThroughTheNewAnimalDialog)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    COLOR_ colour;
    colour.rasse = "Rosette";
    colour.farbe = "rot";
    // The young's colour, a skin extra and an active reservation are all keyed by the young and
    // stored before the window exists. This lets the save show what it copies and what it deletes.
    store.litters().addJungtierColor(young, colour);
    STAMMEXTRA_ hairless;
    hairless.id = young;
    hairless.skin = "hr";
    store.stock().addStammExtra(hairless);
    RESERVIERUNG_ reservation;
    reservation.animal = young;
    reservation.reserved = true;
    store.sales().addReservierung(reservation);
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setAnimalListHooks(recordingList());

    // A cancelled dialog changes nothing: the young keeps an empty stock link, and its reservation
    // stays active.
    driveNewAnimalDialog({});
    window.addNewTierFromLitter(young);
    EXPECT_TRUE(store.litters().getJungtier(young).sid.trimmed().isEmpty()) << "cancelled: the young stays";
    EXPECT_TRUE(store.sales().getReservierung(young).reserved);

    QString shownName;
    // The dialog is saved unchanged. shownName records that the name field was filled in
    // beforehand with the young's name.
    driveNewAnimalDialog([&](QDialog &dialog) { shownName = dialog.findChild<QLineEdit *>("name")->text(); });
    window.addNewTierFromLitter(young);
    EXPECT_EQ(shownName, "Kiki");
    const QString kiki = store.stockNames().getStammIdByName("Kiki").trimmed();
    ASSERT_FALSE(kiki.isEmpty());
    const JUNGTIER_ linked = store.litters().getJungtier(young);
    // The young now links to the new stock animal through sid, and the stock animal points back to
    // the young through wid.
    EXPECT_EQ(linked.sid.trimmed(), kiki);
    EXPECT_EQ(linked.name, "Kiki");
    const STAMMTIER_ animal = store.stock().getStammtier(kiki);
    EXPECT_EQ(animal.wid.trimmed(), young);
    // The birth date comes from the litter, and the pedigree takes the litter's mother and father.
    EXPECT_EQ(animal.birthText, "01.03.2026");
    const ELTERN_ parents = store.pedigree().getEltern(kiki);
    EXPECT_EQ(parents.mother.trimmed(), bella.trimmed());
    EXPECT_EQ(parents.father.trimmed(), bruno.trimmed());
    EXPECT_TRUE(store.litters().getJungtierColorPlain(young).rasse.contains("Rosette"));
    EXPECT_EQ(store.stock().getStammExtra(kiki).skin, "hr") << "the young's hairless loci";
    // The skin extra is copied to the new key and also stays under the young's key.
    EXPECT_EQ(store.stock().getStammExtra(young).skin, "hr") << "extras under the young's key";
    EXPECT_FALSE(store.sales().getReservierung(young).reserved) << "the young's reservation is deleted";

    // The window then settles on Kiki: views enabled, base-data page loaded once, title set,
    // exactly one row selection requested, and Kiki present in the list.
    EXPECT_TRUE(window.viewsEnabled());
    EXPECT_EQ(currentId(), kiki);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData);
    EXPECT_EQ(pages[MausMain::BaseData]->loads.size(), 1);
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Kiki**");
    EXPECT_EQ(selected, QStringList{kiki});
    EXPECT_TRUE(listedIds(window).contains(kiki));
}

// The title follows the store's change notice, once control is back in the event loop.
TEST_F(MausMainAnimalsTest, ASavedNewNameShowsInTheTitle)
{
    MausMain window(1024, 768);
    window.show();
    window.setAnimalListHooks(recordingList());
    window.openKunden(bella);
    ASSERT_EQ(window.windowTitle(), "Squeakbook II **Bella**");
    // No counting pages are installed here, so this is the real base-data page, and its name field
    // is found by object name.
    auto *name = window.baseDataPage()->findChild<QLineEdit *>("name");
    ASSERT_NE(name, nullptr);
    name->setText("Belinda");
    // overwriteData stores the edit and ends editing. The title still shows the old name until
    // processEvents delivers the store's change notice.
    window.baseDataPage()->overwriteData();
    EXPECT_FALSE(window.baseDataPage()->isEditing());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Belinda**");
}

TEST_F(MausMainAnimalsTest, LongNamesLeaveTheWindowItsWidthOnEveryPage)
{
    // The baseline width comes from a window shown with only the seed herd. The scope destroys
    // that window before the long records are added.
    int width = 0;
    {
        MausMain window(1024, 768);
        window.show();
        QCoreApplication::processEvents();
        width = window.width();
    }
    ASSERT_LE(width, 1024);
    // The longest names the tables hold, in every list of the pages.
    const QString name = QString("Sehr langer Name ").repeated(3).trimmed();
    ASSERT_EQ(name.size(), 50);
    ObjectDataStore &store = ObjectDataStore::instance();
    HERKUNFT_ origin;
    origin.bez = name.left(40);
    const QString originId = store.addresses().addHerkunft(origin, false);
    ADRESSE_ buyer;
    buyer.bez = name.left(40);
    store.addresses().addAbnehmer(buyer, false);
    ZUCHTGRUPPE_ group;
    group.bez = name;
    store.breeding().addZuchtgruppe(group);
    BECKEN_ cage;
    cage.bez = name.left(30);
    store.cages().addBecken(cage);
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = "weiblich";
    animal.status = "1";
    animal.herkunft = originId;
    COLOR_ colour;
    colour.rasse = "Lunkarya-Angora Satin";
    colour.farbe = "Schoko-Rot-Weiß Holländer";
    // This animal ties the long origin, breed and colour texts to one record, so every page that
    // shows it has long texts to lay out.
    const QString longOne = store.stock().addStammtier(animal, colour, false).trimmed();

    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.show();
    window.openKunden(longOne);
    // Each page is shown in turn, and events are processed so its layout settles before the window
    // width is compared with the baseline.
    for (int page = 0; page < MausMain::PageCount; ++page) {
        window.showView(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.width(), width) << "page " << page;
    }
}
