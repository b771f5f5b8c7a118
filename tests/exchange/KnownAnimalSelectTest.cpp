/*
 * Checks the two dialogs that pick a known animal from the folder, the ancestor picker and the
 * breeding-partner picker, which both show the shared stock and foreign lists. The fixture fills a
 * data folder with stock and foreign animals of each sex. Each test builds a dialog for one sex,
 * reads which entries its lists offer, selects an entry and presses a button or closes the window.
 * It then compares the result code and the key from tierId with the trimmed keys the folder
 * builder returned.
 */
#include "AhnenSelectDlg.h"
#include "CoParentSelectDlg.h"
#include "DataFolderBuilder.h"
#include "IMPORTZEILE_.h"
#include "KnownAnimalLists.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Collects the texts of a combo box in list order, so a whole list can be compared in one
// assertion.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

// Finds a dialog's push button by its exact caption, mnemonic ampersand included, and returns null
// when none matches; callers that use the result unchecked assume the button exists.
QPushButton *buttonOf(const QDialog &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Two stock animals of each sex (and a castrate), a foreign-bred animal of each
// sex and one whose name holds "- " itself.
class KnownAnimalSelectTest : public testing::Test
{
protected:
    // Only the animals a test picks keep their keys, trimmed to match what tierId returns.
    // Kasimir, a castrate, has to land in the male lists, and Fremdo makes the male foreign list
    // hold exactly one entry.
    KnownAnimalSelectTest()
    {
        anna = folder.addStammtier("Anna", "weiblich").trimmed();
        folder.addStammtier("Berta", "weiblich");
        bruno = folder.addStammtier("Bruno", "männlich").trimmed();
        folder.addStammtier("Kasimir", "Kastrat");
        fremda = folder.addFremdtier("Fremda", "weiblich").trimmed();
        dashed = folder.addFremdtier("Lotte - Lene", "weiblich").trimmed();
        folder.addFremdtier("Fremdo", QString::fromUtf8("männlich"));
    }

    DataFolderBuilder folder;
    QString anna;
    QString bruno;
    QString fremda;
    QString dashed;
};

TEST_F(KnownAnimalSelectTest, AFemaleAncestorIsChosenFromTheFemaleLists)
{
    AhnenSelectDlg dialog(nullptr, true);
    EXPECT_EQ(dialog.windowTitle(), "Weiblicher Ahne...");
    // Only females reach the female stock list, in the folder's order, and the castrate is left
    // out; Fremda and Lotte - Lene give the foreign count of two.
    EXPECT_EQ(itemsOf(dialog.lists()->stock()), (QStringList{"Anna", "Berta"}));
    ASSERT_EQ(dialog.lists()->foreign()->count(), 2);
    EXPECT_FALSE(dialog.lists()->stock()->isEditable());
    // The first entry is preselected, so pressing the stock button without choosing yields Anna.
    EXPECT_EQ(dialog.lists()->stock()->currentIndex(), 0);
    dialog.stamm_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.tierId(), anna);

    AhnenSelectDlg foreign(nullptr, true);
    // Foreign entries hold more than the name, so the entry is found by prefix, not by its whole
    // text.
    foreign.lists()->foreign()->setCurrentIndex(foreign.lists()->foreign()->findText("Fremda", Qt::MatchStartsWith));
    foreign.fz_pressed();
    EXPECT_EQ(foreign.result(), QDialog::Accepted);
    EXPECT_EQ(foreign.tierId(), fremda);
}

TEST_F(KnownAnimalSelectTest, AForeignNameWithADashStillGivesTheKeyAfterTheLastDash)
{
    AhnenSelectDlg dialog(nullptr, true);
    QComboBox *foreign = dialog.lists()->foreign();
    // The name itself holds " - ", so the key has to be taken after the last dash, not the first;
    // the ASSERT stops the test if the prefix search found nothing.
    foreign->setCurrentIndex(foreign->findText("Lotte - Lene", Qt::MatchStartsWith));
    ASSERT_GE(foreign->currentIndex(), 0);
    dialog.fz_pressed();
    EXPECT_EQ(dialog.tierId(), dashed);
}

