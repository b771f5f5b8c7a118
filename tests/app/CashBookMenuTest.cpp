#include "AppFixture.h"

#include "MainAction.h"
#include "MainKasseWindow.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

#include <QAction>

namespace {

// The number of connections to a signal of any object (receivers() is protected).
struct Receivers : QObject
{
    static int of(const QObject &object, const char *signal)
    {
        return (object.*(&Receivers::receivers))(signal);
    }
};

class CashBookMenuTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bruno = herd.addStammtier("Bruno", "männlich").trimmed();
    }

    DataFolderBuilder herd;
    QString bruno;
};

} // namespace

// Opening a second time shows the same window and connects nothing again; an
// animal chosen in the cash book becomes the main window's current one.
TEST_F(CashBookMenuTest, TheMenuOpensTheOneCashBookAndConnectsItOnce)
{
    MausMain window(1024, 768);
    QAction *open = window.action(MainAction::Quiekkasse);
    ASSERT_TRUE(open->isEnabled());
    open->trigger();
    MainKasseWindow &kasse = MainKasseWindow::instance();
    EXPECT_TRUE(kasse.isVisible());
    EXPECT_TRUE(kasse.isConnected());
    kasse.ok_pressed();
    open->trigger();
    EXPECT_EQ(&MainKasseWindow::instance(), &kasse);
    EXPECT_TRUE(kasse.isVisible());
    EXPECT_EQ(Receivers::of(kasse, SIGNAL(gotoAnimal(QString))), 1);
    EXPECT_EQ(Receivers::of(kasse, SIGNAL(callAuftragsbuch())), 1);
    EXPECT_TRUE(shown.isEmpty());

    emit kasse.gotoAnimal(bruno);
    EXPECT_EQ(ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed(), bruno);
    kasse.hide();
}
