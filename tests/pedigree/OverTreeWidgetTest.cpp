/*
 * Tests OverTreeWidget, which draws an animal's ancestors as boxes, with placeholders for unknown
 * parents, fields for adding parents, and markers for branches that go beyond the shown
 * generations. Editing goes through its menus into the stored pedigree. The fixture gives Kira the
 * mother Mona and no father, leaving Max and Oma free to be chosen. It also replaces the shown
 * menu, the message boxes and the ancestor choice with hooks, so that synthetic mouse presses can
 * be followed by triggering menu actions directly. Each test builds the tree, then reads its
 * parallel lists (ids, paths, boxes, add fields, tips) to find where to press and what changed.
 */
#include "AhnenSelectWidget.h"
#include "DataFolderBuilder.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OverTreeWidget.h"
#include "StoredParents.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreForeign.h"
#include "StoreInfo.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ToolTip.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

class OverTreeWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kira = m_folder.addStammtier("Kira", "weiblich");
        m_mona = m_folder.addStammtier("Mona", "weiblich");
        m_max = m_folder.addStammtier("Max", "männlich");
        m_oma = m_folder.addStammtier("Oma", "weiblich");
        // Kira's row has Mona as mother and no father, so the tree shows a father placeholder with
        // the id "n".
        storeParents(m_mona, "", m_kira);
        ObjectDataStore::instance().stockNames().reloadWeibchenLists();
        ObjectDataStore::instance().stockNames().reloadMaennchenLists();
        ObjectDataStore::instance().stock().loadCurrentStammtier(m_kira);
        ProgramSettings::instance().writeString(SettingId::Stammdirect, "2");
        // zoomMatrix is static and shared by all tree widgets, so it is reset both before and
        // after each test to keep one test's zoom out of the next.
        m_tree.resetZoom();
        // Instead of opening the menu, the hook only records which menu would appear; m_shown
        // tells the tests which one it was.
        m_tree.setMenuShown([this](QMenu *menu, const QPoint &) { m_shown = menu; });
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_asked.append(request.title + " | " + request.text);
            // m_answer starts at -1, which the removal test treats as the same as a refusal.
            return m_answer;
        });
    }
    void TearDown() override
    {
        m_tree.resetZoom();
        m_folder.close();
    }

    // Presses the middle of a rectangle.
    void press(const QRect &rect, Qt::MouseButton button = Qt::RightButton)
    {
        // Cleared first, so a press that opens no menu leaves nullptr rather than the menu from an
        // earlier press.
        m_shown = nullptr;
        pressAt(m_tree, rect.center(), button);
    }
    static void pressAt(QWidget &widget, const QPoint &pos, Qt::MouseButton button)
    {
        // The pressed button is passed both as the event's button and as its held buttons, and
        // sendEvent delivers the event at once.
        QMouseEvent event(QEvent::MouseButtonPress, pos, widget.mapToGlobal(pos), button, button, {});
        QCoreApplication::sendEvent(&widget, &event);
    }
    static void moveTo(QWidget &widget, const QPoint &pos)
    {
        QMouseEvent event(QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&widget, &event);
    }
    // The ancestor choice takes the entry with this text.
    void choose(const QString &text)
    {
        // Returning true accepts the choice with the entry picked; the cancel case returns false
        // instead.
        m_tree.setChoiceRun([text](AhnenSelectWidget &dialog) {
            const int at = dialog.choice()->findText(text);
            EXPECT_GE(at, 0) << text.toStdString();
            dialog.choice()->setCurrentIndex(at);
            return true;
        });
    }
    // ids() runs parallel to boxes() and paths(), so this index picks an animal's rectangle; it is
    // -1 when the animal is not drawn.
    int boxOf(const QString &id) const { return int(m_tree.ids().indexOf(id)); }
    static ELTERN_ parents(const QString &id) { return ObjectDataStore::instance().pedigree().getEltern(id); }

    DataFolderBuilder m_folder;
    OverTreeWidget m_tree;
    QString m_kira, m_mona, m_max, m_oma;
    QMenu *m_shown = nullptr;
    QStringList m_asked;
    int m_answer = -1;
};

TEST_F(OverTreeWidgetTest, BandColoursGrowLighterUpToWhite)
{
    // Each band is 15 grey levels lighter than the one before: 165 for band 1, up to 165 + 6 × 15
    // = 255 for band 7.
    const int greys[] = {165, 180, 195, 210, 225, 240, 255};
    for (int j = 1; j <= 7; ++j) {
        const QColor band = OverTreeWidget::bandColor(j);
        EXPECT_EQ(band, QColor(greys[j - 1], greys[j - 1], greys[j - 1])) << j;
    }
}

