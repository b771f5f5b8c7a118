/*
 * Tests the blood-relations page, which lists relatives of one animal by degree: young,
 * grandchildren, all descendants, ancestors as a list or tree, full and half siblings. The fixture
 * builds one family of stock animals, litters and young, and show() loads an animal for a chosen
 * degree, after which the helpers read the page's item model row by row. Lists end with a total
 * row, and trees mark repeated animals and cut loops or very long lines with a notice. Context
 * menu actions are checked through their enabled state and through the openFromBlood signal they
 * emit.
 */
#include "BloodWidget.h"
#include "DataFolderBuilder.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Anna and Bert have the litter of Cora, Dino and Flo; Cora and Dino were taken
// into the stock and have the young Emil together.
class BloodWidgetTest : public ::testing::Test
{
protected:
    // Cora and Dino exist twice: as young in Anna and Bert's litter and as stock animals linked to
    // those young; Emil is the young of the stock pair, so he is Anna's grandchild through both.
    void SetUp() override
    {
        m_anna = m_folder.addStammtier("Anna", "weiblich");
        m_bert = m_folder.addStammtier("Bert", "männlich");
        const QString litter = m_folder.addWurf(m_anna, m_bert, "01.03.2025");
        m_cora = m_folder.addJungtier(litter, "1", "Cora", "weiblich");
        m_dino = m_folder.addJungtier(litter, "2", "Dino", "männlich");
        m_flo = m_folder.addJungtier(litter, "3", "Flo", "männlich");
        m_coraStock = takeIntoStock(m_cora, "Cora", "weiblich");
        m_dinoStock = takeIntoStock(m_dino, "Dino", "männlich");
        const QString second = m_folder.addWurf(m_coraStock, m_dinoStock, "01.03.2026");
        m_emil = m_folder.addJungtier(second, "1", "Emil", "männlich");
        // Showing the context menu is replaced by a no-op, so popTheContextMenu fills the actions
        // without opening a real menu.
        m_page.setMenuShown([](QMenu *, const QPoint &) {});
    }
    void TearDown() override { m_folder.close(); }

    // Creates a stock animal, links the young record to it, and stores Anna and Bert as its
    // parents, so both the litter and the parent links lead to it.
    QString takeIntoStock(const QString &young, const QString &name, const QString &sex)
    {
        const QString id = m_folder.addStammtier(name, sex);
        ObjectDataStore::instance().litters().setJungtierStamm(young, id, name);
        storeParents(m_anna, m_bert, id);
        return id;
    }

    // The animal is made the current stock animal and the degree row is chosen before loadAnimal,
    // so the load fills the table for that degree.
    void show(const QString &animal, int degree)
    {
        ObjectDataStore::instance().stock().loadCurrentStammtier(animal);
        m_page.degreeList()->setCurrentRow(degree);
        m_page.loadAnimal(animal);
    }

    // Reads the display text of one cell, at top level or under the given parent row.
    QString text(int row, int column, const QModelIndex &parent = {}) const
    {
        return m_page.model()->index(row, column, parent).data().toString();
    }

    // Collects one column over all rows under the parent, the total and notice rows included.
    QStringList column(int column, const QModelIndex &parent = {}) const
    {
        QStringList texts;
        for (int row = 0; row < m_page.model()->rowCount(parent); ++row)
            texts.append(text(row, column, parent));
        return texts;
    }

    // The enabled state of the litter and the animal action on the row.
    std::pair<bool, bool> animalActions(const QModelIndex &index)
    {
        // The row is made current before the menu is built, because the actions are enabled
        // according to the current row.
        m_page.tree()->setCurrentIndex(index);
        m_page.popTheContextMenu(QPoint());
        const QList<QAction *> actions = m_page.contextActions();
        return {actions[0]->isEnabled(), actions[1]->isEnabled()};
    }

    DataFolderBuilder m_folder;
    QString m_anna, m_bert, m_cora, m_dino, m_flo, m_coraStock, m_dinoStock, m_emil;
    // Declared after m_folder, so the page is built after the builder and destroyed before it.
    BloodWidget m_page;
};

TEST_F(BloodWidgetTest, startsWithTheYoungAndTheirTotal)
{
    // A new page starts on the young degree.
    EXPECT_EQ(m_page.degreeList()->currentRow(), BloodWidget::Young);
    show(m_anna, BloodWidget::Young);
    // Three young and the total row, whose name cell is empty.
    EXPECT_EQ(column(BloodWidget::Name), QStringList({"Cora", "Dino", "Flo", ""}));
    EXPECT_EQ(column(BloodWidget::Term).first(), "Pup");
    EXPECT_EQ(text(0, BloodWidget::Born), "01.03.2025");
    // The Sid column holds the id of the stock animal Cora became.
    EXPECT_EQ(text(0, BloodWidget::Sid), m_coraStock);
    EXPECT_EQ(text(3, BloodWidget::Term), "Gesamt: 3");
}

