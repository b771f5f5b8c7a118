/*
 * Exercises breeding groups reached from the main window. The group manager opens from the menu,
 * and following a member link there switches the current animal once the user confirms. A button
 * on the status panel creates a new group and preselects it. SetUp adds Bella, a group, and Zora,
 * who joins that group through her linie field. onManager queues the handler on a zero timer
 * before the triggering call, because the call blocks until the modal manager closes.
 */
#include "AppFixture.h"
#include "COLOR_.h"
#include "GoneWidget.h"
#include "MausData.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StatusWidget.h"
#include "StoreBreeding.h"
#include "StoreStock.h"
#include "ZLDialog.h"
#include "ZLDlg.h"
#include "ZUCHTGRUPPE_.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace {

class MausMainGroupsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich").trimmed();
        ZUCHTGRUPPE_ group;
        group.bez = "Rosetten";
        // The group's key is trimmed so it can be stored in Zora's linie field and compared later.
        groupId = store().breeding().addZuchtgruppe(group).trimmed();
        STAMMTIER_ zora;
        zora.name = "Zora";
        zora.sex = "weiblich";
        zora.status = "1";
        zora.linie = groupId;
        zoraId = store().stock().addStammtier(zora, COLOR_(), false).trimmed();
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static QString currentId() { return store().stock().getCurrentStammtier().id.trimmed(); }

    // Runs handle on the group manager once it is open.
    static void onManager(std::function<void(ZLDialog &)> handle)
    {
        // The timer fires inside the manager's modal loop. The assertion ends only this lambda,
        // not the test, if no ZLDialog is active.
        QTimer::singleShot(0, [handle] {
            auto *manager = qobject_cast<ZLDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(manager, nullptr);
            handle(*manager);
        });
    }

    DataFolderBuilder herd;
    QString bella, groupId, zoraId;
};

} // namespace

TEST_F(MausMainGroupsTest, AConfirmedMemberOpensInTheMainWindow)
{
    MausMain window(1024, 768);
    QAction *groups = window.action(MainAction::Zuchtgruppen);
    ASSERT_TRUE(groups->isEnabled());

    // The manager is closed without following a link, so no animal becomes current.
    onManager([](ZLDialog &manager) { manager.closeMe(); });
    groups->trigger();
    EXPECT_TRUE(currentId().isEmpty()) << "closed: no animal opens";

    const QString zora = zoraId;
    onManager([zora](ZLDialog &manager) {
        // Setting the index alone would not emit textActivated, because Qt emits that signal only
        // for user choices. The signal is therefore emitted by hand, as if the user had picked the
        // group.
        manager.groupBox()->setCurrentIndex(1);
        emit manager.groupBox()->textActivated("Rosetten");
        ASSERT_TRUE(manager.memberList()->toHtml().contains("Zora"));
        // A link made of A: plus an animal key asks to switch to that animal. The switch waits on
        // the yes/no box titled Wechseln?, which the scripted answer below confirms.
        manager.openLink(QUrl("A:" + zora));
    });
    answers = {0}; // "&Ja"
    groups->trigger();
    // Exactly one message box appeared, and after the confirmation Zora is current and named in
    // the title.
    EXPECT_EQ(titles(), QStringList{"Wechseln?"});
    EXPECT_EQ(currentId(), zoraId);
    EXPECT_EQ(window.windowTitle(), "Squeakbook II **Zora**");
}

TEST_F(MausMainGroupsTest, TheStatusPanelCreatesAGroupAndOffersItFirst)
{
    MausMain window(1024, 768);
    window.openKunden(bella);
    GoneWidget *gone = window.baseDataPage()->statusPanel()->gone();
    QPushButton *newGroup = nullptr;
    // The create button is found by its tooltip. If several buttons matched, the last one would be
    // kept.
    for (QPushButton *button : gone->findChildren<QPushButton *>()) {
        if (button->toolTip() == "Erstellen Sie eine neue Zuchtgruppe")
            newGroup = button;
    }
    ASSERT_NE(newGroup, nullptr);
    // The button is visible only when the group dialog is available to the panel.
    EXPECT_TRUE(newGroup->isVisibleTo(gone)) << "the group dialog is installed";

    // Filling the name and calling zlSave stores the group while doZuchtgruppe waits on the
    // dialog.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<ZLDlg *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit *>("name")->setText("Glatthaar rot");
        dialog->zlSave();
    });
    gone->doZuchtgruppe();
    const QString id = store().breeding().getZuchtgruppeIdByName("Glatthaar rot").trimmed();
    ASSERT_FALSE(id.isEmpty());
    bool offeredFirst = false;
    // The test looks for a combo box whose first entry is the new group, and requires that entry
    // to be selected and to carry the group's key as item data.
    for (QComboBox *box : gone->findChildren<QComboBox *>()) {
        if (box->count() > 0 && box->itemText(0) == "Glatthaar rot")
            offeredFirst = box->currentIndex() == 0 && box->itemData(0).toString() == id;
    }
    EXPECT_TRUE(offeredFirst);
}
