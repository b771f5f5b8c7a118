/*
 * Tests the breeding-group manager ZLDialog and its edit dialog ZLDlg against the store. It covers
 * listing the groups after an empty entry and showing the chosen group's coat, colours,
 * description and breeding members. It also covers creating, renaming and deleting groups,
 * refusing duplicate names, the print actions, member links and editing colours. The MatingTest
 * fixture's m_shown holds the messages shown so far, and m_answers gives the button index for each
 * question asked. onNextDialog acts on the next dialog the code opens modally. Groups and female
 * animals are created directly in the store, and the helpers find actions by their visible text.
 */
#include "MatingFixture.h"
#include "StoreBreeding.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "BreedingGroupSheets.h"
#include "COLOR_.h"
#include "ColorInput.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "STAMMTIER_.h"
#include "ZLDialog.h"
#include "ZLDlg.h"
#include "ZUCHTGRUPPE_.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

// Texts are collected in display order, so a comparison with a list also checks the order.
QStringList entries(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Actions are matched by their visible text; if none matches, the text is recorded as a failure
// and nullptr is returned.
QAction *command(ZLDialog &dialog, const QString &text)
{
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

// Fills the group dialog's name (and coat) and presses "&Übernehmen".
void typeAndSave(QDialog *dialog, const QString &name, const QString &coat = QString())
{
    // ASSERT_NE inside a void helper returns only from this helper, not from the calling test.
    auto *groupDialog = qobject_cast<ZLDlg *>(dialog);
    ASSERT_NE(groupDialog, nullptr);
    groupDialog->findChild<QLineEdit *>("name")->setText(name);
    if (!coat.isEmpty())
        groupDialog->findChild<QComboBox *>("coat")->setEditText(coat);
    // Buttons are matched by their text including the mnemonic ampersand, and every matching
    // button is clicked.
    for (QPushButton *button : groupDialog->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Übernehmen"))
            button->click();
    }
}

class BreedingGroupsTest : public MatingTest
{
protected:
    QString addGroup(const QString &name, const QString &coat = QString(), const QStringList &colours = {})
    {
        ZUCHTGRUPPE_ group;
        group.bez = name;
        group.fell = coat;
        group.colours = colours;
        group.description = QStringLiteral("Beschreibung von ") + name;
        // The store pads ids to the field width, so the returned id is trimmed before tests
        // compare it.
        return store().breeding().addZuchtgruppe(group).trimmed();
    }

    QString addAnimal(const QString &name, const QString &status, const QString &line)
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = QStringLiteral("weiblich");
        animal.status = status;
        animal.linie = line;
        // Creates a female with no colour record, the given breeding status and the group id as
        // her linie.
        return store().stock().addStammtier(animal, COLOR_(), false).trimmed();
    }

    // Chooses the group in the combo box as the user would.
    static void choose(ZLDialog &dialog, const QString &name)
    {
        QComboBox *box = dialog.groupBox();
        const int index = box->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit textActivated, which QComboBox sends only for user
        // choices, so it is emitted by hand to reach the dialog's handler.
        emit box->textActivated(name);
    }

    // Members are checked in the list's HTML, so contains finds a name anywhere in the markup.
    static QString members(ZLDialog &dialog) { return dialog.memberList()->toHtml(); }
};

} // namespace

