/*
 * Exercises the main window's litters page, a PaarWurfWidget holding a Litter tree. The tests
 * cover its place in the page stack, how it follows the current animal, and how navigation from a
 * young's key, a partner, a mother or a buyer entry selects and expands the right row. The fixture
 * builds two females, Bella and Cleo, and one male, Bruno. Bruno sires both litters: Bella's,
 * which has two young, and Cleo's, which has none. Each test changes the current animal through
 * openKunden, openMausFromDialog, openMausAndTab or a context menu entry, then reads the result
 * from the store's current animal and from the tree's current index.
 */
#include "AppFixture.h"

#include "ADRESSE_.h"
#include "AbnehmerDlg.h"
#include "JUNGTIER_.h"
#include "Litter.h"
#include "MasterTool.h"
#include "ObjectDataStore.h"
#include "PaarWurfWidget.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WhenShown.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace {

class LittersPageTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        // Keys are trimmed so they compare equal to the store's current ID and to the tree's key
        // column.
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
        bruno = herd.addStammtier("Bruno", "männlich").trimmed();
        cleo = herd.addStammtier("Cleo", "weiblich").trimmed();
        litter = herd.addWurf(bella, bruno, "01.03.2026").trimmed();
        cleos = herd.addWurf(cleo, bruno, "02.04.2026").trimmed();
        herd.addJungtier(litter, "1", "Krümel", "weiblich");
        herd.addJungtier(litter, "2", "Keks", "männlich");
    }

    // Reads the current animal from the store rather than from the window, so a check proves that
    // navigation changed the animal the whole program works on.
    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    DataFolderBuilder herd;
    QString bella, bruno, cleo, litter, cleos;
};

} // namespace

TEST_F(LittersPageTest, TheLittersPageIsTheFifthViewAndLoadsTheCurrentAnimal)
{
    MausMain window(1024, 768);
    PaarWurfWidget *page = window.littersPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(window.pageStack()->widget(MausMain::Litters), page);
    EXPECT_TRUE(window.masterTool()->button(MausMain::Litters)->isEnabledTo(window.masterTool()));
    window.setViewsEnabled(true);
    window.openKunden(bruno);
    window.showView(MausMain::Litters);
    // Bruno is the sire of both litters, so his tree has two top-level rows.
    EXPECT_EQ(page->litter()->model()->rowCount(), 2);
    window.openKunden(bella);
    // The page is already visible, so switching to Bella, who has one litter, reloads it at once
    // without another showView.
    EXPECT_EQ(page->litter()->model()->rowCount(), 1) << "the visible page follows the current animal";
}

TEST_F(LittersPageTest, AYoungsKeyOpensItsMotherWithTheYoungSelected)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    // A young's key is its litter's key followed by "j" and its number; opening it makes the
    // mother current and shows the litters page.
    window.openMausFromDialog(litter + "j2");
    EXPECT_EQ(currentId(), bella);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);
    // The selected row's display text is the young's own key.
    EXPECT_EQ(window.littersPage()->litter()->view()->currentIndex().data().toString(), litter + "j2");
}

TEST_F(LittersPageTest, GoingToAPartnerSelectsTheLitterThere)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openKunden(bruno);
    // Emits the page's own signal, as the page would when the user picks a former partner, so the
    // test covers only the window's response.
    emit window.littersPage()->enterExLoverFromPaar(cleo, cleos);
    EXPECT_EQ(currentId(), cleo);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);
    const Litter *tree = window.littersPage()->litter();
    const QModelIndex current = tree->view()->currentIndex();
    // siblingAtColumn reads the litter key from the key column whichever column of the row is
    // current.
    EXPECT_EQ(current.siblingAtColumn(Litter::RealIdColumn).data().toString(), cleos);
    EXPECT_TRUE(tree->view()->isExpanded(current));
}

TEST_F(LittersPageTest, GoingToTheMotherOfAMalesLitterOpensHerWithThatLitterExpanded)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openKunden(bruno);
    window.showView(MausMain::Litters);
    Litter *tree = window.littersPage()->litter();
    QModelIndex bellas;
    // Scans Bruno's litter rows by their key column for Bella's litter, then keeps the first
    // column of that row to make current.
    for (int row = 0; row < tree->model()->rowCount(); ++row) {
        if (tree->model()->index(row, Litter::RealIdColumn).data().toString() == litter)
            bellas = tree->model()->index(row, 0);
    }
    ASSERT_TRUE(bellas.isValid());
    tree->view()->setCurrentIndex(bellas);
    // Building the menu sets up and enables its entries for the current row. Hiding it at once
    // keeps an open popup from blocking the test, while the entries stay reachable through
    // menuActions.
    tree->popTheContextMenu(QPoint(1, 1));
    tree->contextMenu()->hide();
    QAction *mother = nullptr;
    for (QAction *entry : tree->menuActions()) {
        // Entries are matched by their shown German text.
        if (entry->text() == "Gehe zur Mutter")
            mother = entry;
    }
    ASSERT_TRUE(mother && mother->isEnabled());
    mother->trigger();
    EXPECT_EQ(currentId(), bella);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);
    const QModelIndex current = tree->view()->currentIndex();
    EXPECT_EQ(current.siblingAtColumn(Litter::RealIdColumn).data().toString(), litter);
    EXPECT_TRUE(tree->view()->isExpanded(current));
}

