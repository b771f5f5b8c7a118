/*
 * Checks the main window MausMain: its stack of seven pages, the docked view switcher, which pages
 * load when the view or the animal changes, where a key leads, how the last animal is reopened
 * from the settings, and the window's size and placement. The fixture puts two stock animals, a
 * foreign-bred one and two litters into a test data folder. CountingPage records each load and
 * clear, so loadCounts can compare them by view index. The current animal lives in the
 * ObjectDataStore singleton, and currentId reads it back from there.
 */
#include "AppFixture.h"
#include "STAMMTIER_.h"
#include "ControlUnit.h"
#include "MasterTool.h"
#include "ObjectDataStore.h"
#include "StoreStock.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

class MausMainTest : public AppTest
{
protected:
    // The base SetUp runs first so that the herd is written into the fixture's folder. The two
    // litters differ on purpose: litter has a stock mother (Bella), while strangerLitter has the
    // foreign-bred mother and Bruno as father, which the navigation cases rely on.
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich");
        bruno = herd.addStammtier("Bruno", "männlich");
        stranger = herd.addFremdtier("Fremde", "weiblich");
        litter = herd.addWurf(bella, bruno, "01.03.2026");
        strangerLitter = herd.addWurf(stranger, bruno, "02.04.2026");
    }

    // Trimmed because keys may carry padding; every comparison in these tests is against a trimmed
    // key.
    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    DataFolderBuilder herd;
    QString bella, bruno, stranger, litter, strangerLitter;
};

// Keeps the order of the list, which is indexed by view, so {0, 0, 1, 0, 0, 0, 0} means only the
// page at index 2 (Pedigree) has loaded, once.
QList<int> loadCounts(const QList<CountingPage *> &pages)
{
    QList<int> counts;
    for (const CountingPage *p : pages)
        counts.append(p->loads.size());
    return counts;
}

} // namespace

// Before any page is installed, all seven buttons are disabled. Installing a page replaces the
// widget at its index instead of adding one, so the count stays at seven.
TEST_F(MausMainTest, EmptyPagesKeepTheirViewButtonsDisabledUntilTheirPageArrives)
{
    MausMain window(1024, 768);
    ASSERT_EQ(window.pageStack()->count(), 7);
    for (int view = 0; view < 7; ++view)
        EXPECT_FALSE(window.masterTool()->button(view)->isEnabled()) << view;

    auto *page = new CountingPage;
    window.installPage(MausMain::Photos, page, page->operations());
    EXPECT_EQ(window.pageStack()->widget(MausMain::Photos), page);
    EXPECT_FALSE(page->isEnabled()) << "disabled like the other pages while no animal is current";
    EXPECT_EQ(window.pageStack()->count(), 7);
    // isEnabledTo ignores the tool itself, which stays disabled while no animal is current; this
    // checks only that the Photos button was switched on.
    EXPECT_TRUE(window.masterTool()->button(MausMain::Photos)->isEnabledTo(window.masterTool()));
}

// A page's choices from thousands of buyers or cages used to be measured
// entry by entry when the window first laid it out; a long list now takes its
// width from a name's length, a short one still from its entries.
TEST_F(MausMainTest, APageLongListOfChoicesIsNotMeasuredEntryByEntry)
{
    MausMain window(1024, 768);
    auto *page = new CountingPage;
    auto *longList = new QComboBox(page);
    auto *shortList = new QComboBox(page);
    const QString longest = QStringLiteral("Zuchtgemeinschaft Meerschweinchen vom Sonnenhof und Umgebung, Abteilung Rex");
    // 150 short entries plus the longest make a list of 151, against a short list holding only
    // two.
    for (int i = 0; i < 150; ++i)
        longList->addItem(QStringLiteral("Abnehmer %1").arg(i));
    longList->addItem(longest);
    shortList->addItems({QStringLiteral("weiblich"), longest});
    window.installPage(MausMain::Photos, page, page->operations());
    // The pixel width of the longest entry in the combo's own font. The long list's size hint must
    // stay below it, while the short list's hint must cover it.
    const int width = longList->fontMetrics().horizontalAdvance(longest);
    EXPECT_LT(longList->sizeHint().width(), width);
    EXPECT_GE(shortList->sizeHint().width(), width);
}

