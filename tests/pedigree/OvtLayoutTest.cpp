/*
 * Checks the pedigree layout engines for the three views by laying out small ancestor trees stored
 * in a temporary data folder. It compares picture size, box rectangles, IDs, path strings,
 * connector end points and per-generation offsets against hand-computed pixel values. The fixture
 * creates animals through DataFolderBuilder and links them with storeParents. Each test that has
 * ancestors writes the shown-generations setting through the ProgramSettings singleton before
 * calling layout. Boxes come back in breadth-first order: the root, then mother and father, then
 * their parents, so index 3 has path "mm" and index 4 has path "mv".
 */
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "OvtLayoutHorizontal.h"
#include "OvtLayoutVertical.h"
#include "OvtLayoutVerticalReversed.h"
#include "StoredParents.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a rectangle from two inclusive corners, so box(100, 100, 139, 119) is 40 wide and 20
// tall, the size of a normal vertical-view box.
QRect box(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); }

class OvtLayoutTest : public ::testing::Test
{
protected:
    // Only the folder is closed here; the generation setting stays in the singleton, so any test
    // whose result depends on depth writes that setting itself.
    void TearDown() override { m_folder.close(); }

    // Maps the view number used by the case tables to an engine: 1 is horizontal, 2 is vertical
    // reversed, and 0 or any other value is vertical.
    static std::unique_ptr<OvtLayout> engine(int view)
    {
        if (view == 1)
            return std::make_unique<OvtLayoutHorizontal>();
        if (view == 2)
            return std::make_unique<OvtLayoutVerticalReversed>();
        return std::make_unique<OvtLayoutVertical>();
    }
    // Stores the number of shown generations, root included, as text, the form the setting is kept
    // in; 4 shows the root plus three ancestor generations.
    static void setShown(int generations)
    {
        ProgramSettings::instance().writeString(SettingId::Stammdirect, QString::number(generations));
    }
    // An animal with `depth` complete generations of ancestors; its ID.
    QString completeTree(int depth, const QString &name = QStringLiteral("R"))
    {
        // Every animal gets the same sex, and the name grows by "m" or "v" per step, so "Rmv" is
        // the root's mother's father; depth 3 yields 1 + 2 + 4 + 8 = 15 animals.
        const QString id = m_folder.addStammtier(name, "weiblich");
        if (depth > 0) {
            const QString mother = completeTree(depth - 1, name + "m");
            const QString father = completeTree(depth - 1, name + "v");
            storeParents(mother, father, id);
        }
        return id;
    }

    DataFolderBuilder m_folder;
};