TEST_F(OverTreeWidgetTest, PaintedBandsLegendAndBoxesFollowTheLegendFlag)
{
    ProgramSettings::instance().writeString(SettingId::Stammdirect, "4");
    storeParents(m_oma, m_max, m_mona);
    m_tree.setLegendShown(true);
    m_tree.buildTree(m_kira);
    // With this setting and Mona's parents stored, the tree has three generations.
    ASSERT_EQ(m_tree.generationOffsets().size(), 3);
    QImage picture = m_tree.grab().toImage();
    // Left edge of each band, clear of the boxes.
    EXPECT_EQ(QColor(picture.pixel(2, m_tree.generationOffsets()[1] + 10)), OverTreeWidget::bandColor(1));
    EXPECT_EQ(QColor(picture.pixel(2, m_tree.generationOffsets()[2] + 10)), OverTreeWidget::bandColor(2));
    const QRect mona = m_tree.boxes()[boxOf(m_mona)];
    EXPECT_EQ(QColor(picture.pixel(mona.left(), mona.center().y())), QColor(Qt::red)) << "female outline";
    EXPECT_EQ(QColor(picture.pixel(mona.left() + 2, mona.top() + 1)), QColor(215, 255, 215));
    const QRect max = m_tree.boxes()[boxOf(m_max)];
    EXPECT_EQ(QColor(picture.pixel(max.left(), max.center().y())), QColor(Qt::blue));

    m_tree.setLegendShown(false);
    picture = m_tree.grab().toImage();
    EXPECT_NE(QColor(picture.pixel(2, m_tree.generationOffsets()[1] + 10)), OverTreeWidget::bandColor(1));
    // Without the legend, the bands are not painted and the outline is drawn in black rather than
    // in the sex colour.
    EXPECT_EQ(QColor(picture.pixel(mona.left(), mona.center().y())), QColor(Qt::black));
}

TEST_F(OverTreeWidgetTest, RelationWordsByPathLength)
{
    const std::pair<const char *, const char *> cases[] = {
        {"m", "Mutter"},          {"v", "Vater"},           {"vm", "Großmutter"},        {"mv", "Großvater"},
        {"vvm", "Gr.großmutter"}, {"mmv", "Greatgroßvater"}, {"mvvm", "Gr.gr.großmutter"},
    };
    // In every case, the last letter of the path decides between a mother word and a father word,
    // and the prefix grows with the path's length.
    for (const auto &[path, word] : cases)
        EXPECT_EQ(OverTreeWidget::relationLabel(path), QString::fromUtf8(word)) << path;
}

TEST_F(OverTreeWidgetTest, ZoomResizesTheWidgetToThePicture)
{
    m_tree.buildTree(m_kira);
    const QSize picture = m_tree.treeSize();
    EXPECT_EQ(m_tree.size(), picture);
    m_tree.zoom(1.5);
    // The widget resizes to the picture scaled and rounded: each side is qRound(side × 1.5).
    EXPECT_EQ(m_tree.size(), QSize(qRound(picture.width() * 1.5), qRound(picture.height() * 1.5)));
    // A box is hit where the zoomed picture shows it.
    const QRect mona = OverTreeWidget::zoomMatrix().mapRect(m_tree.boxes()[boxOf(m_mona)]);
    press(mona);
    EXPECT_EQ(m_shown, m_tree.animalMenu());
    EXPECT_EQ(m_tree.pressedId(), m_mona);
    m_tree.resetZoom();
    EXPECT_EQ(m_tree.size(), picture);
}

TEST_F(OverTreeWidgetTest, AddingAMotherThroughTheSlotMenuWritesANewParentsRow)
{
    // Mona, the last shown generation, has no parents row: her add fields.
    m_tree.buildTree(m_kira);
    // The add fields belong to Mona, the last shown generation, and are listed father first; index
    // 1 is her mother's field.
    ASSERT_EQ(m_tree.addFieldPaths(), QStringList({"mv", "mm"}));
    // An animal without a parents row returns the same id as a key that does not exist, which is
    // how the tests detect that no row is stored.
    ASSERT_EQ(parents(m_mona).id, ObjectDataStore::instance().pedigree().getEltern("nobody").id) << "no row yet";
    press(m_tree.addFieldRects()[1], Qt::LeftButton);
    ASSERT_EQ(m_shown, m_tree.slotMenu());
    EXPECT_EQ(m_tree.selectedPath(), "mm");
    EXPECT_EQ(m_tree.childId(), m_mona);
    choose("Oma");
    QSignalSpy centre(&m_tree, &OverTreeWidget::pleaseCenter);
    m_tree.addStammAction()->trigger();
    const ELTERN_ row = parents(m_mona);
    EXPECT_EQ(row.id, m_mona);
    EXPECT_EQ(row.mother, m_oma);
    // The new row gets the placeholder "n" for the father that was not given.
    EXPECT_EQ(row.father, "n");
    EXPECT_EQ(centre.size(), 1);
    // After the edit the tree is rebuilt. Oma is now beyond the shown generations, so one branch
    // marker follows her line.
    EXPECT_EQ(m_tree.branchRects().size(), 1) << "the rebuilt tree follows Mona's new line";
}

