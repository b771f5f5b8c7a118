/*
 * Tests the door registry and buttons whose actions run through doors. knownLibraries reads the
 * library names from the layering file. doorFaults uses them to list each registered door that is
 * open while declared as waiting, closed with no declared wait, or waiting for a name that file
 * lacks. The first tests check that building the main window installs every door and that the
 * check reports each kind of fault. The rest drive buttons of the foreign-bred and guest managers
 * and the new-cage door; each window they open is caught with whenShown, read and closed.
 */
#include "AppFixture.h"

#include "BECKEN_.h"
#include "BaumWidget.h"
#include "CleanDlg.h"
#include "DateEdit.h"
#include "Door.h"
#include "FREMDTIER_.h"
#include "ForeignAffairsDlg.h"
#include "MessageBoxes.h"
#include "NachweisWidget.h"
#include "NotAffairsDlg.h"
#include "ObjectDataStore.h"
#include "PflegeDlg.h"
#include "PflegeVertrag.h"
#include "PreBaumWidget.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StatusWindows.h"
#include "StoreCages.h"
#include "StoreForeign.h"
#include "WhenShown.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The libraries that layers.txt names: the ones a waiting door may wait for.
QStringList knownLibraries()
{
    // QUIEK_SOURCE_DIR is pasted as a string literal in front of the relative path. A file that
    // cannot be opened yields an empty list, which the first test's size check turns into a
    // failure.
    QFile file(QStringLiteral(QUIEK_SOURCE_DIR "/tests/layering/layers.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList libraries;
    // The pattern takes a leading run of lowercase letters and slashes ended by a colon, so a line
    // beginning "core/db:" yields "core/db". Lines that start with anything else, blank ones
    // included, are skipped.
    static const QRegularExpression rule(QStringLiteral("^([a-z/]+):"));
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = rule.match(line);
        // These two entries match the pattern but are not libraries, so a door may not wait for
        // them.
        if (match.hasMatch() && match.captured(1) != QLatin1String("private") &&
            match.captured(1) != QLatin1String("widgets-allowed"))
            libraries.append(match.captured(1));
    }
    return libraries;
}

// One line per door that is neither installed nor waiting for a known library,
// or that is installed while still declared as waiting.
QStringList doorFaults()
{
    const QStringList libraries = knownLibraries();
    QStringList faults;
    for (const DoorBase *door : DoorBase::all()) {
        const QString name = QString::fromLatin1(door->name());
        const QString waits = QString::fromLatin1(door->waitsFor());
        // The branches are tried in this order, so each door gets at most one line. An open door
        // is judged only by whether it declares a wait. A closed door is judged first by having no
        // wait, and only when it has one is that name looked up.
        if (door->isOpen() && !waits.isEmpty())
            faults.append(name + ": installed, yet declared as waiting for " + waits);
        else if (!door->isOpen() && waits.isEmpty())
            faults.append(name + ": neither installed nor waiting for a library");
        else if (!door->isOpen() && !libraries.contains(waits))
            faults.append(name + ": waits for \"" + waits + "\", which is no library");
    }
    return faults;
}

class DoorsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
    }
    DataFolderBuilder herd;
};

} // namespace

TEST_F(DoorsTest, WithTheMainWindowEveryDoorIsInstalledOrWaitsForANamedLibrary)
{
    // Ten or more names are required, so an unreadable or empty file fails here rather than making
    // every wait look unknown.
    ASSERT_GE(knownLibraries().size(), 10) << "layers.txt not read";
    // Faults before construction show that the empty list expected afterwards comes from the
    // window installing the doors, not from doors that never registered.
    ASSERT_FALSE(doorFaults().isEmpty()) << "before the main window the doors are closed";
    MausMain window(1024, 768);
    EXPECT_EQ(doorFaults(), QStringList());
    // Any door still closed after construction is listed with what it waits for, so a failure
    // names each one. Sorting keeps the message stable whatever order the registry yields.
    QStringList waiting;
    for (const DoorBase *door : DoorBase::all()) {
        if (!door->isOpen())
            waiting.append(QString::fromLatin1(door->name()) + " waits for " + door->waitsFor());
    }
    waiting.sort();
    EXPECT_EQ(waiting, QStringList());
}

TEST_F(DoorsTest, TheCheckNamesAForgottenDoorAStaleWaitAndAnUnknownLibrary)
{
    MausMain window(1024, 768);
    Door<void()> forgotten("forgotten");
    // Because this door is installed, the first branch of doorFaults reports it whatever library
    // its wait names.
    Door<void()> stale("stale", WaitsFor{"documents"});
    stale.install([] {});
    // A closed door whose wait is not among the layering file's names, so only the third branch
    // reports it.
    Door<void()> misspelt("misspelt", WaitsFor{"dokuments"});
    EXPECT_EQ(doorFaults(), (QStringList{"forgotten: neither installed nor waiting for a library",
                                         "stale: installed, yet declared as waiting for documents",
                                         "misspelt: waits for \"dokuments\", which is no library"}));
}