TEST_F(LittersPageTest, OpeningTheLittersPageWithALitterSelectsItsRow)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openMausAndTab(bruno, cleos, MausMain::Litters);
    EXPECT_EQ(currentId(), bruno);
    const Litter *tree = window.littersPage()->litter();
    const QModelIndex current = tree->view()->currentIndex();
    EXPECT_EQ(current.siblingAtColumn(Litter::RealIdColumn).data().toString(), cleos);
    // An invalid parent means the current row is the top-level litter row and not one of its
    // young.
    EXPECT_EQ(current.parent(), QModelIndex()) << "the litter row, no young";
}

TEST_F(LittersPageTest, TheYoungsSaleEntriesReachTheirDialogs)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openKunden(bella);
    window.showView(MausMain::Litters);
    Litter *tree = window.littersPage()->litter();
    const QModelIndex litterRow = tree->model()->index(0, 0);
    tree->view()->expandAll();
    QModelIndex young;
    // The young sit two levels below the litter row. The loop takes the first young under the
    // first child row that has any and stops once one is found.
    for (int child = 0; child < tree->model()->rowCount(litterRow) && !young.isValid(); ++child) {
        const QModelIndex strength = tree->model()->index(child, 0, litterRow);
        if (tree->model()->rowCount(strength) > 0)
            young = tree->model()->index(0, 0, strength);
    }
    ASSERT_TRUE(young.isValid());
    tree->view()->setCurrentIndex(young);
    tree->popTheContextMenu(QPoint(1, 1));
    tree->contextMenu()->hide();
    for (QAction *entry : tree->menuActions()) {
        // Only entries present with these texts are checked; each must be enabled for a young that
        // has not been handed over.
        if (entry->text() == "Junges reservieren (plus)" || entry->text() == "Junges abgeben") {
            EXPECT_TRUE(entry->isEnabled()) << entry->text().toStdString();
        }
    }
}

// A young handed over to a buyer leads to the buyer directory, opened on that buyer.
TEST_F(LittersPageTest, TheBuyerEntryOfAHandedOverYoungOpensTheBuyerDirectoryOnItsBuyer)
{
    // A second buyer is stored first, so the directory has to select Meier rather than simply
    // showing its first entry.
    ADRESSE_ address;
    address.bez = "Familie Meier";
    ADRESSE_ other;
    other.bez = "Anna Zander";
    ObjectDataStore::instance().addresses().addAbnehmer(other, true);
    JUNGTIER_ young;
    young.wid = litter;
    // A third young of Bella's litter, handed over and linked to Meier through the key that
    // addAbnehmer returns.
    young.tid = litter + "j3";
    young.name = "Flocke";
    young.sex = "weiblich";
    young.handOverText = "01.06.2026";
    young.abnehmer = ObjectDataStore::instance().addresses().addAbnehmer(address, true);
    ObjectDataStore::instance().litters().addJungtier(young);

    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openMausFromDialog(young.tid);
    Litter *tree = window.littersPage()->litter();
    ASSERT_EQ(tree->view()->currentIndex().siblingAtColumn(Litter::RealIdColumn).data().toString(), young.tid);
    // Rebuilds the context menu on each call because its entries depend on the current young. It
    // returns null when no buyer entry exists.
    const auto buyerEntry = [tree] {
        tree->popTheContextMenu(QPoint(1, 1));
        tree->contextMenu()->hide();
        for (QAction *entry : tree->menuActions())
            if (entry->text() == "Öffne Abnehmerdaten")
                return entry;
        return static_cast<QAction *>(nullptr);
    };
    QAction *entry = buyerEntry();
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isEnabled());
    QString shown;
    // The callback runs once the directory dialog appears. It records the selected buyer, checks
    // that the main window is the dialog's parent, and rejects the dialog so that trigger returns.
    whenShown<AbnehmerDlg>([&](AbnehmerDlg *directory) {
        if (QListWidgetItem *current = directory->buyerList()->currentItem())
            shown = current->text();
        EXPECT_EQ(directory->parentWidget(), &window);
        directory->reject();
    });
    entry->trigger();
    EXPECT_EQ(shown, "Familie Meier");

    // A young without a buyer offers no way there.
    window.openMausFromDialog(litter + "j1");
    // Krümel, the first young, has no buyer: the entry is still offered but disabled.
    EXPECT_FALSE(buyerEntry()->isEnabled());
}
