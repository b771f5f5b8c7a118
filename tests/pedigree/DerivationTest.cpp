/*
 * Tests for the Derivation page, which shows a stock animal's ancestry on two tabs: a chart at
 * view 0 and an overview tree at view 1. Each test runs over a data folder in which Mona is stored
 * as Kira's mother and Kira is loaded as the current stock animal, so a page with no animal of its
 * own shows Kira. The tests drive the page through its accessors and actions. They check settings
 * read back through ProgramSettings and signals caught with QSignalSpy. Hooks stand in for the
 * popup menu, message boxes and the options dialog, so no modal window blocks a test.
 */
#include "DataFolderBuilder.h"
#include "Derivation.h"
#include "Genicus.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OverTreeWidget.h"
#include "StoredParents.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreStock.h"
#include "TreeOptDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QMenu>
#include <QScrollArea>
#include <QSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

class DerivationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kira = m_folder.addStammtier("Kira", "weiblich");
        m_mona = m_folder.addStammtier("Mona", "weiblich");
        // storeParents takes mother, father and child in that order, so Mona becomes Kira's mother
        // and the father stays empty.
        storeParents(m_mona, "", m_kira);
        // Makes Kira the current stock animal, which the page falls back to when no animal has
        // been loaded or the loaded one was cleared.
        ObjectDataStore::instance().stock().loadCurrentStammtier(m_kira);
    }
    void TearDown() override { m_folder.close(); }

    DataFolderBuilder m_folder;
    QString m_kira, m_mona;
};

// The chart's popMe signal carries the key under the pointer. The open action is enabled only for
// a non-empty key, and triggering it emits openStamm with that key.
TEST_F(DerivationTest, chartMenuOffersTheAnimalUnderThePointerOnly)
{
    Derivation page;
    // Replaces the popup with a no-op, so emitting popMe does not run a menu that waits for input.
    page.setMenuShown([](QMenu *, const QPoint &) {});
    page.loadAnimal(m_kira);
    EXPECT_TRUE(page.chartLoaded());
    EXPECT_TRUE(page.printButton()->isEnabled());

    // An empty key stands for a press where no animal box lies.
    emit page.chart()->popMe(QPoint(), QString());
    EXPECT_FALSE(page.openAnimalAction()->isEnabled());
    emit page.chart()->popMe(QPoint(), m_mona);
    ASSERT_TRUE(page.openAnimalAction()->isEnabled());
    QSignalSpy open(&page, &Derivation::openStamm);
    page.openAnimalAction()->trigger();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.at(0).at(0).toString(), m_mona);

    // clearAnimal empties the chart. Showing view 0 again reloads the current stock animal, not
    // the animal loaded before.
    page.clearAnimal();
    EXPECT_FALSE(page.chart()->hasParents());
    page.showView(0);
    EXPECT_TRUE(page.chart()->hasParents()); // the current animal again
}

// Clicking the design toggle writes SpSimple as "1" or "0". It also sets the chart's window colour
// to the StBackground colour, or back to the page's own window colour.
TEST_F(DerivationTest, designToggleIsStoredAndColoursTheChart)
{
    // Written before the page is built, so the toggle applies this colour.
    ProgramSettings::instance().writeString(SettingId::StBackground, "#123456");
    Derivation page;
    EXPECT_FALSE(page.designToggle()->isChecked());
    page.designToggle()->click();
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::SpSimple), "1");
    EXPECT_EQ(page.chart()->palette().color(QPalette::Window), QColor("#123456"));
    page.designToggle()->click();
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::SpSimple), "0");
    EXPECT_EQ(page.chart()->palette().color(QPalette::Window), page.palette().color(QPalette::Window));

    // A page built afterwards reads SpSimple when it is constructed and starts with the toggle
    // checked.
    ProgramSettings::instance().writeString(SettingId::SpSimple, "1");
    Derivation designed;
    EXPECT_TRUE(designed.designToggle()->isChecked());
}

