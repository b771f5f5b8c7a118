#include "AppFixture.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "RWizard.h"
#include "STAMMTIER_.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>

namespace {

class WizardWiringTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        const QString bella = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz");
        const QString bruno = herd.addStammtier("Bruno", "männlich", "Rosette", "rot");
        young = herd.addJungtier(herd.addWurf(bella, bruno, "01.03.2026"), "1", "Kiki", "weiblich");
        COLOR_ colour;
        colour.rasse = "Rosette";
        colour.farbe = "rot";
        ObjectDataStore::instance().addJungtierColor(young, colour);
    }

    // Runs the wizard the main window is about to open along the own-young
    // path and finishes it, or cancels it on its first page.
    static void driveWizard(bool finish)
    {
        QTimer::singleShot(0, [finish] {
            auto *wizard = qobject_cast<RWizard *>(QApplication::activeModalWidget());
            ASSERT_NE(wizard, nullptr);
            if (!finish) {
                wizard->reject();
                return;
            }
            wizard->next();
            wizard->currentPage()->findChild<QCheckBox *>("ownYoung")->setChecked(true);
            while (wizard->currentId() != RWizard::Conclusion && wizard->button(QWizard::NextButton)->isEnabled()) {
                if (wizard->currentId() == RWizard::MV) {
                    auto *list = wizard->currentPage()->findChild<QAbstractItemView *>("youngList");
                    list->setCurrentIndex(list->model()->index(0, 0));
                }
                wizard->next();
            }
            wizard->button(QWizard::FinishButton)->click();
        });
    }

    DataFolderBuilder herd;
    QString young;
};

} // namespace

TEST_F(WizardWiringTest, TheWizardsNewAnimalBecomesCurrentOnTheBaseDataPage)
{
    MausMain window(1024, 768);
    installCountingPages(window);
    QAction *action = window.action(MainAction::EingabeWizard);
    ASSERT_TRUE(action->isEnabled());
    EXPECT_EQ(action->shortcut(), QKeySequence("F3"));
    EXPECT_TRUE(window.toolBar()->actions().contains(action));

    driveWizard(false);
    action->trigger();
    EXPECT_TRUE(ObjectDataStore::instance().getCurrentStammtier().id.trimmed().isEmpty()) << "cancelled";

    const QStringList before = listedIds(window);
    driveWizard(true);
    action->trigger();
    const QString kiki = ObjectDataStore::instance().getStammIdByName("Kiki").trimmed();
    ASSERT_FALSE(kiki.isEmpty());
    EXPECT_EQ(ObjectDataStore::instance().getCurrentStammtier().id.trimmed(), kiki);
    EXPECT_EQ(window.pageStack()->currentIndex(), MausMain::BaseData);
    EXPECT_EQ(listedIds(window), QStringList(before) << kiki);
    EXPECT_EQ(ObjectDataStore::instance().getJungtier(young).sid.trimmed(), kiki);
}
