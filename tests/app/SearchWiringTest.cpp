/*
 * Tests how the animal list's search field, the embedded and free search windows and the lookup
 * dialog are wired into the main window. The fixture fills a data folder with four animals before
 * each test. Each test then builds a MausMain and drives it through keys, slots, actions or
 * signals. It checks hits, visibility, the current animal, the current page, and values read out
 * of the modal dialogs while they are open.
 */
#include "AnimalSelectDialog.h"
#include "AppFixture.h"
#include "COLOR_.h"
#include "BaumWidget.h"
#include "ContactDialog.h"
#include "HERKUNFT_.h"
#include "HerkunftsDlg.h"
#include "ObjectDataStore.h"
#include "PreBaumWidget.h"
#include "STAMMTIER_.h"
#include "SearchCommands.h"
#include "SearchWidget.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "WhenShown.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAction>
#include <QApplication>
#include <QTextBrowser>
#include <QTimer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

// The four animals are chosen so that the pattern "L*" has a clear answer: the tests expect
// exactly Lotte and Luna, in that order, leaving out Bruno and the lower-case lisa.
class SearchWiringTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        luna = herd.addStammtier("Luna", "weiblich");
        herd.addStammtier("Lotte", "weiblich");
        herd.addStammtier("lisa", "weiblich");
        herd.addStammtier("Bruno", "männlich");
    }

    // Reads column 0 of every hit row in model order, so a comparison with an expected list also
    // checks how the hits are sorted.
    static QStringList hits(const SearchWidget &search)
    {
        QStringList names;
        for (int row = 0; row < search.hitModel()->rowCount(); ++row)
            names.append(search.hitModel()->item(row, 0)->text());
        return names;
    }

    // Builds the test data folder; the id returned for Luna is kept in luna so that tests can
    // compare ids instead of names.
    DataFolderBuilder herd;
    QString luna;
};

TEST_F(SearchWiringTest, EnterInTheListSearchFieldShowsTheEmbeddedSearchWithItsHits)
{
    MausMain window(1024, 768);
    MausList *list = window.animalList();
    SearchWidget *search = list->searchWidget();
    ASSERT_TRUE(search->isHidden());
    list->searchField()->setText("L*");
    QTest::keyClick(list->searchField(), Qt::Key_Return);
    EXPECT_FALSE(search->isHidden());
    EXPECT_TRUE(list->view()->isHidden());
    EXPECT_EQ(search->patternField()->text(), "L*");
    EXPECT_EQ(hits(*search), QStringList({"Lotte", "Luna"}));
    EXPECT_EQ(list->searchField()->text(), "L*") << "the list keeps its text";

    // A hit opens the animal in the main window.
    QSignalSpy loaded(list, &MausList::loadBySearch);
    // Row 1 is Luna, because the hits were just checked to be Lotte then Luna; the spy must then
    // see one loadBySearch carrying Luna's id.
    search->trefferClicked(search->hitModel()->index(1, 0));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.first().first().toString(), luna);

    // "Back" returns to the list and empties the search.
    search->backToMausList();
    EXPECT_TRUE(search->isHidden());
    EXPECT_FALSE(list->view()->isHidden());
    EXPECT_TRUE(search->patternField()->text().isEmpty());
    EXPECT_EQ(search->hitModel()->rowCount(), 0);
}

TEST_F(SearchWiringTest, ExtendHandsTheSearchToTheFreeWindow)
{
    MausMain window(1024, 768);
    SearchWidget *embedded = window.animalList()->searchWidget();
    // Runs the embedded search directly, without typing, so that extend() has hits to hand over to
    // the free window.
    embedded->searchExtended("L*", 0, SearchWidget::Names, SearchWidget::Stock);
    embedded->extend();
    SearchWidget *free = window.searchCommands().searchWindow();
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->isEmbedded());
    EXPECT_TRUE(free->isVisible());
    EXPECT_EQ(hits(*free), QStringList({"Lotte", "Luna"}));
    free->hide();
    // Triggering the search action after hiding must show the same free window again, not build a
    // new one.
    window.action(MainAction::Suchen)->trigger();
    EXPECT_EQ(window.searchCommands().searchWindow(), free) << "kept from its first use";
    EXPECT_TRUE(free->isVisible());
    free->hide();
}

