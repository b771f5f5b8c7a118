/*
 * Tests the animal list dock, MausList, through its model, view, buttons and actions and through
 * the settings it reads and writes. The fixture adds stock animals through the store, refreshes
 * the name lists the letter buttons are built from, and then constructs the list inside a host
 * main window. The rows read back are the Name column of each top-level row in model order. The
 * covered behaviour includes the default and stored layout, the status and letter filters and
 * their highlighting, the limit on optional columns, and single-row updates through adaptToolbar.
 * It also covers the signals carrying a row's key, sex colouring, the style dialog, and reloads
 * driven by store changes, including the deferred reload while the list is hidden.
 */
#include "AnimalListRow.h"
#include "AppFixture.h"
#include "ConOptionsDlg.h"
#include "ContentDelegate.h"
#include "ContentStyles.h"
#include "MausList.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreInfo.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "StringTables.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class MausListTest : public AppTest
{
protected:
    // A stock animal of the given status; its ID as the store returns it.
    QString add(const QString &name, int status, const QString &sex = QStringLiteral("weiblich"))
    {
        // A fixed birth date lets the Birth cell be checked as 2007/03/19. The key is returned as
        // the store gives it, and the tests compare it padded to seven characters in cells and
        // signals and trimmed elsewhere.
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.status = QString::number(status);
        animal.birthText = QStringLiteral("19.03.2007");
        return ObjectDataStore::instance().stock().addStammtier(animal, COLOR_(), false);
    }

    // The name lists the letters are read from, as after opening the folder.
    static void reloadNames()
    {
        // The letter buttons read these lists, so they must be reloaded after animals are added
        // and before a list is built; makeList does this in that order.
        ObjectDataStore::instance().stockNames().reloadWeibchenLists();
        ObjectDataStore::instance().stockNames().reloadMaennchenLists();
    }

    std::unique_ptr<MausList> makeList()
    {
        reloadNames();
        return std::make_unique<MausList>(&host);
    }

    // Rows come back in model order, which is the sorted order the view shows.
    static QStringList names(const MausList &list)
    {
        QStringList shown;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            shown.append(list.model()->index(row, AnimalListRow::Name).data().toString());
        return shown;
    }

    // One flag for each AnimalListRow column, in column order, with true for a shown column.
    static QList<bool> visibleColumns(const MausList &list)
    {
        QList<bool> visible;
        for (int column = 0; column < AnimalListRow::ColumnCount; ++column)
            visible.append(!list.view()->isColumnHidden(column));
        return visible;
    }

    DataFolderBuilder herd;
    QMainWindow host;
};

} // namespace

