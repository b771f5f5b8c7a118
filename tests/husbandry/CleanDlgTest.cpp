/*
 * Drives the cage dialog CleanDlg against the store: a new cage's next cleaning derived from the
 * cleaned date and cycle, refusal of a designation already in use or of a missing or impossible
 * date, and the changes question on closing. m_answers scripts the answers by button index, 0 for
 * "&Ja", 1 for "&Nein" and 2 for "&Abbrechen". m_shown collects every message shown, so its count
 * and titles reveal which question or warning came up.
 */
#include "CageFixture.h"
#include "StoreCages.h"

#include "BECKEN_.h"
#include "CleanDlg.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "EditorRoundTrip.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {
using CleanDlgTest = CageTest;
} // namespace

TEST_F(CleanDlgTest, NewCageGetsItsNextCleaningFromTheCycle)
{
    CleanDlg dialog(nullptr, QString());
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
    dialog.designationField()->setText("Stall 1");
    // setText emits no textEdited, so the signal is sent by hand; the save button turns on only
    // with it.
    dialog.designationField()->textEdited("Stall 1");
    EXPECT_TRUE(dialog.saveButton()->isEnabled());
    dialog.cleanedField()->setDateText("28.02.2009");
    dialog.cycleBox()->setValue(7);
    dialog.sizeList()->setEditText("100x40x40");
    dialog.saveData();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_FALSE(dialog.savedBeckenId().isEmpty());
    const BECKEN_ cage = store().cages().getBecken(dialog.savedBeckenId());
    EXPECT_EQ(cage.bez, "Stall 1");
    EXPECT_EQ(cage.cleanedText, "28.02.2009");
    // 28 February plus 7 days in 2009, a year without 29 February, is 7 March.
    EXPECT_EQ(cage.nextCleanText, "07.03.2009");
    EXPECT_EQ(cage.cycle, "7");
    EXPECT_EQ(cage.size, "100x40x40");
    EXPECT_EQ(cage.bedding, "1") << "the spin box cannot hold 0";
}