// The tree is built when view 1 is shown or when an animal is loaded while view 1 is current. The
// chart is loaded only when view 0 is shown, and only once per animal.
TEST_F(DerivationTest, EachTabBuildsItsViewOnlyWhenShownAndTheChartOnce)
{
    Derivation page;
    // No loadAnimal before this, so the tree is built from the current stock animal Kira.
    page.showView(1);
    EXPECT_TRUE(page.treeBuilt());
    EXPECT_FALSE(page.chartLoaded());
    EXPECT_FALSE(page.chart()->hasParents());
    EXPECT_EQ(page.overviewTree()->ids().value(0), m_kira);

    // View 1 is current, so loading Mona rebuilds the tree at once and leaves the chart unloaded.
    page.loadAnimal(m_mona);
    EXPECT_TRUE(page.treeBuilt());
    EXPECT_FALSE(page.chartLoaded());
    EXPECT_EQ(page.overviewTree()->ids().value(0), m_mona);

    page.showView(0);
    EXPECT_TRUE(page.chartLoaded());
    EXPECT_TRUE(page.chart()->hasParents());
    // Back and forth again: the chart is not loaded a second time.
    page.chart()->clearTier();
    page.showView(1);
    page.showView(0);
    EXPECT_FALSE(page.chart()->hasParents());

    // Loading while view 0 is current marks the tree unbuilt. Clearing the tree by hand proves
    // that showing view 1 builds it again from Kira.
    page.loadAnimal(m_kira);
    EXPECT_FALSE(page.treeBuilt());
    page.overviewTree()->clearTree();
    page.showView(1);
    EXPECT_EQ(page.overviewTree()->ids().value(0), m_kira);

    page.clearAnimal();
    EXPECT_EQ(page.overviewTree()->boxCount(), 0);
    EXPECT_FALSE(page.treeBuilt());
}

// Fullmodus selects which of the three view actions is checked, and each view action writes its
// own index back. StCheck holds the legend state as "0" or "1".
TEST_F(DerivationTest, PageMenuActionsFollowAndWriteTheirSettings)
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeString(SettingId::Fullmodus, "1");
    // The braces that follow destroy this page before Fullmodus is set to an odd value for the
    // last check.
    settings.writeString(SettingId::StCheck, "0");
    {
        Derivation page;
        ASSERT_EQ(page.viewActions().size(), 3);
        EXPECT_TRUE(page.viewActions()[1]->isChecked());
        EXPECT_FALSE(page.legendAction()->isChecked());
        QStringList texts;
        for (QAction *a : page.pageMenu()->actions())
            texts.append(a->isSeparator() ? "-" : a->text());
        // The menu's actions in order, with "-" for each separator.
        EXPECT_EQ(texts, QStringList({"Vertikale Ansicht", "Horizontale Ansicht", "Vertikale Ansicht revers", "-",
                                      "Einstellungen", "Legende ein-/ausblenden", "Zoom:", "-", "Drucken...DIN A4",
                                      "-", "Hilfe"}));
        EXPECT_EQ(page.menuButton()->menu(), page.pageMenu());

        page.showView(1);
        page.viewActions()[2]->trigger();
        // The third action writes index 2 and sets the reversed vertical view.
        EXPECT_EQ(settings.readInt(SettingId::Fullmodus), 2);
        EXPECT_EQ(page.overviewTree()->view(), OverTreeWidget::VerticalReversed);
        page.legendAction()->trigger();
        EXPECT_EQ(settings.readString(SettingId::StCheck), "1");
        EXPECT_TRUE(page.overviewTree()->legendShown());

        // Each zoom choice starts from the unzoomed picture.
        const QSize picture = page.overviewTree()->treeSize();
        page.zoomActions()[7]->trigger();
        page.zoomActions()[7]->trigger();
        // Two presses of choice 7 give 1.5 and not 1.5 × 1.5 = 2.25, because each choice scales
        // the unzoomed picture.
        EXPECT_DOUBLE_EQ(OverTreeWidget::zoomMatrix().m11(), 1.5);
        EXPECT_EQ(page.overviewTree()->width(), qRound(picture.width() * 1.5));
        // Choice 5 brings the tree back to the size it had before zooming.
        page.zoomActions()[5]->trigger();
        EXPECT_EQ(page.overviewTree()->size(), picture);

        QStringList asked;
        // Records each message title and answers with 0 instead of showing a box.
        MessageBoxes::setHook([&](const MessageRequest &request) {
            asked.append(request.title);
            return 0;
        });
        page.helpAction()->trigger();
        EXPECT_EQ(asked, QStringList{"Hilfe zur Stammbaumerstellung"});
    }
    // "7" matches none of the three view actions, so a new page checks none of them.
    settings.writeString(SettingId::Fullmodus, "7");
    Derivation odd;
    for (QAction *a : odd.viewActions())
        EXPECT_FALSE(a->isChecked());
}