TEST_F(BloodWidgetTest, sharedGrandchildIsListedOnceAsGrandchildAndTwiceInTheHierarchy)
{
    show(m_anna, BloodWidget::Grandchildren);
    // Emil is Anna's grandchild through both Cora and Dino but is listed only once.
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Grandchild", "Gesamt: 1"}));
    EXPECT_EQ(text(0, BloodWidget::Tid), m_emil);

    show(m_anna, BloodWidget::AllDescendants);
    // Three young plus Emil give a total of 4, and the second appearance of Emil counts as one
    // duplicate.
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Pup", "Pup", "Pup", "Gesamt: 4", "Dubletten: 1"}));
    const QModelIndex cora = m_page.model()->index(0, 0);
    const QModelIndex dino = m_page.model()->index(1, 0);
    EXPECT_EQ(column(BloodWidget::Term, cora), QStringList({"Grandchild"}));
    EXPECT_EQ(column(BloodWidget::Tid, dino), QStringList({m_emil}));
    // Only the second occurrence, under Dino, carries a decoration icon.
    EXPECT_TRUE(m_page.model()->index(0, 0, cora).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(m_page.model()->index(0, 0, dino).data(Qt::DecorationRole).isNull()); // the duplicate
    EXPECT_TRUE(m_page.tree()->isExpanded(cora));
}

TEST_F(BloodWidgetTest, separatorEmptiesTheTableAndKeepsTheHeader)
{
    show(m_anna, BloodWidget::Ancestors);
    // Choosing the separator entry clears all rows but keeps the column headers.
    m_page.raiseTheWidget(m_page.degreeList()->item(BloodWidget::Separator2));
    EXPECT_EQ(m_page.model()->rowCount(), 0);
    EXPECT_EQ(m_page.model()->headerData(BloodWidget::Contact, Qt::Horizontal).toString(), "Züchter/Abnehmer");
}

TEST_F(BloodWidgetTest, colouringTogglesAndIsStored)
{
    show(m_anna, BloodWidget::Young);
    EXPECT_FALSE(m_page.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    // Each click toggles the sex colouring, stores it in the program settings at once and
    // recolours the rows.
    m_page.colourButton()->click();
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::BloodSexColoring), 1);
    // Row 0 is Cora (female) and row 1 is Dino (male), so the two background colours belong to the
    // two sexes.
    EXPECT_EQ(m_page.model()->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(252, 239, 252));
    EXPECT_EQ(m_page.model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(220, 252, 252));
    m_page.colourButton()->click();
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::BloodSexColoring), 0);
    EXPECT_FALSE(m_page.model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    // A fresh page reads the stored setting, which is off again after the second click.
    EXPECT_TRUE(BloodWidget().sexColouring() == false);
}