TEST_F(CleanDlgTest, ADesignationInUseIsRefusedForNewAndRenamedCages)
{
    addCage("Stall 1", "28.02.2009", 7);
    const QString second = addCage("Stall 2", "28.02.2009", 7);
    {
        CleanDlg dialog(nullptr, QString());
        dialog.designationField()->setText("Stall 1");
        dialog.cleanedField()->setDateText("01.03.2009");
        dialog.saveData();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    {
        CleanDlg dialog(nullptr, second);
        // isRenamed compares the field with the designation loaded for this cage.
        EXPECT_FALSE(dialog.isRenamed());
        dialog.designationField()->setText("Stall 1");
        EXPECT_TRUE(dialog.isRenamed());
        dialog.saveData();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    // One "Achtung!" warning per refused designation.
    ASSERT_EQ(m_shown.size(), 2);
    for (const MessageRequest &shown : m_shown)
        EXPECT_EQ(shown.title, "Achtung!");
    EXPECT_EQ(store().cages().getBecken(second).bez, "Stall 2") << "the renamed cage was not written";

    CleanDlg own(nullptr, second);
    own.cycleBox()->setValue(3);
    own.saveData();
    EXPECT_EQ(own.result(), QDialog::Accepted) << "its own designation is no conflict";
    // 28.02.2009 plus the new cycle of 3 gives 03.03.2009.
    EXPECT_EQ(store().cages().getBecken(second).nextCleanText, "03.03.2009");
    // Saving an existing cage rewrote it instead of adding a third.
    EXPECT_EQ(store().cages().getBeckenList().size(), 2);
}

TEST_F(CleanDlgTest, AMissingDateIsRefusedAndAnUneditedCageClosesWithCancel)
{
    CleanDlg fresh(nullptr, QString());
    fresh.designationField()->setText("Stall 1");
    // A designation with no cleaned date is refused before anything is written.
    fresh.saveData();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ouupss...");
    EXPECT_TRUE(store().cages().getBeckenList().isEmpty());

    // Cycle 0 makes addCage set the next cleaning to the cleaned day itself.
    const QString id = addCage("Stall 2", "28.02.2009", 0);
    CleanDlg opened(nullptr, id);
    EXPECT_EQ(opened.cycleBox()->value(), 0) << "a stored cycle of 0 shows as stored";
    // Nothing differs from what was loaded, so OK closes as rejected.
    opened.ok_pressed();
    EXPECT_EQ(opened.result(), QDialog::Rejected);
    EXPECT_EQ(m_shown.size(), 1) << "no changes question without an edit";
}

TEST_F(CleanDlgTest, ClosingWithChangesAsksAndSavesOnYes)
{
    const QString id = addCage("Stall 1", "28.02.2009", 7);
    CleanDlg dialog(nullptr, id);
    dialog.cycleBox()->setValue(10);
    m_answers = {2};
    dialog.ok_pressed();
    EXPECT_EQ(store().cages().getBecken(id).cycle, "7") << "\"&Abbrechen\" stores nothing";
    // The same dialog keeps the edit after the cancel, so "&Ja" now saves it.
    m_answers = {0};
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store().cages().getBecken(id).cycle, "10");
    // 28.02.2009 plus 10 days is 10.03.2009.
    EXPECT_EQ(store().cages().getBecken(id).nextCleanText, "10.03.2009");
}

// Closing the window with a change: "&Ja" with a save that is refused, and
// "&Abbrechen", keep the window open with the input; "&Nein" closes it.
TEST_F(CleanDlgTest, ClosingKeepsTheInputWhenTheSaveIsRefusedOrTheQuestionCancelled)
{
    const QString id = addCage("Stall 1", "28.02.2009", 7);
    CleanDlg dialog(nullptr, id);
    dialog.show();
    // The arrow key raises the cycle from 7 to 8.
    QTest::keyClick(dialog.cycleBox(), Qt::Key_Up);
    // There is no 31 February, so the save after "&Ja" is refused.
    typeDate(*dialog.cleanedField(), "31.02.2024");
    m_answers = {0}; // "&Ja", then the refusal
    // close returns false because the dialog stays open.
    EXPECT_FALSE(dialog.close());
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[0].title, "Änderungen");
    EXPECT_EQ(m_shown[1].title, "Ouupss...");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.cleanedField()->dateText(), "31.02.2024");

    m_answers = {2}; // "&Abbrechen"
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(m_shown.size(), 3);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(store().cages().getBecken(id).cleanedText, "28.02.2009");
    // The cycle raised by key stays in the box after cancelling.
    EXPECT_EQ(dialog.cycleBox()->value(), 8);

    m_answers = {1}; // "&Nein"
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // "&Nein" discards the edits, so the stored cleaned date is unchanged.
    EXPECT_EQ(store().cages().getBecken(id).cleanedText, "28.02.2009");
}

// Typed back to what was loaded, or taken back with Ctrl+Z: closing asks
// nothing and closes with cancel; a real change is still asked about.
TEST_F(CleanDlgTest, AChangeTakenBackLeavesNothingToAsk)
{
    const QString id = addCage("Stall 1", "28.02.2009", 7);
    CleanDlg dialog(nullptr, id);
    dialog.show();
    typeAtEnd(dialog.designationField(), "a");
    // Ctrl+Z undoes the typed letter.
    QTest::keyClick(dialog.designationField(), Qt::Key_Z, Qt::ControlModifier);
    typeAtEnd(dialog.sizeList()->lineEdit(), "x");
    QTest::keyClick(dialog.sizeList()->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(dialog.cycleBox(), Qt::Key_Up);
    // Up then down returns the cycle to 7.
    QTest::keyClick(dialog.cycleBox(), Qt::Key_Down);
    typeDate(*dialog.cleanedField(), "01.03.2009");
    typeDate(*dialog.cleanedField(), "28.02.2009");
    // Every field ends as loaded, so close succeeds without a question.
    EXPECT_TRUE(dialog.close());
    EXPECT_TRUE(m_shown.isEmpty()) << "asked: " << m_shown.value(0).title.toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    CleanDlg again(nullptr, id);
    again.show();
    // One real letter left in place is enough for the question.
    typeAtEnd(again.designationField(), "a");
    m_answers = {2}; // "&Abbrechen"
    EXPECT_FALSE(again.close());
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Änderungen");
}