TEST_F(KnownAnimalSelectTest, AMaleListHoldsCastratesAndAnEmptyListGivesAnEmptyKey)
{
    AhnenSelectDlg male(nullptr, false);
    EXPECT_EQ(male.windowTitle(), QString::fromUtf8("Männlicher Ahne..."));
    EXPECT_EQ(itemsOf(male.lists()->stock()), (QStringList{"Bruno", "Kasimir"}));
    EXPECT_EQ(male.lists()->foreign()->count(), 1);
    // With the list emptied, the stock button still accepts, and the key comes back empty.
    male.lists()->stock()->clear();
    male.stamm_pressed();
    EXPECT_EQ(male.result(), QDialog::Accepted);
    EXPECT_TRUE(male.tierId().isEmpty());
}

TEST_F(KnownAnimalSelectTest, CancelIsTheDefaultAndClosingRejects)
{
    AhnenSelectDlg ancestor(nullptr, true);
    QPushButton *cancel = buttonOf(ancestor, "&Abbrechen");
    ASSERT_NE(cancel, nullptr);
    // With Cancel as the default, Enter picks no animal by accident; closing the window counts as
    // rejection and leaves no key.
    EXPECT_TRUE(cancel->isDefault());
    ancestor.show();
    ancestor.close();
    EXPECT_EQ(ancestor.result(), QDialog::Rejected);
    EXPECT_TRUE(ancestor.tierId().isEmpty());

    IMPORTZEILE_ row;
    // Field 13 of an import row holds the sex word, which picks the partner dialog's lists and
    // title.
    row.texts[13] = "weiblich";
    CoParentSelectDlg partner(nullptr, row, "Sonnenhof");
    EXPECT_TRUE(buttonOf(partner, "&Abbrechen")->isDefault());
    partner.show();
    partner.close();
    EXPECT_EQ(partner.result(), QDialog::Rejected);
}

TEST_F(KnownAnimalSelectTest, APartnerShowsItsImportedDataAsTextAndCanBeCreatedNew)
{
    IMPORTZEILE_ row;
    // The angle brackets here and the ampersand in the kennel check that imported values are
    // escaped before they go into the label's HTML table: "Max <b>" shows as "Max &lt;b&gt;" and
    // cannot turn the rest bold.
    row.texts[1] = "Max <b>";
    row.texts[2] = "01.02.2023";
    row.texts[5] = "rot";
    row.texts[7] = "Rex";
    row.texts[13] = QString::fromUtf8("männlich");
    CoParentSelectDlg dialog(nullptr, row, "Hof & Heim");
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Männlicher Zuchtpartner..."));
    EXPECT_EQ(itemsOf(dialog.lists()->stock()), (QStringList{"Bruno", "Kasimir"}));
    const QString shown = dialog.findChild<QLabel *>("partner")->text();
    EXPECT_TRUE(shown.contains("<td><b>Max &lt;b&gt;</b></td>"));
    EXPECT_TRUE(shown.contains("<td><b>Hof &amp; Heim</b></td>"));
    EXPECT_TRUE(shown.contains("<td><b>01.02.2023</b></td>"));
    EXPECT_TRUE(shown.contains("Rex")) << shown.toStdString();
    // Creating a new partner accepts the dialog with no key, so the caller can tell that no known
    // animal was chosen.
    buttonOf(dialog, "&Neu anlegen")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.tierId().isEmpty());

    CoParentSelectDlg chosen(nullptr, row, QString());
    // The kennel may be empty; the stock button still returns the key of the entry set as current
    // text.
    chosen.lists()->stock()->setCurrentText("Bruno");
    buttonOf(chosen, "aus &Stammtierliste")->click();
    EXPECT_EQ(chosen.tierId(), bruno);
}

TEST_F(KnownAnimalSelectTest, AFemalePartnerIsToldByTheFirstLetterOfItsSexWord)
{
    IMPORTZEILE_ row;
    // Only the first letter of the sex word decides, so a bare "w" is enough for the female title
    // and lists.
    row.texts[13] = "w";
    CoParentSelectDlg dialog(nullptr, row, QString());
    EXPECT_EQ(dialog.windowTitle(), "Weiblicher Zuchtpartner...");
    EXPECT_EQ(itemsOf(dialog.lists()->stock()), (QStringList{"Anna", "Berta"}));
    dialog.lists()->foreign()->setCurrentIndex(dialog.lists()->foreign()->findText("Fremda", Qt::MatchStartsWith));
    buttonOf(dialog, "aus &FZtierliste")->click();
    EXPECT_EQ(dialog.tierId(), fremda);
}

} // namespace
