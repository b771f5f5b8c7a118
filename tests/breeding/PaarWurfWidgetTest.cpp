/*
 * Tests the page that shows an animal's matings beside its litters. They cover the hide toggles
 * and their labels, a filler shown only when both lists are hidden, and the loading and clearing
 * of an animal. They also cover forwarding a request to open a partner, the linked selection
 * between the two lists, and keeping the open litter and selected young when the store changes
 * elsewhere. Each test builds its own page.
 */
#include "LitterFixture.h"
#include "StoreStock.h"

#include "Litter.h"
#include "PaarWurfWidget.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "ZuchtWidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

TEST_F(LitterTest, HidingBothListsShowsTheFillerAndShowingOneHidesIt)
{
    PaarWurfWidget page;
    EXPECT_TRUE(page.filler()->isHidden());
    // Labels start with two spaces and end with one, but after a hide and show they lose them, so
    // the exact texts are compared.
    EXPECT_EQ(page.matingLabel()->text(), "  Verpaarungen: ");
    EXPECT_EQ(page.litterLabel()->text(), "  Würfe: ");

    page.matingToggle()->click();
    EXPECT_TRUE(page.matingList()->isHidden());
    EXPECT_EQ(page.matingLabel()->text(), "Verpaarungen verborgen");
    EXPECT_TRUE(page.filler()->isHidden());
    page.litterToggle()->click();
    EXPECT_TRUE(page.litter()->isHidden());
    EXPECT_EQ(page.litterLabel()->text(), "Würfe verborgen");
    // Only with both lists hidden does the filler appear.
    EXPECT_FALSE(page.filler()->isHidden());

    page.matingToggle()->click();
    EXPECT_FALSE(page.matingList()->isHidden());
    EXPECT_EQ(page.matingLabel()->text(), "Verpaarungen:");
    EXPECT_TRUE(page.filler()->isHidden());
    page.litterToggle()->click();
    EXPECT_EQ(page.litterLabel()->text(), "Würfe:");
    EXPECT_TRUE(page.filler()->isHidden());
}

TEST_F(LitterTest, AHiddenTreeStaysHiddenButIsLoadedWithTheAnimal)
{
    buildHerd();
    PaarWurfWidget page;
    page.litterToggle()->click();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bruno));
    page.loadAnimal(m_bruno);
    EXPECT_TRUE(page.litter()->isHidden());
    // Three rows for Bruno show the hidden tree was still filled; clearing empties it but leaves
    // it hidden.
    EXPECT_EQ(page.litter()->model()->rowCount(), 3);
    page.clearAnimal();
    EXPECT_EQ(page.litter()->model()->rowCount(), 0);
    EXPECT_TRUE(page.litter()->isHidden());
}

TEST_F(LitterTest, GoingToAPartnerIsPassedOnToTheMainWindow)
{
    PaarWurfWidget page;
    QStringList asked;
    QObject::connect(&page, &PaarWurfWidget::enterExLoverFromPaar,
                     [&](const QString &animal, const QString &litter) { asked.append(animal + "/" + litter); });
    // The tree's signal is emitted directly, and the page must pass both strings on unchanged in
    // one call.
    emit page.litter()->openParent("7", "12");
    EXPECT_EQ(asked, QStringList{"7/12"});
}

TEST_F(LitterTest, AClickOnAMatingEntrySelectsItsLitterAndALitterItsEntry)
{
    buildHerd();
    const QString entry = addEntry(m_bruno, m_bella, "01.01.2025", m_late);
    addEntry(m_bruno, m_bella, "01.06.2024", m_early);
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bella));
    PaarWurfWidget page;
    page.loadAnimal(m_bella);
    ZuchtWidget *list = page.matingList();
    ASSERT_EQ(list->model()->rowCount(), 2);
    // The order of the two entries is not fixed, so the row holding the later entry is found by
    // its key column.
    const int row = list->model()->index(0, ZuchtWidget::IdColumn).data().toString() == entry ? 0 : 1;
    list->aSingleClick(list->model()->index(row, 0));
    const QModelIndex tree = page.litter()->view()->currentIndex();
    EXPECT_EQ(tree.siblingAtColumn(Litter::RealIdColumn).data().toString(), m_late);

    // 1 - tree.row() picks the other of the two litter rows, e.g. row 0 becomes 1; selecting it
    // must move the mating list off the entry row.
    page.litter()->aSingleClick(page.litter()->model()->index(1 - tree.row(), 0));
    EXPECT_NE(list->view()->currentIndex().row(), row);
    page.clearAnimal();
    EXPECT_EQ(list->model()->rowCount(), 0);
}

// Another window adds a young to the earlier litter: both lists are read
// again, and the litter the user had open and the young selected stay so.
TEST_F(LitterTest, AChangeElsewhereKeepsTheOpenLitterAndTheSelectedYoung)
{
    buildHerd();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bella));
    PaarWurfWidget page;
    page.show();
    page.loadAnimal(m_bella);
    Litter *tree = page.litter();
    tree->selectThisJungtier(m_late, "3");
    // A young shows its litter key, then j and its number; here it is the third young of the later
    // litter.
    ASSERT_EQ(tree->view()->currentIndex().data().toString(), m_late + "j3");
    const auto litterRow = [tree](const QString &litter) {
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            if (tree->model()->index(row, Litter::RealIdColumn).data().toString() == litter)
                return tree->model()->index(row, 0);
        return QModelIndex();
    };
    const auto youngOf = [tree](const QModelIndex &litter) {
        // Under a litter row, child row 1 holds the young, so its row count is the number of
        // young.
        const QModelIndex strength = tree->model()->index(1, 0, litter);
        return tree->model()->rowCount(strength);
    };
    ASSERT_EQ(youngOf(litterRow(m_early)), 2);

    addYoung(m_early, 3, QStringLiteral("weiblich"));
    // Pending events are processed so that the page's reaction to the store change runs before the
    // checks.
    QCoreApplication::processEvents();

    EXPECT_EQ(youngOf(litterRow(m_early)), 3);
    EXPECT_EQ(tree->view()->currentIndex().data().toString(), m_late + "j3");
    // The later litter stays expanded, and the earlier one stays collapsed although it was
    // reloaded.
    EXPECT_TRUE(tree->view()->isExpanded(litterRow(m_late)));
    EXPECT_FALSE(tree->view()->isExpanded(litterRow(m_early)));
}