// The options dialog is run through a hook. A rejected dialog changes neither the Stammdirect
// setting nor the tree. Accepting it with three generations rebuilds the tree with three
// generation offsets.
TEST_F(DerivationTest, AcceptedOptionsRebuildTheTree)
{
    // Oma becomes Mona's mother, giving three generations: Kira, Mona, Oma. With Stammdirect "2",
    // the tree first shows two of them.
    const QString oma = m_folder.addStammtier("Oma", "weiblich");
    storeParents(oma, "", m_mona);
    ProgramSettings::instance().writeString(SettingId::Stammdirect, "2");
    Derivation page;
    page.showView(1);
    EXPECT_EQ(page.overviewTree()->generationOffsets().size(), 2);
    page.setOptionsRun([](QDialog &dialog) {
        // The spin box is changed, but the dialog is rejected, so the value must not reach the
        // setting.
        static_cast<TreeOptDlg &>(dialog).generations()->setValue(3);
        return int(QDialog::Rejected);
    });
    page.optionsAction()->trigger();
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::Stammdirect), "2");
    EXPECT_EQ(page.overviewTree()->generationOffsets().size(), 2);
    page.setOptionsRun([](QDialog &dialog) {
        static_cast<TreeOptDlg &>(dialog).generations()->setValue(3);
        // ok_pressed accepts the dialog, so the hook returns its Accepted result.
        static_cast<TreeOptDlg &>(dialog).ok_pressed();
        return dialog.result();
    });
    page.optionsAction()->trigger();
    EXPECT_EQ(page.overviewTree()->generationOffsets().size(), 3);

    // A right press beside the tree opens the page menu.
    QMenu *shown = nullptr;
    page.setMenuShown([&](QMenu *menu, const QPoint &) { shown = menu; });
    // simpleRightClick stands for a right press on the tree outside any box.
    emit page.overviewTree()->simpleRightClick(QPoint(1, 1));
    EXPECT_EQ(shown, page.pageMenu());
}

// Shows the overview tab at 900 × 650 and saves a screenshot beside the build directory. It checks
// that the tree is not blank and that the root box has the expected fill.
TEST_F(DerivationTest, ScreenshotOfTheOverviewTab)
{
    const QString oma = m_folder.addStammtier("Oma", "weiblich");
    const QString stranger = m_folder.addFremdtier("Fremder", "männlich");
    // Oma and the foreign-bred Fremder become Mona's parents, so the tree has a foreign animal in
    // it.
    storeParents(oma, stranger, m_mona);
    Derivation page;
    page.resize(900, 650);
    page.show();
    page.showView(1);
    const QImage shot = page.grab().toImage();
    const QString path = QCoreApplication::applicationDirPath() + "/../screenshots/pedigree-overview.png";
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    const QImage tree = page.overviewTree()->grab().toImage();
    // Sampling every third pixel in both directions is enough to count the distinct colours. More
    // than five rules out an empty tree.
    QSet<QRgb> colours;
    for (int y = 0; y < tree.height(); y += 3)
        for (int x = 0; x < tree.width(); x += 3)
            colours.insert(tree.pixel(x, y));
    EXPECT_GT(colours.size(), 5) << "not blank";
    const QRect root = page.overviewTree()->boxes().first();
    // The pixel 2 right of and 1 below the root box's corner lies inside the box fill.
    EXPECT_EQ(QColor(tree.pixel(root.left() + 2, root.top() + 1)), QColor(255, 198, 140));
}

} // namespace