TEST_F(BreedingGroupsTest, TheManagerListsTheGroupsAfterAnEmptyEntryAndShowsTheChosenOne)
{
    addGroup("Zeta");
    const QString rosetten = addGroup("Rosetten", "Rosette", {"Rot", "Weiß"});
    addAnimal("Zora", "1", rosetten);
    addAnimal("Mia", "0", rosetten);  // not breeding: no member
    addAnimal("Nina", "1", QString()); // breeding without a group
    ZLDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Zuchtgruppen...");
    // The empty entry comes first, followed by the group names in alphabetical order, even though
    // Zeta was added first.
    EXPECT_EQ(entries(dialog.groupBox()), (QStringList{"", "Rosetten", "Zeta"}));
    EXPECT_EQ(dialog.groupBox()->currentIndex(), 0);
    // Here both print actions are disabled; the print test below installs a groupSheet handler
    // before building the dialog and finds both enabled.
    EXPECT_FALSE(command(dialog, "Datenblatt der ausgewählten Zuchtgruppe ausgeben")->isEnabled());
    EXPECT_FALSE(command(dialog, "Datenblatt für alle Zuchtgruppen ausgeben")->isEnabled());

    choose(dialog, "Rosetten");
    EXPECT_EQ(dialog.coatLine()->text(), "Rosette");
    EXPECT_EQ(entries(dialog.colourList()), (QStringList{"Rot", "Weiß"}));
    EXPECT_EQ(dialog.descriptionText()->toPlainText(), "Beschreibung von Rosetten");
    EXPECT_TRUE(members(dialog).contains("Zora"));
    EXPECT_FALSE(members(dialog).contains("Mia"));
    EXPECT_FALSE(members(dialog).contains("Nina"));

    choose(dialog, "");
    EXPECT_EQ(dialog.coatLine()->text(), "Rosette") << "the empty entry leaves the group on display";
    EXPECT_TRUE(members(dialog).contains("Zora"));

    choose(dialog, "Zeta");
    // Choosing Zeta shows no colours and drops Zora, who belongs to Rosetten.
    EXPECT_TRUE(dialog.colourList()->count() == 0);
    EXPECT_FALSE(members(dialog).contains("Zora"));
    // None of these choices shows any message.
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(BreedingGroupsTest, ANewGroupIsAppendedLastAndSelectedAndADuplicateIsRefused)
{
    addGroup("Alpha");
    addGroup("Zeta");
    ZLDialog dialog(nullptr);
    onNextDialog([](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Neue Zuchtgruppe...");
        typeAndSave(d, "Glatthaar rot", "Glatthaar");
    });
    command(dialog, "Neue Zuchtgruppe eingeben")->trigger();
    // The new group is appended last in the open combo box rather than sorted in; a dialog opened
    // afresh lists it alphabetically, as checked at the end.
    EXPECT_EQ(entries(dialog.groupBox()), (QStringList{"", "Alpha", "Zeta", "Glatthaar rot"}));
    EXPECT_EQ(dialog.groupBox()->currentText(), "Glatthaar rot");
    EXPECT_EQ(dialog.coatLine()->text(), "Glatthaar");
    EXPECT_FALSE(store().breeding().getZuchtgruppeIdByName("Glatthaar rot").isEmpty());

    bool stayedOpen = false;
    onNextDialog([&stayedOpen](QDialog *d) {
        typeAndSave(d, "Glatthaar rot");
        // The duplicate keeps the edit dialog visible and modal, and it must be rejected here so
        // that trigger() returns.
        stayedOpen = d->isVisible() && QApplication::activeModalWidget() == d;
        d->reject();
    });
    command(dialog, "Neue Zuchtgruppe eingeben")->trigger();
    EXPECT_TRUE(stayedOpen);
    // Only the duplicate message is shown, and neither the combo box nor the store gains an entry.
    EXPECT_EQ(titles(), QStringList{"Dublette"});
    EXPECT_EQ(m_shown.first().text,
              "Diese Zuchtgruppenbezeichnung ist bereits vergeben!<br>Versuchen Sie bitte eine Alternativbezeichnung.");
    EXPECT_EQ(entries(dialog.groupBox()).size(), 4);
    // The store's names come back in alphabetical order.
    EXPECT_EQ(store().breeding().getZuchtgruppeNames(), (QStringList{"Alpha", "Glatthaar rot", "Zeta"}));

    ZLDialog reopened(nullptr);
    EXPECT_EQ(entries(reopened.groupBox()), (QStringList{"", "Alpha", "Glatthaar rot", "Zeta"}));
}

TEST_F(BreedingGroupsTest, RenamingKeepsTheMembersAndRebuildsTheList)
{
    const QString id = addGroup("Rosetten", "Rosette");
    addGroup("Zeta");
    addAnimal("Zora", "1", id);
    ZLDialog dialog(nullptr);
    choose(dialog, "Rosetten");
    onNextDialog([](QDialog *d) {
        EXPECT_EQ(d->windowTitle(), "Eigenschaften bearbeiten");
        // The edit dialog opens with the chosen group's name already filled in.
        EXPECT_EQ(d->findChild<QLineEdit *>("name")->text(), "Rosetten");
        typeAndSave(d, "Abessinier");
    });
    command(dialog, "Zuchtgruppeneigenschaften bearbeiten")->trigger();
    EXPECT_EQ(entries(dialog.groupBox()), (QStringList{"", "Abessinier", "Zeta"}));
    EXPECT_EQ(dialog.groupBox()->currentText(), "Abessinier");
    // Renaming keeps the group's id, so Zora, whose linie holds that id, is still listed as a
    // member.
    EXPECT_EQ(store().breeding().getZuchtgruppeIdByName("Abessinier").trimmed(), id);
    EXPECT_EQ(dialog.coatLine()->text(), "Rosette");
    EXPECT_TRUE(members(dialog).contains("Zora"));
}

TEST_F(BreedingGroupsTest, AGroupKeepsItsOwnDesignationButNotAnothersOne)
{
    const QString id = addGroup("Rosetten", "Rosette");
    addGroup("Zeta");
    {
        // Saving a group under its own name is accepted and updates it in place under the same id.
        ZLDlg own(nullptr, "Rosetten");
        own.findChild<QTextEdit *>("description")->setPlainText("neu");
        own.zlSave();
        EXPECT_EQ(own.result(), QDialog::Accepted);
        EXPECT_EQ(store().breeding().getZuchtgruppeByName("Rosetten").description, "neu");
        EXPECT_EQ(store().breeding().getZuchtgruppeByName("Rosetten").id.trimmed(), id);
    }
    ZLDlg other(nullptr, "Rosetten");
    other.findChild<QLineEdit *>("name")->setText("Zeta");
    other.zlSave();
    // Renaming onto another group's name is refused, and the store keeps both original names.
    EXPECT_NE(other.result(), QDialog::Accepted);
    EXPECT_EQ(titles(), QStringList{"Dublette"});
    EXPECT_EQ(m_shown.first().text,
              "Diese Zuchtgruppenbezeichnung ist bereits vergeben!Versuchen Sie bitte eine Alternativbezeichnung.")
        << "a renamed group's refusal has no line break";
    EXPECT_EQ(store().breeding().getZuchtgruppeNames(), (QStringList{"Rosetten", "Zeta"}));
}

TEST_F(BreedingGroupsTest, DeletingAsksClearsTheDisplayAndLeavesTheAnimalsLine)
{
    const QString id = addGroup("Rosetten", "Rosette", {"Rot"});
    addGroup("Zeta");
    const QString zora = addAnimal("Zora", "1", id);
    ZLDialog dialog(nullptr);
    QAction *remove = command(dialog, "Zuchtgruppe löschen");

    // With no group chosen, delete only shows a message titled "Löschen?".
    remove->trigger();
    ASSERT_EQ(titles(), QStringList{"Löschen?"});
    EXPECT_EQ(m_shown.last().text, "Keine Zuchtgruppe markiert?!");

    choose(dialog, "Rosetten");
    m_answers = {1}; // "&Abbrechen"
    // Cancelling the question leaves the group in the store.
    remove->trigger();
    EXPECT_EQ(m_shown.last().title, "Löschen");
    EXPECT_EQ(m_shown.last().buttons, (QStringList{"&Löschen", "&Abbrechen"}));
    EXPECT_EQ(store().breeding().getZuchtgruppeIdByName("Rosetten").trimmed(), id);

    m_answers = {0};
    // Answer 0 deletes the group. The combo box drops it and returns to the empty entry, and coat,
    // colours, description and members are cleared.
    remove->trigger();
    EXPECT_EQ(entries(dialog.groupBox()), (QStringList{"", "Zeta"}));
    EXPECT_EQ(dialog.groupBox()->currentIndex(), 0);
    EXPECT_TRUE(dialog.coatLine()->text().isEmpty());
    EXPECT_EQ(dialog.colourList()->count(), 0);
    EXPECT_TRUE(dialog.descriptionText()->toPlainText().isEmpty());
    EXPECT_FALSE(members(dialog).contains("Zora"));
    EXPECT_TRUE(store().breeding().getZuchtgruppeIdByName("Rosetten").isEmpty());
    // Zora's linie still holds the deleted group's id, so deleting a group leaves the animals
    // unchanged.
    EXPECT_EQ(store().stock().getStammtier(zora).linie.trimmed(), id);
}

TEST_F(BreedingGroupsTest, AVanishedGroupIsReportedAndShowsNoMembers)
{
    addGroup("Rosetten");
    addAnimal("Nina", "1", QString());
    ZLDialog dialog(nullptr);
    // The group is removed from the store after the dialog has listed it, so the combo box still
    // offers the name.
    store().breeding().delZuchtgruppe("Rosetten");
    choose(dialog, "Rosetten");
    EXPECT_FALSE(members(dialog).contains("Nina")) << "an empty ID is no group";
    m_answers = {0};
    command(dialog, "Zuchtgruppe löschen")->trigger();
    // The confirmation is asked first; only then is the missing group reported under "Fehler".
    EXPECT_EQ(titles(), (QStringList{"Löschen", "Fehler"}));
    EXPECT_EQ(m_shown.last().text, "Die Zuchtgruppe konnte in der Datenbank nicht gefunden werden!");
}

TEST_F(BreedingGroupsTest, EditingWithoutAChosenGroupSaysSo)
{
    addGroup("Rosetten");
    ZLDialog dialog(nullptr);
    command(dialog, "Zuchtgruppeneigenschaften bearbeiten")->trigger();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown.first().text, "Keine Zuchtgruppe markiert?!");
}