TEST_F(MausMainTest, ViewSwitcherHasTheSevenButtonsOfThePart)
{
    MausMain window(1024, 768);
    const MasterTool *tool = window.masterTool();
    // const_cast only because dockWidgetArea takes a non-const dock widget.
    EXPECT_EQ(window.dockWidgetArea(const_cast<MasterTool *>(tool)), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.animalListDock()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(tool->width(), 42);
    EXPECT_FALSE(tool->features() & QDockWidget::DockWidgetClosable);
    const QStringList tips = {"Die Basis-/Stammdaten des Tiers", "Daten zu Größe, Gewicht und Kondition des Tiers",
                              "Der Stammbaum, Stammbaumerstellung und -verwaltung", "Bildergalerie für das Tier",
                              "Würfe und Verpaarungsdaten des Tiers", "Listen aller Verwandten (Vor- und Nachfahren)",
                              "Auszeichnungen und Preise"};
    QStringList captions;
    // The captions come back in the order in which the tool created its labels, which matches the
    // view indices checked below.
    for (const QLabel *label : tool->widget()->findChildren<QLabel *>())
        captions.append(label->text());
    EXPECT_EQ(captions, QStringList({"Basis", "Kondition", "Ahnen", "Photos", "Würfe", "Verwandt", "Preise"}));
    for (int view = 0; view < 7; ++view) {
        const QPushButton *b = tool->button(view);
        EXPECT_EQ(b->toolTip(), tips[view]);
        EXPECT_EQ(b->size(), QSize(45, 45));
        EXPECT_EQ(b->iconSize(), QSize(41, 41));
        EXPECT_TRUE(b->isFlat() && b->isCheckable());
        EXPECT_FALSE(b->icon().isNull()) << "theme icon of view " << view;
    }
    // The first view, Basis, starts checked.
    EXPECT_TRUE(tool->button(0)->isChecked());
}

TEST_F(MausMainTest, SwitchingViewsLoadsEachPageOnceAndOnlyTheVisiblePageLoadsANewAnimal)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.setViewsEnabled(true);

    // The view is shown before any animal is open, so nothing loads yet. Opening Bella then loads
    // only the visible Pedigree page, and every page clears once.
    window.showView(MausMain::Pedigree);
    window.openKunden(bella);
    EXPECT_EQ(loadCounts(pages), QList<int>({0, 0, 1, 0, 0, 0, 0}));
    for (const CountingPage *p : pages)
        EXPECT_EQ(p->clears, 1);

    // Going to Litters loads it once. Going back to Pedigree and clicking the Litters button loads
    // nothing more, because each page keeps what it loaded for the same animal.
    window.showView(MausMain::Litters);
    window.showView(MausMain::Pedigree);
    window.masterTool()->button(MausMain::Litters)->click();
    EXPECT_EQ(loadCounts(pages), QList<int>({0, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(window.masterTool()->checkedView(), MausMain::Litters);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);

    // Walking through all seven views loads the five pages still empty, one each, and leaves view
    // 6 visible.
    for (int view = 0; view < 7; ++view)
        window.showView(view);
    EXPECT_EQ(loadCounts(pages), QList<int>({1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(pages[MausMain::BaseData]->loads.first(), bella.trimmed());

    // Another animal: every page forgets, only the visible one loads.
    window.openKunden(bruno);
    EXPECT_EQ(loadCounts(pages), QList<int>({1, 1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(window.control().currentAnimal(), bruno);
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bruno**");

    // The same animal again reloads nothing.
    window.openKunden(bruno + "  ");
    EXPECT_EQ(loadCounts(pages), QList<int>({1, 1, 1, 1, 1, 1, 2}));
}

TEST_F(MausMainTest, DisablingTheViewsClearsTheKeyAndOpeningAnAnimalEnablesThem)
{
    MausMain window(1024, 768);
    // The fixture stores no last animal, so the window starts with the views off and the plain
    // title.
    EXPECT_FALSE(window.viewsEnabled()) << "no last animal";
    EXPECT_FALSE(window.masterTool()->isEnabled());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II");

    window.openKunden(bella);
    EXPECT_TRUE(window.viewsEnabled());
    EXPECT_TRUE(window.masterTool()->isEnabled());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bella**");

    // Turning the views off also empties the control's current key, and every page in the stack is
    // disabled.
    window.setViewsEnabled(false);
    EXPECT_TRUE(window.control().currentAnimal().isEmpty());
    for (int view = 0; view < 7; ++view)
        EXPECT_FALSE(window.pageStack()->widget(view)->isEnabled()) << view;
}

TEST_F(MausMainTest, KeptUnsavedEditsStopEveryChangeOfTheAnimal)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    bool keep = false;
    int asked = 0;
    // Only the third check is set: it counts each call and returns keep, and true means the
    // unsaved edits are kept and the change is refused.
    window.setBaseDataChecks({{}, {}, [&] { ++asked; return keep; }});
    window.openKunden(bella);
    ASSERT_EQ(currentId(), bella.trimmed());

    keep = true;
    const QString youngOfBruno = strangerLitter.trimmed() + "j1";
    // With keep set, neither a stock key nor a young animal's key (litter key plus "j1") may move
    // away from Bella or switch to the Litters page.
    for (const QString &key : {bruno, youngOfBruno}) {
        window.openMausFromDialog(key);
        EXPECT_EQ(currentId(), bella.trimmed()) << key.toStdString();
        EXPECT_EQ(window.control().currentAnimal(), bella);
    }
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData) << "no switch to the litters";
    EXPECT_EQ(pages[0]->clears, 1);
    // One ask for opening Bella and one for each refused key. The base page cleared only for
    // Bella.
    EXPECT_EQ(asked, 3);
}

TEST_F(MausMainTest, GoToAnimalByTheFormOfItsKey)
{
    struct Case { const char *name; QString key; QString current; int page; };
    // A young animal's key is its litter key plus "j" and a number. It leads to the mother, or to
    // the father when the mother is foreign-bred, and always to the Litters page.
    const QList<Case> cases = {
        {"stock animal", bruno, bruno, MausMain::BaseData},
        {"young animal: its mother", litter.trimmed() + "j2", bella, MausMain::Litters},
        {"young of a foreign mother: its father", strangerLitter.trimmed() + "j1", bruno, MausMain::Litters},
        {"foreign-bred animal: its entry dialog, the current animal unchanged", stranger, QString(), MausMain::BaseData},
        {"guest animal: ignored", "g17", QString(), MausMain::BaseData},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MausMain window(1024, 768);
        installCountingPages(window);
        window.setViewsEnabled(true);
        // Cleared first, so "current animal unchanged" shows up as an empty id.
        ObjectDataStore::instance().stock().clearCurrentStammtier();
        bool dialogShown = false;
        // Bound to the window, so that a close left pending by a case without a
        // dialog dies with it instead of closing a later test's dialog.
        QTimer::singleShot(0, &window, [&dialogShown] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                dialogShown = true;
                dialog->close();
            }
        });
        window.openMausFromDialog(c.key);
        // Only the foreign-bred animal opens a dialog.
        EXPECT_EQ(dialogShown, c.key == stranger);
        EXPECT_EQ(currentId(), c.current.trimmed());
        EXPECT_EQ(window.pageStack()->currentIndex(), c.page);
        EXPECT_EQ(window.masterTool()->checkedView(), c.page);
    }
}

TEST_F(MausMainTest, OpenAndTabShowsThePageAndRelativesOpenByKind)
{
    MausMain window(1024, 768);
    const QList<CountingPage *> pages = installCountingPages(window);
    window.openMausAndTab(bella, litter, MausMain::Litters);
    EXPECT_EQ(currentId(), bella.trimmed());
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);
    EXPECT_EQ(pages[MausMain::Litters]->loads.size(), 1);

    // 42 is outside the seven pages, so the visible page stays Litters.
    window.openMausAndTab(bella, QString(), 42);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters) << "unknown page: no change";

    window.multipleOpenFromBlood(bruno, QString(), 1);
    EXPECT_EQ(currentId(), bruno.trimmed());
    // Kind 1 opens the animal. Kind 4 leaves Bruno current.
    window.multipleOpenFromBlood(bella, QString(), 4);
    EXPECT_EQ(currentId(), bruno.trimmed()) << "kind 4 is the buyer directory";

    window.openPhotoGallery();
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Photos);
    EXPECT_EQ(window.masterTool()->checkedView(), MausMain::Photos);
}

TEST_F(MausMainTest, LastAnimalIsReopenedWithItsNameInTheTitle)
{
    // The Nager setting holds the key of the last animal worked on, and the constructor reopens
    // it.
    settings().writeSystemString(SettingId::Nager, bruno);
    MausMain window(1024, 768);
    EXPECT_EQ(window.control().currentAnimal(), bruno);
    EXPECT_EQ(currentId(), bruno.trimmed());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bruno**");
    EXPECT_TRUE(window.viewsEnabled());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MausMainTest, DeletedLastAnimalGivesTheMessageAndNoCurrentAnimal)
{
    // The key stays in the settings after its animal is gone, so the start must notice that it
    // cannot be opened.
    ASSERT_TRUE(ObjectDataStore::instance().stock().delStammtier(bruno));
    settings().writeSystemString(SettingId::Nager, bruno);
    MausMain window(1024, 768);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Ohhh...");
    EXPECT_EQ(shown[0].text, "Der zuletzt von Ihnen bearbeitete Datensatz<br>läßt sich nicht aufrufen?!");
    EXPECT_FALSE(window.viewsEnabled());
    EXPECT_TRUE(window.control().currentAnimal().isEmpty());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II");
}

TEST_F(MausMainTest, EmptyLastAnimalOpensNothingWithoutAMessage)
{
    // An empty key counts as no last animal, which gives no message, unlike a key that no longer
    // opens.
    settings().writeSystemString(SettingId::Nager, QString());
    MausMain window(1024, 768);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(window.viewsEnabled());
}

TEST_F(MausMainTest, SizeComesFromTheSettings)
{
    // The arguments are the desktop size; without stored settings the window takes 786x520
    // whatever that size is.
    MausMain defaults(2000, 1000);
    EXPECT_EQ(defaults.size(), QSize(786, 520));
    settings().writeInt(SettingId::Width, 900);
    settings().writeInt(SettingId::Height, 600);
    MausMain stored(2000, 1000);
    EXPECT_EQ(stored.size(), QSize(900, 600));
}

TEST(MausMainTitle, WithAndWithoutAnimal)
{
    EXPECT_EQ(MausMain::windowTitleFor(QString()), QStringLiteral("Squeakbook II"));
    EXPECT_EQ(MausMain::windowTitleFor(QStringLiteral("Lara")), QStringLiteral("Squeakbook II **Lara**"));
}

TEST(MausMainPlacement, CentredOnlyWhenDesktopIsMoreThan50PixelsLarger)
{
    DataFolderBuilder folder; // the window's lists read the store: its tables belong in the test's folder
    struct Case { int desktopW, desktopH; bool maximised; };
    // A size the animal list's letter column fits into.
    for (const Case c : {Case{950, 701, true}, Case{951, 700, true}, Case{951, 701, false}, Case{1024, 768, false},
                         Case{800, 600, true}}) {
        MausMain window(c.desktopW, c.desktopH);
        window.placeOnScreen(QSize(900, 650));
        EXPECT_EQ(window.isMaximized(), c.maximised) << c.desktopW << "x" << c.desktopH;
        // Exact geometry is checked only on a single screen, where the window system places the
        // window where it was asked to.
        if (!c.maximised && QGuiApplication::screens().size() == 1) {
            // The menu bar and the toolbar may need a few more pixels than the stored height.
            EXPECT_EQ(window.geometry().size(), QSize(900, 650).expandedTo(window.minimumSizeHint()));
            // Centred with 20 pixels more at the top: for a 1024x768 desktop that is (62, 59 + 20)
            // = (62, 79).
            EXPECT_EQ(window.geometry().topLeft(), QPoint((c.desktopW - 900) / 2, (c.desktopH - 650) / 2 + 20));
        }
    }
    // The builder's close must succeed with the window's tables released.
    EXPECT_TRUE(folder.close());
}