TEST_F(OvtLayoutTest, RootAloneGivesTheRootBoxInItsMarginsForEveryView)
{
    const QString root = m_folder.addStammtier("Kira", "weiblich");
    struct Case
    {
        int view;
        int lineWidth;
        QSize picture;
        QRect root;
    };
    // With no ancestors only the root is placed, at the 100-pixel margin in the vertical views and
    // at 200 in the horizontal one; no setting is written, since there is nothing beyond the root
    // to show.
    const Case cases[] = {
        {0, 140, {239, 240}, box(100, 100, 139, 119)},
        {1, 100, {439, 419}, box(200, 200, 239, 219)},
        {2, 140, {239, 219}, box(100, 100, 139, 119)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        auto layout = engine(c.view);
        EXPECT_EQ(layout->layout(root), c.picture);
        EXPECT_EQ(layout->slotLineWidth(), c.lineWidth);
        EXPECT_EQ(layout->boxes, QList<QRect>{c.root});
        EXPECT_EQ(layout->ids, QStringList{root});
        // The root's path is the empty string; each ancestor's path adds "m" or "v" per step back.
        EXPECT_EQ(layout->paths, QStringList{QString()});
        // Child ends are connector points, one per ancestor box, so a lone root has none.
        EXPECT_TRUE(layout->childEnds.isEmpty());
        EXPECT_EQ(layout->shownGenerations(), 0);
        EXPECT_EQ(layout->lastGenerationIds(), QStringList{root});
        EXPECT_EQ(layout->lastGenerationRects(), QList<QRect>{c.root});
    }
}

TEST_F(OvtLayoutTest, ParentsOnlyAreTwentyApartWithTheMotherRightOfOrBelowTheFather)
{
    const QString kira = m_folder.addStammtier("Kira", "weiblich");
    const QString mona = m_folder.addStammtier("Mona", "weiblich");
    const QString max = m_folder.addStammtier("Max", "männlich");
    storeParents(mona, max, kira);
    setShown(4);
    struct Case
    {
        int view;
        QSize picture;
        QRect root, mother, father;
        QPoint childEnd, motherEnd, fatherEnd;
        QList<int> offsets;
    };
    // In view 0 the father spans x 100..139 and the mother spans 160..199, leaving 20 free pixels.
    // The 40-wide root is centred under the pair at 130..169, 31 pixels lower. Each end point is
    // the middle of a box edge: the root's top centre (149, 131) and each parent's bottom centre.
    // The reversed view mirrors this vertically, and the horizontal view puts the parents 50
    // pixels to the right of the root.
    const Case cases[] = {
        {0, {299, 271}, box(130, 131, 169, 150), box(160, 100, 199, 119), box(100, 100, 139, 119), {149, 131},
         {179, 119}, {119, 119}, {131, 100}},
        {1, {489, 459}, box(200, 220, 239, 239), box(250, 240, 289, 259), box(250, 200, 289, 219), {239, 229},
         {250, 249}, {250, 209}, {200, 250}},
        {2, {299, 249}, box(130, 100, 169, 119), box(160, 130, 199, 149), box(100, 130, 139, 149), {149, 119},
         {179, 130}, {119, 130}, {100, 130}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        auto layout = engine(c.view);
        EXPECT_EQ(layout->layout(kira), c.picture);
        EXPECT_EQ(layout->boxes, QList<QRect>({c.root, c.mother, c.father}));
        EXPECT_EQ(layout->ids, QStringList({kira, mona, max}));
        EXPECT_EQ(layout->paths, QStringList({"", "m", "v"}));
        // Each parent gets its own line, and both lines start at the same point on the child.
        EXPECT_EQ(layout->childEnds, QList<QPoint>({c.childEnd, c.childEnd}));
        EXPECT_EQ(layout->parentEnds, QList<QPoint>({c.motherEnd, c.fatherEnd}));
        // One offset per generation: the y of its row in the vertical views (131 then 100, or 100
        // then 130 reversed) and the x of its column in the horizontal view.
        EXPECT_EQ(layout->generationOffsets, c.offsets);
        EXPECT_EQ(layout->lastGenerationIds(), QStringList({mona, max}));
        EXPECT_EQ(layout->lastGenerationPaths(), QStringList({"m", "v"}));
        // The gap between the two parents is the deepest line's 20 pixels.
        if (c.view == 1) {
            EXPECT_EQ(c.mother.top() - c.father.bottom() - 1, 20);
        } else {
            EXPECT_EQ(c.mother.left() - c.father.right() - 1, 20);
        }
    }
}

TEST_F(OvtLayoutTest, ThreeCompleteGenerationsSpanEightSlotsTwentyApart)
{
    const QString root = completeTree(3);
    setShown(4);
    struct Case
    {
        int view;
        int lineWidth;
        QSize picture;
    };
    // W = 8 slots + 9 gaps of 20; the vertical picture adds 200, the horizontal 400.
    const Case cases[] = {{0, 500, {659, 333}}, {1, 340, {589, 699}}, {2, 500, {659, 309}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.view);
        auto layout = engine(c.view);
        EXPECT_EQ(layout->layout(root), c.picture);
        EXPECT_EQ(layout->slotLineWidth(), c.lineWidth);
        ASSERT_EQ(layout->boxes.size(), 15);
        EXPECT_EQ(layout->shownGenerations(), 3);
        const QList<QRect> last = layout->lastGenerationRects();
        ASSERT_EQ(last.size(), 8);
        EXPECT_EQ(layout->lastGenerationPaths().first(), "mmm");
        EXPECT_EQ(layout->lastGenerationPaths().last(), "vvv");
        for (int s = 1; s < 8; ++s) {
            // Slot 0 (the mothers' mothers' mother) lies at the far end.
            if (c.view == 1) {
                EXPECT_EQ(last[s - 1].top() - last[s].bottom() - 1, 20);
            } else {
                EXPECT_EQ(last[s - 1].left() - last[s].right() - 1, 20);
            }
        }
        // Every box except the root has one child end, so 15 boxes give 14.
        EXPECT_EQ(layout->childEnds.size(), 14);
    }
    // Generation 2 of the vertical view: gap (500 - 160) / 5 = 68.
    auto vertical = engine(0);
    vertical->layout(root);
    // Indices 3 and 4 hold the grandparents "mm" and "mv"; the mother's mother lies to the right,
    // as mothers do at every level.
    EXPECT_EQ(vertical->boxes[3].left() - vertical->boxes[4].right() - 1, 68);
}

TEST_F(OvtLayoutTest, GenerationsShownFollowTheSettingKeptToTwoToEight)
{
    const QString root = completeTree(3);
    struct Case
    {
        QString stored;
        int shownAncestors;
    };
    // The tree holds three ancestor generations, so the shown count is the limited setting minus
    // the root, capped at 3. "3" gives 2, and "8" would give 7 but stops at 3. "0" and "-5" are
    // raised to the minimum and give 1.
    const Case cases[] = {{"2", 1}, {"3", 2}, {"4", 3}, {"8", 3}, {"0", 1}, {"-5", 1}, {"40", 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        ProgramSettings::instance().writeString(SettingId::Stammdirect, c.stored);
        // The stored text may be out of range; the value read back must still lie inside the
        // limits.
        EXPECT_GE(OvtLayout::shownSetting(), OvtLayout::MinShown);
        EXPECT_LE(OvtLayout::shownSetting(), OvtLayout::MaxShown);
        OvtLayoutVertical layout;
        layout.layout(root);
        EXPECT_EQ(layout.shownGenerations(), c.shownAncestors);
    }
}

TEST_F(OvtLayoutTest, UnknownParentsBecomePlaceholdersAndTheirSubtreeFillers)
{
    // Kira: mother Mona (with both parents), father unknown.
    const QString kira = m_folder.addStammtier("Kira", "weiblich");
    const QString mona = m_folder.addStammtier("Mona", "weiblich");
    const QString oma = m_folder.addStammtier("Oma", "weiblich");
    const QString opa = m_folder.addStammtier("Opa", "männlich");
    storeParents(mona, "", kira);
    storeParents(oma, opa, mona);
    setShown(4);
    OvtLayoutVertical layout;
    layout.layout(kira);
    // The unknown father becomes one placeholder with ID "n". The two slots his parents would fill
    // get filler IDs "no". Fillers carry no path, so paths stop at five entries.
    EXPECT_EQ(layout.ids, QStringList({kira, mona, "n", oma, opa, "no", "no"}));
    EXPECT_EQ(layout.paths, QStringList({"", "m", "v", "mm", "mv"}));
    // The placeholder sits 6 pixels into its slot and is 20 wide.
    EXPECT_EQ(layout.boxes[2].width(), 20);
    EXPECT_EQ(layout.boxes[2].left(), layout.boxes[1].left() - 100 + 6);
    // The fillers take the father's parents' slots on the grandparents' row.
    EXPECT_EQ(layout.boxes[5].top(), layout.boxes[3].top());
    EXPECT_EQ(layout.boxes[5].width(), 40);
    // The second filler lies left of the first, matching fathers being placed left of mothers.
    EXPECT_LT(layout.boxes[6].left(), layout.boxes[5].left());

    OvtLayoutHorizontal horizontal;
    horizontal.layout(kira);
    // In the horizontal view the placeholder is an 18-pixel square instead of a 20-wide strip.
    EXPECT_EQ(horizontal.boxes[2].size(), QSize(18, 18));
}

TEST_F(OvtLayoutTest, AnAncestorOnItsOwnLineOfDescentEndsThatLine)
{
    // Damaged links: Kira's mother Mona has Kira as her mother.
    const QString kira = m_folder.addStammtier("Kira", "weiblich");
    const QString mona = m_folder.addStammtier("Mona", "weiblich");
    storeParents(mona, "", kira);
    storeParents(kira, "", mona);
    // The count follows the links Kira, Mona, Kira and stops at the repeat, giving 2.
    EXPECT_EQ(OvtLayout::countGenerations(kira), 2);
    setShown(8);
    OvtLayoutVertical layout;
    layout.layout(kira);
    // Kira shows once as her own grandmother, and her line ends there.
    EXPECT_EQ(layout.shownGenerations(), 2);
    // Kira's second appearance, at path "mm", is not expanded further. Mona's unknown father gives
    // "n" at "mv", and Kira's own unknown father gives a placeholder plus two fillers, so no third
    // generation appears despite a setting of 8.
    EXPECT_EQ(layout.ids, QStringList({kira, mona, "n", kira, "n", "no", "no"}));
    // The grandparent row, with four slots, is the deepest one shown, so its slots with minimum
    // 20-pixel gaps set the line width.
    EXPECT_EQ(layout.slotLineWidth(), 4 * 40 + 5 * 20);
}

} // namespace