TEST_F(BloodWidgetTest, contextMenuEnablesTheActionsOfTheRowKind)
{
    show(m_anna, BloodWidget::Young);
    const SpecialItemModel *model = m_page.model();
    // Action 0 is the litter action and action 1 the animal action; a young that became a stock
    // animal enables both.
    EXPECT_EQ(animalActions(model->index(0, 1)), std::make_pair(true, true));   // young in the stock
    EXPECT_EQ(animalActions(model->index(2, 1)), std::make_pair(true, false));  // young never taken in
    // The total row has no animal, so both actions are off.
    EXPECT_EQ(animalActions(model->index(3, 0)), std::make_pair(false, false)); // the total
    // In the young list the contact entry opens the buyer's data.
    EXPECT_EQ(m_page.contextActions()[2]->text(), "Öffne Daten des Abnehmers");

    QSignalSpy opened(&m_page, &BloodWidget::openFromBlood);
    animalActions(model->index(2, 1));
    // The litter action on Flo emits openFromBlood with Flo's id as first and 0 as third argument.
    m_page.openWurf();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), m_flo);
    EXPECT_EQ(opened.at(0).at(2).toUInt(), 0u);

    // Cora's ancestors: her stock mother and her foreign-bred grandmother.
    const QString ulla = m_folder.addFremdtier("Ulla", "weiblich");
    // Ulla is stored as Anna's mother, so Cora's ancestor tree holds Anna with Ulla nested under
    // her.
    storeParents(ulla, "", m_anna);
    show(m_coraStock, BloodWidget::AncestorTree);
    const QModelIndex mother = model->index(0, 0);
    // An ancestor row enables only the animal action, and the contact entry switches to the
    // breeder's data.
    EXPECT_EQ(animalActions(mother), std::make_pair(false, true));
    EXPECT_EQ(m_page.contextActions()[2]->text(), "Öffne Daten des Züchters");
    // Action 3 opens all rows below and is enabled on a collapsed row with children; action 4
    // closes the branch from a child row.
    EXPECT_TRUE(m_page.contextActions()[3]->isEnabled()); // collapsed with children: open all
    EXPECT_EQ(animalActions(model->index(0, 0, mother)), std::make_pair(false, true)); // foreign: its data card
    EXPECT_FALSE(m_page.contextActions()[3]->isEnabled());
    EXPECT_TRUE(m_page.contextActions()[4]->isEnabled()); // a child row can close its branch
    m_page.tree()->setCurrentIndex(mother);
    m_page.popTheContextMenu(QPoint());
    m_page.openStamm();
    // The animal action on Anna emits her id with 1 as third argument.
    EXPECT_EQ(opened.last().at(0).toString(), m_anna);
    EXPECT_EQ(opened.last().at(2).toUInt(), 1u);
}

TEST_F(BloodWidgetTest, openAllWithoutARowExpandsTheWholeTree)
{
    show(m_anna, BloodWidget::AllDescendants);
    m_page.tree()->collapseAll();
    // With no current row, the open-all action expands every row of the tree.
    m_page.tree()->setCurrentIndex({});
    m_page.popTheContextMenu(QPoint());
    m_page.openAllFor();
    EXPECT_TRUE(m_page.tree()->isExpanded(m_page.model()->index(0, 0)));
    EXPECT_TRUE(m_page.tree()->isExpanded(m_page.model()->index(1, 0)));
}

// Ancestors: mother, her father, his foreign father, and that one's mother.
TEST_F(BloodWidgetTest, ancestorTermsFollowTheDepth)
{
    const QString x = m_folder.addStammtier("X", "weiblich");
    const QString p2 = m_folder.addStammtier("P2", "männlich");
    const QString p3 = m_folder.addFremdtier("P3", "männlich");
    const QString p4 = m_folder.addStammtier("P4", "weiblich");
    // The chain runs X, Anna as her mother, P2 as Anna's father, foreign P3 as P2's father, P4 as
    // P3's mother; foreign parents go through setFremdtierEltern instead of storeParents.
    storeParents(m_anna, "", x);
    storeParents("", p2, m_anna);
    storeParents("", p3, p2);
    FREMDTIER_ parents;
    parents.mother = p4;
    parents.father = "n";
    ObjectDataStore::instance().pedigree().setFremdtierEltern(p3, parents);

    show(x, BloodWidget::Ancestors);
    // Each ancestor's term depends on its depth and sex: mother, grandfather, great-grandfather,
    // great-great-grandmother.
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Mutter", "Grandfather", "Ur-GF", "Ur-Ur-GM"}));
    EXPECT_EQ(column(BloodWidget::Tid), QStringList({m_anna, p2, p3, p4}));
    EXPECT_EQ(m_page.model()->headerData(BloodWidget::Contact, Qt::Horizontal).toString(), "Züchter/Abnehmer");

    show(x, BloodWidget::AncestorTree);
    QModelIndex row = m_page.model()->index(0, 0);
    QStringList nested;
    // Following the first child of each row walks down the tree; each generation is nested under
    // the previous one.
    while (row.isValid()) {
        nested.append(row.data().toString());
        row = m_page.model()->index(0, 0, row);
    }
    EXPECT_EQ(nested, QStringList({"Mutter", "Grandfather", "Ur-GF", "Ur-Ur-GM"}));
    // The tree has a single top row and, unlike the lists, no total row.
    EXPECT_EQ(m_page.model()->rowCount(), 1); // no total row
}