// The sheets come through the door the main window installs.
TEST_F(BreedingGroupsTest, ThePrintActionsOpenTheSheetOfTheChosenGroupOrOfAll)
{
    addGroup("Rosetten");
    QStringList printed;
    // The handler is installed before the dialog is built and records the group name each sheet is
    // opened for.
    BreedingGroupSheets::groupSheet.install([&](QWidget *, const QString &group) { printed.append(group); });
    ZLDialog dialog(nullptr);
    QAction *one = command(dialog, "Datenblatt der ausgewählten Zuchtgruppe ausgeben");
    QAction *all = command(dialog, "Datenblatt für alle Zuchtgruppen ausgeben");
    ASSERT_TRUE(one->isEnabled());
    ASSERT_TRUE(all->isEnabled());

    one->trigger();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown.first().text, "Keine Zuchtgruppe markiert?!");
    EXPECT_TRUE(printed.isEmpty());

    choose(dialog, "Rosetten");
    one->trigger();
    all->trigger();
    BreedingGroupSheets::groupSheet.close();
    // The all-groups action passes an empty group name.
    EXPECT_EQ(printed, (QStringList{"Rosetten", ""}));
}

TEST_F(BreedingGroupsTest, AConfirmedMemberLinkAcceptsWithTheTrimmedId)
{
    const QString id = addGroup("Rosetten");
    const QString zora = addAnimal("Zora", "1", id);
    ZLDialog dialog(nullptr);
    choose(dialog, "Rosetten");
    // The member list's own link, whose key the store pads to the field width.
    const QRegularExpressionMatch href =
        QRegularExpression("href=\"([^\"]*)\"").match(store().stockNames().getZuchtStammHtml(id));
    ASSERT_TRUE(href.hasMatch());

    m_answers = {1}; // "&Nein"
    // Answering No leaves the dialog unaccepted and no id chosen.
    dialog.openLink(QUrl(href.captured(1)));
    EXPECT_EQ(m_shown.last().title, "Wechseln?");
    EXPECT_EQ(m_shown.last().buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.chosenId().isEmpty());

    // A link of another scheme, such as "HKM:", is ignored without a question, so the message
    // count stays at one.
    dialog.openLink(QUrl(QStringLiteral("HKM:3")));
    EXPECT_EQ(m_shown.size(), 1) << "only animal links ask";

    m_answers = {0};
    // The spaces appended by hand show that the key is trimmed before chosenId returns it.
    dialog.openLink(QUrl(QStringLiteral("a:") + zora + QStringLiteral("  ")));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenId(), zora);
}