TEST_F(SearchWiringTest, LookupTargetsOpenTheAnimalOrItsLitterPage)
{
    MausMain window(1024, 768);
    // The pages are replaced before any lookup target is followed, so following a target switches
    // the page stack.
    installCountingPages(window);
    window.searchCommands().followLookupTarget(luna, QString());
    EXPECT_EQ(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(), luna);
    // Added after the window was built, so the lookup has to find an animal the window never
    // listed at start.
    const QString bruno = herd.addStammtier("Bruno2", "männlich");
    // With a non-empty first argument and Bruno2's id as the second, the current animal becomes
    // Bruno2 and the stack shows the Litters page.
    window.searchCommands().followLookupTarget("w5", bruno);
    EXPECT_EQ(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(), bruno);
    EXPECT_EQ(window.pageStack()->currentIndex(), int(MausMain::Litters));
    window.searchCommands().followLookupTarget(QString(), luna);
    EXPECT_EQ(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(), bruno) << "an empty target does nothing";
}

TEST_F(SearchWiringTest, TheLookupStartsWithTheCurrentAnimalAndItsDatesInTheUserFormat)
{
    STAMMTIER_ kira;
    kira.name = "Kira";
    kira.sex = "weiblich";
    kira.birthText = "03.04.2021";
    const QString kiraId = ObjectDataStore::instance().stock().addStammtier(kira, COLOR_(), false).trimmed();
    MausMain window(1024, 768);
    window.openKunden(kiraId);
    QString card, animal;
    // The zero-delay timer runs inside the modal loop that trigger() opens below. It reads the
    // dialog while it is open, then rejects it so that trigger() returns. The values are written
    // into card and animal through the reference capture.
    QTimer::singleShot(0, [&] {
        auto *lookup = qobject_cast<ContactDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(lookup);
        card = lookup->headerCard()->toPlainText();
        animal = lookup->animalKey();
        lookup->reject();
    });
    window.action(MainAction::Vorkommen)->trigger();
    EXPECT_EQ(animal, kiraId);
    EXPECT_TRUE(card.trimmed().startsWith("Kira")) << card.toStdString();
    EXPECT_TRUE(card.contains("03.04.2021"));
    EXPECT_FALSE(card.contains("Kein Tier ausgewählt"));

    // The choice list shows birth dates as the rest of the program does.
    AnimalSelectDialog select(nullptr);
    // The rows are searched for Kira by name in column 0, and her birth text is read from column
    // 1. This is done because the model holds every animal of the store.
    select.sexSet(1);
    const QAbstractItemModel *rows = select.findChild<SpecialTreeView *>()->model();
    QStringList births;
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->index(row, 0).data().toString() == "Kira")
            births.append(rows->index(row, 1).data().toString());
    EXPECT_EQ(births, QStringList{"03.04.2021"});
}

TEST_F(SearchWiringTest, TheLookupRunsThePedigreeSheetAndTheOriginDirectoryOverItself)
{
    MausMain window(1024, 768);
    HERKUNFT_ origin;
    origin.bez = QStringLiteral("Sonnenhof");
    ObjectDataStore::instance().addresses().addHerkunft(origin, false);
    QStringList sheet;
    QString directoryShown;
    // Each nested handler is registered before the emit that opens its dialog, and the lookup is
    // rejected last. Because of that, sheet and directoryShown are filled in before allLinksFor
    // returns at the end of the test.
    whenShown<ContactDialog>([&](ContactDialog *lookup) {
        whenShown<PreBaumWidget>([&](PreBaumWidget *preview) {
            sheet = preview->sheet()->baseLines();
            preview->reject();
        });
        emit lookup->pedigreeRequested(luna);
        whenShown<HerkunftsDlg>([&](HerkunftsDlg *directory) {
            // Gives a readable value when nothing is selected, so a failing comparison shows why
            // instead of crashing on a null item.
            directoryShown = directory->originList()->currentItem() ? directory->originList()->currentItem()->text()
                                                                    : QStringLiteral("nichts gewählt");
            directory->reject();
        });
        emit lookup->originRequested(QStringLiteral("Sonnenhof"));
        lookup->reject();
    });
    window.searchCommands().allLinksFor();
    EXPECT_TRUE(sheet.join(' ').contains("Luna")) << sheet.join('|').toStdString();
    EXPECT_EQ(directoryShown, "Sonnenhof");
}

} // namespace