// A fresh installation filters to statuses 0 and 1, so Carla (2) and Dora (3) stay out. It shows
// only the Name column, at index 1 of nine, and selects the all-letters button, highlighted, with
// sex colouring off.
TEST_F(MausListTest, FreshInstallShowsNameColumnStandardAndBreedingAnimalsAllLetters)
{
    add("Anna", 0);
    add("Bert", 1, "männlich");
    add("Carla", 2);
    add("Dora", 3);
    const auto list = makeList();
    EXPECT_EQ(names(*list), QStringList({"Anna", "Bert"}));
    EXPECT_EQ(visibleColumns(*list), QList<bool>({false, true, false, false, false, false, false, false, false}));
    for (int status = 0; status < 6; ++status)
        EXPECT_EQ(list->statusButton(status)->isChecked(), status < 2) << status;
    EXPECT_TRUE(list->letterButton(0)->isChecked());
    EXPECT_EQ(list->letterButton(0)->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_FALSE(list->colouringAction()->isChecked());
    EXPECT_EQ(list->letterIndex(), 0);
    EXPECT_EQ(list->currentName(), "V34ue2v");
}

// The Id cell carries the key padded to seven characters, and the Status cell takes its text from
// StatusNames. The Name cell also carries the status, sex and colouring roles the delegate paints
// from.
TEST_F(MausListTest, RowCellsFollowTheColumnTable)
{
    const QString id = add("Anna", 1);
    const auto list = makeList();
    ASSERT_EQ(list->model()->rowCount(), 1);
    auto cell = [&list](int column) { return list->model()->index(0, column); };
    EXPECT_EQ(cell(AnimalListRow::Id).data().toString(), id.leftJustified(7));
    EXPECT_EQ(cell(AnimalListRow::Birth).data().toString(), "2007/03/19");
    EXPECT_EQ(cell(AnimalListRow::Sex).data().toString(), "weiblich");
    EXPECT_EQ(cell(AnimalListRow::Status).data().toString(), StatusNames[1]);
    EXPECT_EQ(cell(AnimalListRow::Name).data(ContentDelegate::StatusRole).toInt(), 1);
    EXPECT_TRUE(cell(AnimalListRow::Name).data(ContentDelegate::FemaleRole).toBool());
    EXPECT_EQ(cell(AnimalListRow::Name).data(ContentDelegate::ColouringRole).toInt(), 0);
}

// With Name, three optional columns make four shown, which is the limit. A fifth is refused with
// one message, and both its action and the stored flags are left unchanged.
TEST_F(MausListTest, AFourthOptionalColumnIsRefusedWithTheMessage)
{
    add("Anna", 0);
    const auto list = makeList();
    const QList<QAction *> columns = list->columnActions();
    for (int i = 0; i < 3; ++i)
        columns[i]->trigger();
    EXPECT_TRUE(shown.isEmpty());
    // columnFlags holds the seven optional columns; the first three actions set the first three
    // flags.
    EXPECT_EQ(list->columnFlags(), QList<int>({1, 1, 1, 0, 0, 0, 0}));
    columns[5]->trigger();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Maximale Spaltenzahl erreicht");
    EXPECT_EQ(shown[0].text, "<qt>Da es sich hier um ein Inhaltsverzeichnis handelt, ist die maximale Spaltenzahl auf "
                             "vier begrenzt. Bitte entfernen Sie eine Spalte, bevor Sie eine Neue setzen!</qt>");
    EXPECT_FALSE(columns[5]->isChecked());
    EXPECT_EQ(list->columnFlags(), QList<int>({1, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(list->view()->isColumnHidden(AnimalListRow::Group));
    // The refusal leaves the stored column flags, the first seven entries of VerzSec, as they
    // were.
    EXPECT_EQ(settings().readIntList(SettingId::VerzSec, 9).mid(0, 7), QList<int>({1, 1, 1, 0, 0, 0, 0}));
}

// One letter-filter case: name becomes the test's suffix, letter is a button index, and shown
// holds the expected names in order.
struct LetterCase
{
    const char *name;
    int letter; // 0 = "A-Z"
    QStringList shown;
};

class MausListLetters : public MausListTest, public ::testing::WithParamInterface<LetterCase>
{
};

// "klein" and "Ärger" are stored but listed under neither K nor A; only the all-letters case shows
// them.
TEST_P(MausListLetters, ALetterListsOnlyStoredNamesStartingWithIt)
{
    for (const char *name : {"Karl", "Kira", "klein", "Ärger", "Anton", "Bert"})
        add(QString::fromUtf8(name), 1);
    const auto list = makeList();
    list->letterButton(GetParam().letter)->click();
    EXPECT_EQ(names(*list), GetParam().shown);
    // Clicking a letter does not write Abcnum; the main-window test further down shows it is
    // written at shut-down.
    EXPECT_EQ(settings().readInt(SettingId::Abcnum), 0) << "the letter is stored at shut-down only";
    EXPECT_EQ(list->letterIndex(), GetParam().letter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MausListLetters,
    ::testing::Values(LetterCase{"K", 11, {"Karl", "Kira"}}, LetterCase{"A", 1, {"Anton"}},
                      LetterCase{"AllLetters", 0, {"Anton", "Bert", "Karl", "Kira", "klein", "Ärger"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A letter button is enabled only when a stored name begins with that capital letter. Buttons
// count from A as 1, so K is 11 and M is 13.
TEST_F(MausListTest, LowerCaseAndUmlautNamesEnableNoLetterButton)
{
    for (const char *name : {"klein", "Ärger", "Bert"})
        add(QString::fromUtf8(name), 1);
    const auto list = makeList();
    EXPECT_TRUE(list->letterButton(2)->isEnabled());   // B
    EXPECT_FALSE(list->letterButton(11)->isEnabled()); // K
    EXPECT_FALSE(list->letterButton(1)->isEnabled());  // A
    // A disabled button gets a muted background, and an enabled one dark red text.
    EXPECT_EQ(list->letterButton(11)->palette().color(QPalette::Button), QColor(155, 151, 122));
    EXPECT_EQ(list->letterButton(2)->palette().color(QPalette::ButtonText), QColor(Qt::darkRed));
}

// The chosen button turns yellow and bold, and the one chosen before goes back to the plain
// background in a normal font.
TEST_F(MausListTest, ChoosingALetterMovesTheHighlight)
{
    add("Karl", 1);
    const auto list = makeList();
    list->letterButton(11)->click();
    EXPECT_EQ(list->letterButton(11)->palette().color(QPalette::Button), QColor(255, 255, 0));
    EXPECT_TRUE(list->letterButton(11)->font().bold());
    EXPECT_EQ(list->letterButton(0)->palette().color(QPalette::Button), QColor(255, 251, 222));
    EXPECT_FALSE(list->letterButton(0)->font().bold());
}

// The status button and its menu entry stay in step in both directions. Each change is stored at
// once as six flags, here statuses 1 and 3 on.
TEST_F(MausListTest, StatusButtonAndMenuEntryToggleTogetherAndAreStored)
{
    add("Anna", 0);
    add("Bert", 1);
    add("Dora", 3);
    const auto list = makeList();
    list->statusButton(3)->click();
    EXPECT_EQ(names(*list), QStringList({"Anna", "Bert", "Dora"}));
    QAction *standard = list->statusActions().first();
    ASSERT_EQ(standard->data().toInt(), 0);
    standard->trigger();
    EXPECT_EQ(names(*list), QStringList({"Bert", "Dora"}));
    EXPECT_FALSE(list->statusButton(0)->isChecked());
    EXPECT_TRUE(list->statusActions()[4]->isChecked()) << "\"Tod\" follows its button";
    EXPECT_EQ(settings().readIntList(SettingId::MlwListTyp, 6), QList<int>({0, 1, 0, 1, 0, 0}));
}

// setThisCurrent takes a trimmed key and still finds the padded row.
TEST_F(MausListTest, SelectingByKeyFindsThePaddedRow)
{
    add("Anna", 1);
    const QString bert = add("Bert", 1);
    const auto list = makeList();
    list->setThisCurrent(bert.trimmed());
    EXPECT_EQ(list->currentName(), "Bert");
    EXPECT_EQ(list->model()->index(list->view()->currentIndex().row(), 0).data().toString(), bert.trimmed().leftJustified(7));
    list->setThisCurrent("999");
    EXPECT_EQ(list->currentName(), "Bert") << "an unknown key changes nothing";
}

// adaptToolbar's second argument adds (0), updates (1) or removes (2) the given animal's row. An
// added row appears even when its status is filtered out, here status 3.
TEST_F(MausListTest, AddingUpdatingAndRemovingOneRow)
{
    add("Berta", 1);
    const auto list = makeList();
    const QString dead = add("Anton", 3);
    list->adaptToolbar(dead, 0);
    EXPECT_EQ(names(*list), QStringList({"Anton", "Berta"})) << "added whatever the filter, sorted by name";
    EXPECT_EQ(list->currentName(), "Anton");

    STAMMTIER_ renamed = ObjectDataStore::instance().stock().getStammtier(dead);
    renamed.name = QStringLiteral("Zora");
    ObjectDataStore::instance().stock().modStammtier(renamed, ObjectDataStore::instance().stock().getStammColor(dead, false));
    list->adaptToolbar(dead, 1);
    EXPECT_EQ(names(*list), QStringList({"Zora", "Berta"}));
    EXPECT_EQ(list->currentName(), "Zora");

    // Updating or removing a key that has no row leaves the rows as they were.
    list->adaptToolbar("4711", 1);
    list->adaptToolbar("4711", 2);
    EXPECT_EQ(list->model()->rowCount(), 2);
    list->adaptToolbar(dead, 2);
    EXPECT_EQ(names(*list), QStringList({"Berta"}));
    // Removing the current row leaves the view with no current index.
    EXPECT_FALSE(list->view()->currentIndex().isValid());
}

// Both openSelected and deleteSelected carry the key padded to seven characters, as the row holds
// it.
TEST_F(MausListTest, RowClicksAndDeleteCarryTheStoredKey)
{
    const QString anna = add("Anna", 1);
    const auto list = makeList();
    QSignalSpy opened(list.get(), &MausList::openSelected);
    QSignalSpy deleted(list.get(), &MausList::deleteSelected);
    const QModelIndex first = list->model()->index(0, AnimalListRow::Name);
    list->openThisAnimal(first);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0][0].toString(), anna.leftJustified(7));

    list->view()->setCurrentIndex(first);
    list->popTheContextMenu(QPoint(1, 1));
    // Opening the context menu on a current row enables the delete entry before it is triggered.
    EXPECT_TRUE(list->deleteAction()->isEnabled());
    list->contextMenu()->close();
    list->deleteAction()->trigger();
    ASSERT_EQ(deleted.size(), 1);
    EXPECT_EQ(deleted[0][0].toString(), anna.leftJustified(7));
}

// Turning colouring on stores 1 and sets the colouring role on every Name cell, females and males
// alike.
TEST_F(MausListTest, ColouringIsStoredAndReachesEveryNameCell)
{
    add("Anna", 1);
    add("Bert", 0, "männlich");
    const auto list = makeList();
    list->colouringAction()->trigger();
    EXPECT_EQ(settings().readInt(SettingId::ListSexColoring), 1);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(list->model()->index(row, AnimalListRow::Name).data(ContentDelegate::ColouringRole).toInt(), 1);
}

// VerzSec and VerzCol are $-separated lists. Here the Sex column is shown, the Name column is 200
// wide and the Sex column 77, and Abcnum 1 chooses the letter A.
TEST_F(MausListTest, StoredLayoutIsAppliedAndRefillsLimitTheNameColumn)
{
    add("Anna", 1);
    settings().writeString(SettingId::VerzSec, "0$1$0$0$0$0$0$0$0");
    settings().writeString(SettingId::VerzCol, "200$0$77$0$0$0$0$0");
    settings().writeString(SettingId::Abcnum, "1");
    const auto list = makeList();
    EXPECT_EQ(list->view()->columnWidth(AnimalListRow::Name), 200);
    EXPECT_FALSE(list->view()->isColumnHidden(AnimalListRow::Sex));
    EXPECT_EQ(list->view()->columnWidth(AnimalListRow::Sex), 77);
    EXPECT_EQ(list->letterIndex(), 1);
    EXPECT_EQ(names(*list), QStringList({"Anna"}));
    list->statusButton(2)->click();
    // A refill after a filter change sets the Name column to 150, although 200 was stored.
    EXPECT_EQ(list->view()->columnWidth(AnimalListRow::Name), 150);
    EXPECT_EQ(list->columnWidths().size(), 8);
}

// exitus writes the chosen letter, the column flags and the current column widths, which the list
// had not stored before.
TEST_F(MausListTest, TheMainWindowStoresLetterWidthsAndColumnsAtShutDown)
{
    add("Anna", 1);
    reloadNames();
    cleanlyEnded();
    MausMain window(1024, 768);
    window.animalList()->letterButton(1)->click();
    window.animalList()->columnActions()[0]->trigger();
    window.exitus();
    EXPECT_EQ(settings().readInt(SettingId::Abcnum), 1);
    EXPECT_EQ(settings().readIntList(SettingId::VerzSec, 9).mid(0, 7), QList<int>({1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(settings().readIntList(SettingId::VerzCol, 8), window.animalList()->columnWidths());
}

// A real mouse click on the second row, Bert in name order, makes Bert the store's current animal
// and puts his name in the window title.
TEST_F(MausListTest, AClickedRowBecomesTheCurrentAnimal)
{
    add("Anna", 1);
    const QString bert = add("Bert", 1);
    cleanlyEnded();
    MausMain window(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MausList *list = window.animalList();
    const QRect rect = list->view()->visualRect(list->model()->index(1, AnimalListRow::Name));
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(), bert.trimmed());
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Bert**");
}

// "weiblich" and "female" both mark a female, while "male" does not, although it is the tail of
// "female".
TEST_F(MausListTest, FemalesAreToldByTheStoredSexWordInEitherLanguage)
{
    add("Anna", 1, "weiblich");
    add("Emma", 1, "female");
    add("Max", 1, "male");
    const auto list = makeList();
    QList<bool> female;
    for (int row = 0; row < 3; ++row)
        female.append(list->model()->index(row, AnimalListRow::Name).data(ContentDelegate::FemaleRole).toBool());
    EXPECT_EQ(female, QList<bool>({true, true, false}));
}

// The timer fires inside the modal dialog's event loop. It chooses the second alignment button and
// presses OK, and setOptions then hands the new styles to the delegates.
TEST_F(MausListTest, AcceptedStyleDialogReachesTheListDelegates)
{
    add("Anna", 1);
    const auto list = makeList();
    auto applyCentred = [] {
        auto *dialog = qobject_cast<ConOptionsDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->alignmentButtons()->button(1)->click();
        dialog->ok_pressed();
    };
    QTimer::singleShot(0, applyCentred);
    list->setOptions();
    EXPECT_EQ(list->delegate(1)->style().alignment, 132);
    EXPECT_EQ(list->delegate(2)->style().alignment, 129);

    // The dialog is closed without OK after the style was changed directly in ContentStyles. The
    // delegates keep their earlier white background, so cancelling reloads nothing.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    ContentStyles::instance().setStyle(1, CellStyle{DesignFont(), Qt::red, Qt::black, 129});
    list->setOptions();
    EXPECT_EQ(list->delegate(2)->style().background, QColor(Qt::white)) << "a cancelled dialog reloads nothing";
}

// The rows follow the store: at once while the list is shown; changes made while
// it is hidden cost one reload when it is shown again.
TEST_F(MausListTest, RowsReloadOnTheStoreSignalWhenShownAndOnceAfterBeingHidden)
{
    // Reloads are counted through modelReset. A store change is applied after the event loop runs,
    // not during the store's call. Changes made while the list is hidden collapse into one reload
    // when it is shown again, and a change to a group the list does not show causes none.
    add("Berta", 1);
    const auto list = makeList();
    host.addDockWidget(Qt::LeftDockWidgetArea, list.get());
    host.show();
    QCoreApplication::processEvents();
    QSignalSpy reloads(list->model(), &QAbstractItemModel::modelReset); // each reload reads the rows anew

    const QString anna = add("Anna", 1);
    EXPECT_EQ(names(*list), QStringList{"Berta"}) << "not while the store's operation runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(names(*list), QStringList({"Anna", "Berta"}));
    EXPECT_EQ(reloads.count(), 1);

    list->hide();
    add("Cora", 1);
    QCoreApplication::processEvents();
    STAMMTIER_ renamed = ObjectDataStore::instance().stock().getStammtier(anna);
    renamed.name = QStringLiteral("Alma");
    ObjectDataStore::instance().stock().modStammtier(renamed, ObjectDataStore::instance().stock().getStammColor(anna, false));
    QCoreApplication::processEvents();
    EXPECT_EQ(reloads.count(), 1);
    list->show();
    EXPECT_EQ(reloads.count(), 2);
    EXPECT_EQ(names(*list), QStringList({"Alma", "Berta", "Cora"}));

    ObjectDataStore::instance().info().setInfo("ANY", "1"); // a group the list does not show
    QCoreApplication::processEvents();
    EXPECT_EQ(reloads.count(), 2);
}

// A reload selects the animal the store holds as current, here the one just added.
TEST_F(MausListTest, AReloadSelectsTheStoresCurrentAnimal)
{
    add("Berta", 1);
    const auto list = makeList();
    host.addDockWidget(Qt::LeftDockWidgetArea, list.get());
    host.show();
    const QString anna = add("Anna", 1);
    ObjectDataStore::instance().stock().loadCurrentStammtier(anna);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentName(), "Anna");
}

// The first animal under M enables its button with dark red text, so it can be chosen without
// rebuilding the list.
TEST_F(MausListTest, TheFirstAnimalUnderALetterMakesItsButtonUsable)
{
    const auto list = makeList();
    host.addDockWidget(Qt::LeftDockWidgetArea, list.get());
    host.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list->letterButton(13)->isEnabled()); // M, a fresh installation
    add("Mara", 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->letterButton(13)->isEnabled());
    EXPECT_EQ(list->letterButton(13)->palette().color(QPalette::ButtonText), QColor(Qt::darkRed));
    EXPECT_FALSE(list->letterButton(11)->isEnabled()) << "K has no animal yet";
    list->letterButton(13)->click();
    EXPECT_EQ(names(*list), QStringList{"Mara"});
}

// Names sort by letter, with the accents set aside in the ascending order. "ärger" falls between
// Anton and Bella, and Šárka follows Sarah, in descending order too.
TEST_F(MausListTest, SortingByNameFilesAccentedNamesUnderTheirLetter)
{
    for (const char *name : {"Zora", "Sarah", "Šárka", "ärger", "Bella"})
        add(QString::fromUtf8(name), 1);
    const auto list = makeList();
    list->adaptToolbar(add(QStringLiteral("Anton"), 1), 0);
    EXPECT_EQ(names(*list), (QStringList{"Anton", "ärger", "Bella", "Sarah", "Šárka", "Zora"}));
    list->view()->sortByColumn(AnimalListRow::Name, Qt::DescendingOrder);
    EXPECT_EQ(names(*list).first(), QStringLiteral("Zora"));
    EXPECT_EQ(names(*list).at(1), QStringLiteral("Šárka"));
}

// The colour texts are read when a colour column is first shown; the sort,
// the filters and the current animal stay as they were.
TEST_F(MausListTest, ShowingAColourColumnBringsTheColoursWithoutLosingTheSortOrSelection)
{
    // Bella is stored with a breed and colour through the store directly. Carla, with status 2,
    // stays filtered out.
    COLOR_ colour;
    colour.rasse = QStringLiteral("Rex");
    colour.farbe = QStringLiteral("rot");
    STAMMTIER_ animal;
    animal.status = QStringLiteral("1");
    animal.name = QStringLiteral("Bella");
    const QString bella = ObjectDataStore::instance().stock().addStammtier(animal, colour, false);
    add("Anna", 1);
    add("Carla", 2);
    const QString colourText = ObjectDataStore::instance().stockNames().getStammListRow(bella).colourNames;
    ASSERT_FALSE(colourText.isEmpty());

    const auto list = makeList();
    list->view()->sortByColumn(AnimalListRow::Name, Qt::DescendingOrder);
    list->setThisCurrent(bella);
    // Column actions start at column 2, so the Colour column's action sits at Colour - 2.
    list->columnActions()[AnimalListRow::Colour - 2]->trigger();

    // The descending sort, the filter and the current animal all survive showing the column.
    EXPECT_EQ(names(*list), QStringList({"Bella", "Anna"}));
    EXPECT_FALSE(list->view()->isColumnHidden(AnimalListRow::Colour));
    EXPECT_EQ(list->model()->index(0, AnimalListRow::Colour).data().toString(), colourText);
    EXPECT_EQ(list->currentName(), "Bella");

    // Stored as shown, the column has its colours from the start.
    const auto next = makeList();
    // The new list reads the column as stored shown and fills it from the start. The row is looked
    // up by name because the new list's order is not set here.
    const int row = int(names(*next).indexOf(QStringLiteral("Bella")));
    EXPECT_EQ(next->model()->index(row, AnimalListRow::Colour).data().toString(), colourText);
}