TEST_F(BreedingGroupsTest, TheGroupDialogLoadsSavesAndRefusesAnEmptyName)
{
    ZLDlg fresh(nullptr, QString());
    // An empty name is refused with a "Huch..." message, and nothing is stored.
    fresh.zlSave();
    EXPECT_EQ(titles(), QStringList{"Huch..."});
    EXPECT_NE(fresh.result(), QDialog::Accepted);
    EXPECT_TRUE(store().breeding().getZuchtgruppeNames().isEmpty());

    auto *coat = fresh.findChild<QComboBox *>("coat");
    EXPECT_TRUE(coat->isEditable());
    // The coat box is editable and starts with an empty entry followed by at least one breed;
    // index 1 picks the first breed.
    EXPECT_TRUE(coat->itemText(0).isEmpty());
    EXPECT_GT(coat->count(), 1);
    const QString breed = coat->itemText(1);
    coat->setCurrentIndex(1);
    // On save the name is trimmed and the empty colour row is dropped, so only Rot and Creme are
    // kept, in that order.
    fresh.findChild<QLineEdit *>("name")->setText("  Schecken  ");
    auto *colours = fresh.findChild<QListWidget *>("colours");
    colours->addItems({"Rot", "", "Creme"});
    fresh.findChild<QTextEdit *>("description")->setPlainText("Zeile 1\nZeile 2");
    fresh.zlSave();
    ASSERT_EQ(fresh.result(), QDialog::Accepted);
    EXPECT_EQ(fresh.nameText(), "Schecken");

    ZLDlg loaded(nullptr, "Schecken");
    // Shown so the initial focus is set: a loaded group focuses the description, while a blank
    // dialog focuses the name.
    loaded.show();
    EXPECT_EQ(loaded.findChild<QLineEdit *>("name")->text(), "Schecken");
    EXPECT_EQ(loaded.findChild<QComboBox *>("coat")->currentText(), breed);
    EXPECT_EQ(entries(loaded.findChild<QListWidget *>("colours")), (QStringList{"Rot", "Creme"}));
    EXPECT_EQ(loaded.focusWidget(), loaded.findChild<QTextEdit *>("description"));
    ZLDlg blank(nullptr, QString());
    blank.show();
    EXPECT_EQ(blank.focusWidget(), blank.findChild<QLineEdit *>("name"));
}

