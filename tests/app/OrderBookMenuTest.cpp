/*
 * Checks that the order book opens from the main menu and from the litter tree's reservation
 * button, and that an animal picked in it becomes current. SetUp builds a mother, a father, their
 * litter and one young. whenTheBookOpens queues the code that answers the modal book, so it must
 * be called before the action that opens the book.
 */
#include "AppFixture.h"

#include "AngebotWidget.h"
#include "AuftragsDlg.h"
#include "Litter.h"
#include "ObjectDataStore.h"
#include "PaarWurfWidget.h"
#include "STAMMTIER_.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreStock.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace {

class OrderBookMenuTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        // Ids are trimmed because they are compared with the trimmed current id.
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
        bruno = herd.addStammtier("Bruno", "männlich").trimmed();
        litter = herd.addWurf(bella, bruno, "01.03.2025").trimmed();
        young = herd.addJungtier(litter, "1", "Krümel", "weiblich", "01.03.2025");
    }

    // Runs the book that the action opens, going to the animal when one is given.
    static void whenTheBookOpens(const QString &goTo, QSize *size = nullptr)
    {
        QTimer::singleShot(0, [goTo, size] {
            auto *book = qobject_cast<AuftragsDlg *>(QApplication::activeModalWidget());
            ASSERT_TRUE(book);
            if (size)
                *size = book->size();
            if (goTo.isEmpty())
                return book->accept();
            AngebotWidget &tab = *book->angebotWidget();
            const int row = tab.rowOf(goTo);
            ASSERT_GE(row, 0);
            tab.view()->setCurrentIndex(tab.model()->index(row, AngebotWidget::NameColumn));
            // The context menu is popped and hidden before the go-to action fires.
            tab.popTheContextMenu(QPoint(1, 1));
            tab.contextMenu()->hide();
            tab.action(AngebotWidget::GoToTierAction)->trigger();
        });
    }

    static QString currentId() { return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(); }

    DataFolderBuilder herd;
    QString bella, bruno, litter, young;
};

} // namespace

TEST_F(OrderBookMenuTest, TheMenuEntryOpensTheBookAndTheAnimalItHandsBackBecomesCurrent)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    ASSERT_TRUE(window.action(MainAction::Auftragsbuch)->isEnabled());
    QSize size;
    whenTheBookOpens(young, &size);
    window.action(MainAction::Auftragsbuch)->trigger();
    // The book's size follows the window: a 1024 by 768 window gives 1000 by 700, while the 1400
    // by 900 window in the next test gives 1200 by 700.
    EXPECT_EQ(size, QSize(1000, 700));
    // Going to a young makes its mother current, switches to the litters page and selects the
    // young there.
    EXPECT_EQ(currentId(), bella) << "a young opens at its mother";
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::Litters);
    EXPECT_EQ(window.littersPage()->litter()->view()->currentIndex().data().toString(), young);

    whenTheBookOpens(QString());
    // Bruno is made current first, so an unchanged current id shows that the book closed without a
    // pick.
    window.openKunden(bruno);
    window.action(MainAction::Auftragsbuch)->trigger();
    EXPECT_EQ(currentId(), bruno) << "closed without an animal: nothing changes";
}

TEST_F(OrderBookMenuTest, TheLitterTreesReservationButtonOpensTheBook)
{
    MausMain window(1400, 900);
    window.setViewsEnabled(true);
    window.openKunden(bella);
    window.showView(MausMain::Litters);
    QToolButton *button = nullptr;
    for (QToolButton *candidate : window.littersPage()->litter()->toolButtons()) {
        // The reservation button is picked out by its tool tip.
        if (candidate->toolTip() == "Reservierung/Abgabe")
            button = candidate;
    }
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isEnabled());
    QSize size;
    whenTheBookOpens(QString(), &size);
    button->click();
    EXPECT_EQ(size, QSize(1200, 700));
}