TEST_F(OverTreeWidgetTest, AFathersPlaceholderTakesTheChosenFatherIntoTheExistingRow)
{
    m_tree.buildTree(m_kira);
    // The father placeholder is stored as the id "n", with the path "v" from the root.
    const int placeholder = int(m_tree.ids().indexOf("n"));
    ASSERT_EQ(m_tree.paths()[placeholder], "v");
    press(m_tree.boxes()[placeholder]);
    ASSERT_EQ(m_shown, m_tree.slotMenu());
    choose("Max");
    m_tree.addStammAction()->trigger();
    EXPECT_EQ(parents(m_kira).mother, m_mona);
    EXPECT_EQ(parents(m_kira).father, m_max);

    // Cancelled: nothing changes.
    press(m_tree.addFieldRects()[0]);
    ASSERT_EQ(m_tree.childId(), m_mona);
    m_tree.setChoiceRun([](AhnenSelectWidget &) { return false; });
    m_tree.addStammAction()->trigger();
    EXPECT_EQ(parents(m_mona).id, ObjectDataStore::instance().pedigree().getEltern("nobody").id);
}

TEST_F(OverTreeWidgetTest, AForeignChildGetsTheParentInItsOwnRecord)
{
    const QString stranger = m_folder.addFremdtier("Fremde", "weiblich");
    storeParents(stranger, "", m_kira);
    m_tree.buildTree(m_kira);
    const int field = int(m_tree.addFieldPaths().indexOf("mm"));
    ASSERT_GE(field, 0);
    press(m_tree.addFieldRects()[field]);
    EXPECT_EQ(m_tree.childId(), stranger);
    choose("Oma");
    m_tree.addStammAction()->trigger();
    // For a foreign child, the chosen parent goes into the foreign record's mother field, and no
    // parents row is created.
    EXPECT_EQ(ObjectDataStore::instance().foreign().getFremdtier(stranger).mother.trimmed(), m_oma);
    EXPECT_EQ(parents(stranger).id, ObjectDataStore::instance().pedigree().getEltern("nobody").id) << "no parents row";
}

TEST_F(OverTreeWidgetTest, RemovingHappensOnlyOnYes)
{
    m_tree.buildTree(m_kira);
    const QRect mona = m_tree.boxes()[boxOf(m_mona)];
    // Answers 1 and -1 both leave the link in place, and each still asks once.
    for (int answer : {1, -1}) {
        SCOPED_TRACE(answer);
        m_answer = answer;
        press(mona);
        ASSERT_EQ(m_shown, m_tree.animalMenu());
        m_tree.removeAction()->trigger();
        EXPECT_EQ(parents(m_kira).mother, m_mona);
    }
    EXPECT_EQ(m_asked.size(), 2);
    EXPECT_TRUE(m_asked.first().startsWith("Achtung | Sie beabsichtigen dieses Tier"));
    m_answer = 0;
    press(mona);
    m_tree.removeAction()->trigger();
    // Removing stores the placeholder in Kira's row instead of deleting the row.
    EXPECT_EQ(parents(m_kira).mother, "n");
    // No parent is left: Kira alone, with her add fields.
    EXPECT_EQ(m_tree.ids(), QStringList{m_kira});
    EXPECT_EQ(m_tree.addFieldPaths(), QStringList({"v", "m"}));
    EXPECT_TRUE(ObjectDataStore::instance().info().hasTierId(m_mona)) << "only the link is cut";
}