TEST_F(BloodWidgetTest, ancestorListsOfALoopAndOfALongLineEndWithANotice)
{
    const QString a = m_folder.addStammtier("A", "weiblich");
    const QString b = m_folder.addStammtier("B", "weiblich");
    // A and B are each other's mother, so the ancestor list stops after B with the loop notice.
    storeParents(b, "", a);
    storeParents(a, "", b);
    show(a, BloodWidget::Ancestors);
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Mutter", BloodWidget::loopNotice()}));

    QString child = m_folder.addStammtier("L0", "weiblich");
    const QString start = child;
    // Builds a line of 22 mothers above L0, longer than the lists follow.
    for (int g = 1; g <= 22; ++g) {
        const QString mother = m_folder.addStammtier(QString("L%1").arg(g), "weiblich");
        storeParents(mother, "", child);
        child = mother;
    }
    show(start, BloodWidget::AncestorTree);
    const QStringList top = column(BloodWidget::Term);
    ASSERT_EQ(top.size(), 2);
    // The tree shows the first ancestor and, beside it, the notice that the line was cut after 20
    // generations.
    EXPECT_EQ(top.last(), BloodWidget::cutNotice(20, 10000));
    show(start, BloodWidget::Ancestors);
    // The flat list holds 20 ancestors and the notice as row 20.
    EXPECT_EQ(m_page.model()->rowCount(), 21);
    // The notice has no animal: both animal actions are off.
    EXPECT_EQ(animalActions(m_page.model()->index(20, 0)), std::make_pair(false, false));
}

// Mia and Max have the litter of Ida (later in the stock), Jan and Lea (in the
// stock); Kai is their stock son by parent links only.
TEST_F(BloodWidgetTest, fullSiblingsComeOnceAndNeedBothParents)
{
    const QString mia = m_folder.addStammtier("Mia", "weiblich");
    const QString max = m_folder.addStammtier("Max", "männlich");
    const QString litter = m_folder.addWurf(mia, max, "01.05.2025");
    const QString ida = m_folder.addJungtier(litter, "1", "Ida", "weiblich");
    m_folder.addJungtier(litter, "2", "Jan", "männlich");
    const QString lea = m_folder.addJungtier(litter, "3", "Lea", "weiblich");
    const QString idaStock = m_folder.addStammtier("Ida", "weiblich");
    ObjectDataStore::instance().litters().setJungtierStamm(ida, idaStock, "Ida");
    const QString leaStock = m_folder.addStammtier("Lea", "weiblich");
    ObjectDataStore::instance().litters().setJungtierStamm(lea, leaStock, "Lea");
    const QString kai = m_folder.addStammtier("Kai", "männlich");
    for (const QString &id : {idaStock, leaStock, kai})
        storeParents(mia, max, id);

    show(idaStock, BloodWidget::Siblings);
    // Ida appears neither as young nor as stock animal; Lea is listed once although she has both
    // records, and Kai is found through his parent links alone.
    EXPECT_EQ(column(BloodWidget::Name), QStringList({"Jan", "Lea", "Kai", ""}));
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Bruder", "Schwester", "Bruder", "Gesamt: 3"}));

    // Mother known, father not: nobody is a full sibling, though others share that.
    const QString x = m_folder.addStammtier("X", "weiblich");
    const QString y = m_folder.addStammtier("Y", "weiblich");
    const QString z = m_folder.addStammtier("Z", "männlich");
    // X and Y share only a known mother, and Z has no parents, so neither has a full sibling.
    storeParents(mia, "", x);
    storeParents(mia, "", y);
    storeParents("", "", z);
    show(x, BloodWidget::Siblings);
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Gesamt: 0"}));
    show(z, BloodWidget::Siblings);
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Gesamt: 0"}));
}

TEST_F(BloodWidgetTest, halfSiblingsByFatherShowOwnBreedingWithoutBuyer)
{
    const QString other = m_folder.addStammtier("Olga", "weiblich");
    // Pia is a young of Bert with another mother, so she is Cora's half sibling on the father's
    // side only.
    const QString litter = m_folder.addWurf(other, m_bert, "01.06.2025");
    m_folder.addJungtier(litter, "1", "Pia", "weiblich");
    show(m_coraStock, BloodWidget::HalfSiblings);
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Väterlicherseits:", "Gesamt: 1"}));
    const QModelIndex paternal = m_page.model()->index(0, 0);
    // Half siblings are grouped under a paternal heading row, and one from the user's own litters
    // shows "my breeding" as contact because no buyer is set.
    EXPECT_EQ(column(BloodWidget::Term, paternal), QStringList({"Halbschwester"}));
    EXPECT_EQ(column(BloodWidget::Contact, paternal), QStringList({"my breeding"}));

    show(m_anna, BloodWidget::HalfSiblings);
    // Anna has no stored parents, so she has no half siblings.
    EXPECT_EQ(column(BloodWidget::Term), QStringList({"Gesamt: 0"}));
}

} // namespace
