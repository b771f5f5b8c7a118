/*
 * Tests the ancestor choice widget. It is built with a flag for the sex and a flag for stock or
 * foreign animals. It fills a combo box with the matching animals, sorted by name, returns the key
 * of the chosen entry, and offers a button for a new foreign animal only in foreign mode.
 */
#include "AhnenSelectWidget.h"
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "StoreStockNames.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AhnenSelectWidgetTest : public ::testing::Test
{
protected:
    void TearDown() override { m_folder.close(); }
    DataFolderBuilder m_folder;
};

// Collects the combo box texts in their shown order.
QStringList entries(const AhnenSelectWidget &dialog)
{
    QStringList texts;
    for (int i = 0; i < dialog.choice()->count(); ++i)
        texts.append(dialog.choice()->itemText(i));
    return texts;
}

TEST_F(AhnenSelectWidgetTest, OffersTheAnimalsOfTheSlotsSexAndKind)
{
    const QString mona = m_folder.addStammtier("Mona", "weiblich");
    m_folder.addStammtier("Max", "männlich");
    m_folder.addStammtier("Anna", "weiblich");
    const QString stranger = m_folder.addFremdtier("Fremde", "weiblich");
    m_folder.addFremdtier("Fremder", "männlich");
    // The name lists are reloaded after the animals are added and before any widget is built.
    ObjectDataStore::instance().stockNames().reloadWeibchenLists();
    ObjectDataStore::instance().stockNames().reloadMaennchenLists();

    AhnenSelectWidget females(nullptr, true, true);
    EXPECT_EQ(females.windowTitle(), "Weiblicher Ahnen...");
    // Anna comes before Mona although Mona was added first; males and foreign animals are left
    // out. Index 1 is therefore Mona.
    EXPECT_EQ(entries(females), QStringList({"Anna", "Mona"}));
    EXPECT_EQ(females.newFremdButton(), nullptr);
    females.choice()->setCurrentIndex(1);
    EXPECT_EQ(females.selectedId(), mona);

    AhnenSelectWidget foreign(nullptr, true, false);
    ASSERT_EQ(foreign.choice()->count(), 1);
    // A foreign entry is checked only by its start, since it can show more than the name.
    EXPECT_TRUE(foreign.choice()->itemText(0).startsWith("Fremde"));
    EXPECT_EQ(foreign.selectedId(), stranger);
    ASSERT_NE(foreign.newFremdButton(), nullptr);
    EXPECT_TRUE(foreign.newFremdButton()->isEnabled());

    AhnenSelectWidget males(nullptr, false, true);
    EXPECT_EQ(males.windowTitle(), "Männlicher Ahnen...");
    EXPECT_EQ(entries(males), QStringList({"Max"}));
}

TEST_F(AhnenSelectWidgetTest, AnEmptyChoiceGivesANullId)
{
    AhnenSelectWidget foreign(nullptr, false, false);
    EXPECT_EQ(foreign.choice()->count(), 0);
    // With no entries the id is a null string, in both modes.
    EXPECT_TRUE(foreign.selectedId().isNull());
    AhnenSelectWidget stock(nullptr, false, true);
    EXPECT_TRUE(stock.selectedId().isNull());
}

} // namespace