// Choosing the child itself, or any of its descendants, as an ancestor would create a loop. It
// raises a warning instead, and nothing is stored.
TEST_F(OverTreeWidgetTest, TheChildOrItsDescendantIsRefusedAsAncestor)
{
    m_tree.buildTree(m_kira);
    // Kira as her own mother's mother: she descends from Mona.
    press(m_tree.addFieldRects()[1]);
    ASSERT_EQ(m_tree.childId(), m_mona);
    choose("Kira");
    m_tree.addStammAction()->trigger();
    ASSERT_EQ(m_asked.size(), 1);
    EXPECT_TRUE(m_asked.first().startsWith("Achtung | Dieses Tier kann hier nicht als Ahne"));
    EXPECT_EQ(parents(m_mona).id, ObjectDataStore::instance().pedigree().getEltern("nobody").id);

    // Mona as her own mother.
    press(m_tree.addFieldRects()[1]);
    choose("Mona");
    m_tree.addStammAction()->trigger();
    // The second refusal adds exactly one more warning.
    EXPECT_EQ(m_asked.size(), 2);
    EXPECT_EQ(parents(m_mona).id, ObjectDataStore::instance().pedigree().getEltern("nobody").id);
}

TEST_F(OverTreeWidgetTest, TheRootOpensButCannotBeEdited)
{
    m_tree.buildTree(m_kira);
    // The root box is index 0. It has no path, so remove does nothing and asks nothing, while open
    // is still allowed.
    press(m_tree.boxes()[0], Qt::LeftButton);
    ASSERT_EQ(m_shown, m_tree.animalMenu());
    EXPECT_TRUE(m_tree.openAction()->isEnabled());
    EXPECT_FALSE(m_tree.editFremdAction()->isEnabled());
    EXPECT_TRUE(m_tree.selectedPath().isEmpty());
    m_answer = 0;
    m_tree.removeAction()->trigger();
    EXPECT_TRUE(m_asked.isEmpty());
    QSignalSpy open(&m_tree, &OverTreeWidget::openClickedAhne);
    m_tree.openAction()->trigger();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.at(0).at(0).toString(), m_kira);

    // Nothing hit: a right press asks the page for its menu.
    QSignalSpy empty(&m_tree, &OverTreeWidget::simpleRightClick);
    // A press that hits no box, field or marker emits simpleRightClick instead of showing a menu.
    pressAt(m_tree, QPoint(2, 2), Qt::RightButton);
    EXPECT_EQ(empty.size(), 1);
}

TEST_F(OverTreeWidgetTest, FollowingABranchAndGoingBack)
{
    // With two generations shown, Oma lies beyond the edge, so Mona's line gets one branch marker.
    storeParents(m_oma, "", m_mona); // Mona's mother beyond the shown generations
    m_tree.buildTree(m_kira);
    ASSERT_EQ(m_tree.branchRects().size(), 1);
    EXPECT_FALSE(m_tree.backRect().isValid());
    QSignalSpy centre(&m_tree, &OverTreeWidget::pleaseCenter);
    press(m_tree.branchRects().first());
    // Following the branch re-roots the tree at Mona and records the previous root. The back
    // marker exists only while there is a previous root to return to.
    EXPECT_EQ(m_tree.rootHistory(), QStringList({m_kira, m_mona}));
    EXPECT_EQ(m_tree.ids().first(), m_mona);
    ASSERT_TRUE(m_tree.backRect().isValid());
    press(m_tree.backRect());
    EXPECT_EQ(m_tree.rootHistory(), QStringList({m_kira}));
    EXPECT_EQ(m_tree.ids().first(), m_kira);
    EXPECT_EQ(centre.size(), 2);
}

TEST_F(OverTreeWidgetTest, TipsFollowTheBoxesUnlessSwitchedOff)
{
    m_tree.buildTree(m_kira);
    // Root, Mona, the father's placeholder and Mona's two add fields.
    ASSERT_EQ(m_tree.tipTexts().size(), 5);
    EXPECT_EQ(m_tree.tipTexts()[0], "Kira");
    EXPECT_TRUE(m_tree.tipTexts()[2].contains("UNBEKANNT"));
    moveTo(m_tree, m_tree.boxes()[1].center());
    ASSERT_NE(m_tree.toolTip(), nullptr);
    EXPECT_EQ(m_tree.toolTip()->tipRect(), m_tree.boxes()[1]);

    OverTreeWidget quiet;
    // The setting is written before the second tree is built, so that tree shows no tip while this
    // one keeps its own.
    ProgramSettings::instance().writeString(SettingId::NoTreetips, "1");
    quiet.buildTree(m_kira);
    moveTo(quiet, quiet.boxes()[1].center());
    EXPECT_EQ(quiet.toolTip(), nullptr);
}

} // namespace