TEST_F(DoorsTest, AForeignBredAnimalsPedigreeButtonShowsItsSheet)
{
    const QString father = herd.addFremdtier("Fremdvater", "männlich").trimmed();
    FREMDTIER_ animal;
    animal.name = QStringLiteral("Fremdlinde");
    animal.sex = QStringLiteral("weiblich");
    animal.father = father;
    animal.mother = QStringLiteral("n");
    // The animal is added straight to the store, so its key is known before the manager loads its
    // list.
    const QString key = ObjectDataStore::instance().foreign().addFremdtier(animal).trimmed();
    MausMain window(1024, 768);
    ForeignAffairsDlg manager(&window);
    // The row whose trimmed key column matches is clicked as the user would click it; the
    // assertion below fails if no row matched.
    for (int row = 0; row < manager.model()->rowCount(); ++row) {
        if (manager.model()->item(row, ForeignAffairsDlg::Key)->text().trimmed() == key)
            manager.indexLeftClicked(manager.model()->index(row, 0));
    }
    ASSERT_EQ(manager.currentKey().trimmed(), key);
    QToolButton *button = nullptr;
    // The button is picked by its tooltip text; if several match, the last one found is kept.
    for (QToolButton *candidate : manager.findChildren<QToolButton *>()) {
        if (candidate->toolTip() == QLatin1String("Stammbaum des aktuellen Tiers ausgeben"))
            button = candidate;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    QStringList shown;
    // The handler copies the preview's sheet lines and closes it, so the check below can read them
    // after the click.
    whenShown<PreBaumWidget>([&](PreBaumWidget *preview) {
        shown = preview->sheet()->baseLines();
        preview->reject();
    });
    button->click();
    ASSERT_FALSE(shown.isEmpty()) << "no pedigree sheet";
    // On failure the lines are printed joined with "|", so each sheet line can be told apart.
    EXPECT_TRUE(shown.join(' ').contains("Fremdlinde")) << shown.join('|').toStdString();
}

TEST_F(DoorsTest, AForeignBredAnimalsCertificateButtonAsksForAnAnimalThenShowsItsCertificate)
{
    const QString key = herd.addFremdtier("Fremdlinde", "weiblich").trimmed();
    MausMain window(1024, 768);
    ForeignAffairsDlg manager(&window);
    QToolButton *button = nullptr;
    for (QToolButton *candidate : manager.findChildren<QToolButton *>()) {
        if (candidate->toolTip() == QString::fromUtf8("Abstammungsnachweis für das aktuelle Tier erstellen"))
            button = candidate;
    }
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());

    QStringList said;
    // Every message box is answered with 0 and its title and text recorded, so a prompt shows up
    // in the list without a window appearing.
    MessageBoxes::setHook([&](const MessageRequest &request) {
        said.append(request.title + ": " + request.text);
        return 0;
    });
    // No row is marked yet, so the command only prompts for an animal; exactly one message is
    // expected.
    manager.doAbstammung();
    EXPECT_EQ(said, QStringList{"Fremdzuchttier?: Bitte markieren Sie zuerst ein Tier!"});

    for (int row = 0; row < manager.model()->rowCount(); ++row) {
        if (manager.model()->item(row, ForeignAffairsDlg::Key)->text().trimmed() == key)
            manager.indexLeftClicked(manager.model()->index(row, 0));
    }
    QString shown;
    whenShown<NachweisWidget>([&](NachweisWidget *certificate) {
        shown = certificate->animalKey().trimmed();
        certificate->reject();
    });
    button->click();
    EXPECT_EQ(shown, key);
    // The message count stays at one: with an animal marked, the certificate opens without a
    // further prompt.
    EXPECT_EQ(said.size(), 1);
}

TEST_F(DoorsTest, TheCageFramesNewCageButtonRunsTheCageEditorAndReturnsTheNewCage)
{
    MausMain window(1024, 768);
    ASSERT_TRUE(StatusWindows::newCage.isOpen());
    // setText does not emit textEdited, so the signal is emitted by hand for the editor to take
    // the typed designation before saving.
    whenShown<CleanDlg>([](CleanDlg *editor) {
        editor->designationField()->setText(QStringLiteral("Stall 9"));
        emit editor->designationField()->textEdited(QStringLiteral("Stall 9"));
        editor->cleanedField()->setDateText(QStringLiteral("28.02.2025"));
        editor->saveData();
        if (editor->isVisible())
            editor->reject(); // not saved: the expectations below fail instead of waiting
    });
    // The returned key is looked up in the store to confirm the designation was saved under that
    // cage.
    const QString id = StatusWindows::newCage.open(&window);
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(ObjectDataStore::instance().cages().getBecken(id).bez.trimmed(), "Stall 9");

    // When the editor is rejected, the door returns an empty key.
    whenShown<CleanDlg>([](CleanDlg *editor) { editor->reject(); });
    EXPECT_EQ(StatusWindows::newCage.open(&window), "");
}

TEST_F(DoorsTest, TheGuestManagersCareContractButtonOpensTheContractForTheMarkedGuest)
{
    FREMDTIER_ animal;
    animal.name = QStringLiteral("Krümel");
    animal.sex = QStringLiteral("weiblich");
    animal.art = 1;
    animal.mother = QStringLiteral("n");
    animal.father = QStringLiteral("n");
    // addNottier stores the animal as a guest, so it is the guest manager's only row below.
    const QString key = ObjectDataStore::instance().foreign().addNottier(animal).trimmed();
    MausMain window(1024, 768);
    NotAffairsDlg manager(&window);
    auto *button = manager.findChild<QToolButton *>(QStringLiteral("careContract"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    auto *view = manager.findChild<SpecialClickTreeView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(manager.model()->rowCount(), 1);
    EXPECT_EQ(manager.model()->item(0, NotAffairsDlg::Key)->text().trimmed(), key);
    // Making row 0 current through the view marks the guest for the contract button.
    view->setCurrentIndex(manager.model()->index(0, 0));
    QString shown;
    whenShown<PflegeDlg>([&](PflegeDlg *contract) {
        // The contract form's animals table holds the marked guest's name in its first cell.
        shown = contract->form()->animalsTable()->item(0, 0)->text();
        contract->reject();
    });
    button->click();
    EXPECT_EQ(shown, QStringLiteral("Krümel"));
    EXPECT_TRUE(manager.exitCode().isEmpty()) << "the manager stays open";
}