TEST_F(BreedingGroupsTest, ColoursAreChosenAndRemovedUnlessTheAnswerIsNo)
{
    ProgramSettings::instance().writeInt(SettingId::Whichlist, 0); // breed and colour names in German
    ZLDlg dialog(nullptr, QString());
    auto *colours = dialog.findChild<QListWidget *>("colours");
    // A zero-delay timer fires inside the modal loop of the colour dialog opened by the click
    // below; it picks Schwarz and confirms.
    QTimer::singleShot(0, [this] {
        auto *input = qobject_cast<ColorInput *>(QApplication::activeModalWidget());
        ASSERT_NE(input, nullptr);
        input->einfarbigSelected("Schwarz");
        input->ok_pressed();
        // A colour dialog still open after OK is rejected so that the click returns, and the
        // failure lists the titles of the messages shown.
        if (input->isVisible()) {
            ADD_FAILURE() << "the colour choice stayed open: " << titles().join(", ").toStdString();
            input->reject();
        }
    });
    dialog.findChild<QPushButton *>("colourButton")->click();
    ASSERT_EQ(entries(colours), QStringList{"Schwarz"});
    EXPECT_EQ(dialog.findChild<QPushButton *>("colourButton")->toolTip(), "Zugeordnete Farbschläge bearbeiten");

    m_answers = {1}; // "&Nein"
    // Clicking a colour asks "Entfernen?": answer 1 keeps it, answer 0 removes it.
    dialog.colorBoxClicked(colours->item(0));
    EXPECT_EQ(m_shown.last().title, "Entfernen?");
    EXPECT_EQ(colours->count(), 1);
    m_answers = {0};
    dialog.colorBoxClicked(colours->item(0));
    EXPECT_EQ(colours->count(), 0);
}
