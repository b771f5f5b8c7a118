#include "LitterFixture.h"

#include "Litter.h"
#include "PaarWurfWidget.h"
#include "SpecialItemModel.h"

#include <QLabel>
#include <QPushButton>

TEST_F(LitterTest, HidingBothListsShowsTheFillerAndShowingOneHidesIt)
{
    PaarWurfWidget page;
    EXPECT_TRUE(page.filler()->isHidden());
    EXPECT_EQ(page.matingLabel()->text(), "  Verpaarungen: ");
    EXPECT_EQ(page.litterLabel()->text(), "  Würfe: ");
    EXPECT_FALSE(page.matingList()->isEnabled()) << "the mating list is not part of the program yet";

    page.matingToggle()->click();
    EXPECT_TRUE(page.matingList()->isHidden());
    EXPECT_EQ(page.matingLabel()->text(), "Verpaarungen verborgen");
    EXPECT_TRUE(page.filler()->isHidden());
    page.litterToggle()->click();
    EXPECT_TRUE(page.litter()->isHidden());
    EXPECT_EQ(page.litterLabel()->text(), "Würfe verborgen");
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
    ASSERT_TRUE(store().loadCurrentStammtier(m_bruno));
    page.loadAnimal(m_bruno);
    EXPECT_TRUE(page.litter()->isHidden());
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
    emit page.litter()->openParent("7", "12");
    EXPECT_EQ(asked, QStringList{"7/12"});
}
