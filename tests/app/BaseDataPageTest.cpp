/*
 * Tests the main window's base-data page with two saved animals, Bella and Bruno. A window is
 * built only after the stored animal names are reloaded and Nager holds Bella's ID, and it is
 * shown before any clicks reach the animal list. Helpers drive the page as a user would: typing
 * into the name field, pressing buttons found by their text, and clicking rows of the list. Each
 * test then checks the name field, the window title, the store and the message boxes the fixture
 * recorded.
 */
#include "AnimalListRow.h"
#include "AppFixture.h"
#include "ControlUnit.h"
#include "MasterTool.h"
#include "MausData.h"
#include "MausList.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// The running main window with its base-data page, reopening the last animal.
class BaseDataPageTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = add("Bella", "weiblich");
        bruno = add("Bruno", "männlich");
        // Both name lists are reloaded after adding the animals and before the window reads them.
        ObjectDataStore::instance().stockNames().reloadWeibchenLists();
        ObjectDataStore::instance().stockNames().reloadMaennchenLists();
        settings().writeSystemString(SettingId::Nager, bella);
        // Created only after Nager is written, since the first test expects the window to start on
        // Bella.
        window = std::make_unique<MausMain>(1280, 1024);
        window->show();
        // Clicks in the view need the window to be on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    static QString add(const QString &name, const QString &sex)
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.status = QStringLiteral("1");
        COLOR_ colour;
        colour.rasse = QStringLiteral("Glatthaar");
        colour.farbe = QStringLiteral("Schwarz");
        return ObjectDataStore::instance().stock().addStammtier(animal, colour, false);
    }

    MausData &page() const { return *window->baseDataPage(); }
    QLineEdit *nameField() const { return page().findChild<QLineEdit *>("name"); }
    void press(const QString &text) const
    {
        // Buttons are matched by their full text, mnemonic ampersand included; every button that
        // matches is clicked.
        for (QPushButton *button : page().findChildren<QPushButton *>())
            if (button->text() == text)
                button->click();
    }
    void typeName(const QString &name) const
    {
        // Clearing by selection and Delete goes through key events, so the page notices the edit
        // even when the new name is empty.
        nameField()->selectAll();
        QTest::keyClick(nameField(), Qt::Key_Delete);
        QTest::keyClicks(nameField(), name);
    }
    int rowOf(const QString &name) const
    {
        const QAbstractItemModel *model = window->animalList()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, AnimalListRow::Name).data().toString() == name)
                return row;
        // -1 when no row shows that name, as a renamed animal's old name does.
        return -1;
    }
    void clickRow(const QString &name) const
    {
        SpecialTreeView *view = window->animalList()->view();
        // The centre of the row's name cell, in viewport coordinates, which is where the mouse
        // click is sent.
        const QRect rect = view->visualRect(window->animalList()->model()->index(rowOf(name), AnimalListRow::Name));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Trimmed before being compared with the IDs that addStammtier returned.
    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    DataFolderBuilder herd;
    QString bella, bruno;
    std::unique_ptr<MausMain> window;
};

} // namespace

TEST_F(BaseDataPageTest, PageZeroIsTheBaseDataPageShowingTheReopenedAnimal)
{
    EXPECT_EQ(window->pageStack()->widget(MausMain::BaseData), window->baseDataPage());
    EXPECT_TRUE(window->masterTool()->button(MausMain::BaseData)->isEnabled());
    // The Condition view has a page, so its button is enabled as well.
    EXPECT_TRUE(window->masterTool()->button(MausMain::Condition)->isEnabled()) << "every view has its page";
    EXPECT_TRUE(page().hasAnimal());
    EXPECT_EQ(nameField()->text(), "Bella");
    EXPECT_EQ(window->windowTitle(), "Squeakbook II **Bella**");
    EXPECT_EQ(window->animalList()->currentName(), "Bella");
}

TEST_F(BaseDataPageTest, AClickedRowIsShownOnTheBaseDataPage)
{
    clickRow("Bruno");
    EXPECT_EQ(currentId(), bruno);
    EXPECT_EQ(nameField()->text(), "Bruno");
    EXPECT_EQ(window->windowTitle(), "Squeakbook II **Bruno**");
    // A plain click without edits asks nothing.
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(BaseDataPageTest, ASavedNameChangeUpdatesTheListRow)
{
    typeName("Belinda");
    ASSERT_TRUE(page().isEditing());
    press("&Speichern");
    EXPECT_FALSE(page().isEditing());
    EXPECT_EQ(ObjectDataStore::instance().stock().getStammtier(bella).name, "Belinda");
    QCoreApplication::processEvents(); // the list follows the store's change signal
    EXPECT_EQ(rowOf("Bella"), -1);
    ASSERT_NE(rowOf("Belinda"), -1);
    EXPECT_EQ(window->animalList()->currentName(), "Belinda");
}

TEST_F(BaseDataPageTest, CancelShowsTheStoredAnimalAgain)
{
    typeName("Belinda");
    answers = {1}; // "Daten sichern?": discard
    press("&Abbrechen");
    EXPECT_FALSE(page().isEditing());
    EXPECT_EQ(nameField()->text(), "Bella");
    EXPECT_EQ(ObjectDataStore::instance().stock().getStammtier(bella).name, "Bella");
    EXPECT_EQ(currentId(), bella);
}

TEST_F(BaseDataPageTest, EditsKeptByTheUserKeepTheCurrentAnimal)
{
    typeName("");
    // An empty name is offered for saving, refused with "Ouupss...", and the window stays on Bella
    // with the page still editing.
    answers = {0, 0}; // save, then the refusal of the empty name
    clickRow("Bruno");
    EXPECT_EQ(titles(), QStringList({"Daten sichern?", "Ouupss..."}));
    EXPECT_EQ(currentId(), bella);
    EXPECT_TRUE(page().isEditing());

    shown.clear();
    answers = {1}; // discard
    // Discarding lets the switch to Bruno go through, and Bella's stored name is unchanged.
    clickRow("Bruno");
    EXPECT_EQ(currentId(), bruno);
    EXPECT_EQ(nameField()->text(), "Bruno");
    EXPECT_EQ(ObjectDataStore::instance().stock().getStammtier(bella).name, "Bella");
}

TEST_F(BaseDataPageTest, EditsThatFailTheChecksKeepTheProgramOpen)
{
    typeName("");
    answers = {0, 0};
    // exitus() returns false while the refused edit is pending, and the Basis table stays open.
    EXPECT_FALSE(window->exitus());
    EXPECT_EQ(titles(), QStringList({"Daten sichern?", "Ouupss..."}));
    EXPECT_TRUE(page().isEditing());
    EXPECT_TRUE(ObjectDataStore::instance().isOpen(ObjectDataStore::TableId::Basis));

    shown.clear();
    answers = {1}; // discard: now the program ends
    EXPECT_TRUE(window->exitus());
}
