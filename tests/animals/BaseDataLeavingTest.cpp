#include "BaseDataFixture.h"
#include "StoreCages.h"
#include "StoreStock.h"

#include "BECKEN_.h"
#include "DateEdit.h"
#include "EditorClear.h"
#include "EditorRoundTrip.h"
#include "STAMMEXTRA_.h"
#include "TableFields.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

// What the base-data page asks on leaving, and what it writes for a field the user emptied.
namespace {
using BaseDataLeaving = BaseDataTest;

QPushButton *saveButton(QWidget &page)
{
    for (QPushButton *button : page.findChildren<QPushButton *>())
        if (button->text() == "&Speichern")
            return button;
    return nullptr;
}

// Tab through every field of the page as a user looking at the animal does.
void tabThrough(QWidget *first, int fields)
{
    first->setFocus();
    QApplication::processEvents();
    for (int step = 0; step < fields; ++step) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "step " << step;
        QTest::keyClick(focused, Qt::Key_Tab);
        QApplication::processEvents();
    }
}

TEST_F(BaseDataLeaving, AFocusPassingThroughTheComboBoxesIsNoChange)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    answerBoxes(0);
    m_page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
    for (QComboBox *box : {combo("origin"), combo("eyes")}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->lineEdit()->setFocus();
        QApplication::processEvents();
        line("name")->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(page.isEditing());
    }
    ASSERT_NO_FATAL_FAILURE(tabThrough(line("name"), 12));
    EXPECT_FALSE(page.isEditing());
    EXPECT_FALSE(page.checkUnsavedChanges());
    EXPECT_TRUE(page.checkBeforeExit());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
}

// Typed back to what was loaded, or taken back with Ctrl+Z: the page hides its
// buttons again, and leaving it asks nothing and writes nothing.
TEST_F(BaseDataLeaving, AChangeTakenBackLeavesNothingToAsk)
{
    const QString key = addAnimal("Mara", "weiblich");
    MausData &page = openPage(key);
    answerBoxes(0);
    const std::map<QString, QByteArray> before = folderBytes();
    QLineEdit *code = line("code");
    code->setFocus();
    QTest::keyClick(code, Qt::Key_End);
    QTest::keyClicks(code, "1");
    QTest::keyClick(code, Qt::Key_Backspace);
    QLineEdit *chip = line("chip");
    chip->setFocus();
    QTest::keyClick(chip, Qt::Key_End);
    QTest::keyClicks(chip, "9");
    QTest::keyClick(chip, Qt::Key_Z, Qt::ControlModifier);
    QComboBox *origin = combo("origin");
    origin->lineEdit()->setFocus();
    QTest::keyClick(origin->lineEdit(), Qt::Key_End);
    QTest::keyClicks(origin->lineEdit(), "x");
    QTest::keyClick(origin->lineEdit(), Qt::Key_Backspace);
    ASSERT_EQ(chip->text(), "276098100123456");
    EXPECT_FALSE(page.isEditing()) << "the save buttons follow what differs from what was loaded";
    EXPECT_FALSE(saveButton(*m_page)->isVisible());

    EXPECT_FALSE(page.checkUnsavedChanges()) << "nothing to keep";
    EXPECT_FALSE(page.isEditing());
    page.cancelOperation();
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_TRUE(folderBytes() == before) << "a file of the data folder changed";

    typeAtEnd(code, "1");
    EXPECT_TRUE(page.isEditing());
    EXPECT_TRUE(saveButton(*m_page)->isVisible());
    answerBoxes(1); // "Nein, &verwerfen"
    EXPECT_FALSE(page.checkUnsavedChanges());
    EXPECT_EQ(m_boxes.size(), 1) << "a real change is asked about";
}

// The status panel's fields typed or taken back are no change either; a real
// edit there is asked about as one of the page's.
TEST_F(BaseDataLeaving, AStatusPanelEditTakenBackLeavesNothingToAsk)
{
    const QString key = addAnimal("Mara", "weiblich");
    BECKEN_ stall;
    stall.bez = "Stall 1";
    ASSERT_FALSE(store().cages().addBecken(stall).isEmpty());
    MausData &page = openPage(key);
    answerBoxes(0);
    const std::map<QString, QByteArray> before = folderBytes();
    QComboBox *cage = combo("cage");
    cage->setFocus();
    QTest::keyClick(cage, Qt::Key_Down); // "Stall 1", the move confirmed
    ASSERT_EQ(cage->currentText(), "Stall 1");
    EXPECT_TRUE(page.isEditing());
    QTest::keyClick(cage, Qt::Key_Up); // no cage, as stored, confirmed
    ASSERT_EQ(m_boxes.size(), 2) << "the cage line asks before each choice";
    m_boxes.clear();
    EXPECT_FALSE(page.isEditing());
    QLineEdit *price = line("boughtPrice");
    typeAtEnd(price, "5");
    EXPECT_TRUE(page.isEditing());
    QTest::keyClick(price, Qt::Key_Backspace);
    auto *remark = field<QTextEdit>("boughtRemark");
    typeAtEnd(remark, "lieb");
    QTest::keyClick(remark, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(remark->toPlainText(), "");
    EXPECT_FALSE(page.isEditing());
    EXPECT_FALSE(page.checkUnsavedChanges());
    EXPECT_TRUE(page.checkBeforeExit());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_TRUE(folderBytes() == before) << "a file of the data folder changed";

    typeAtEnd(price, "5");
    answerBoxes(1); // "Nein, &verwerfen"
    EXPECT_FALSE(page.checkUnsavedChanges());
    ASSERT_EQ(m_boxes.size(), 1) << "a real change is asked about";
    EXPECT_TRUE(m_boxes.at(0).startsWith("Daten sichern?"));
}

// The refused change puts the sex back and leaves the page as it was: no edit
// mode, nothing to ask about when the animal is left.
TEST_F(BaseDataLeaving, ARefusedSexChangeLeavesNoEditMode)
{
    const QString male = addAnimal("Bruno", "männlich");
    ASSERT_FALSE(addLitter(addAnimal("Mara", "weiblich"), male, "01.03.2021").isNull());
    MausData &page = openPage(male);
    answerBoxes(0);
    QComboBox *sex = combo("sex");
    sex->setFocus();
    QTest::keyClick(sex, Qt::Key_Up); // "weiblich", picked
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.at(0).startsWith("Puuuhhh! | Geschlechterwechsel?!"));
    EXPECT_EQ(sex->currentText(), "männlich");
    EXPECT_FALSE(page.isEditing());
    EXPECT_FALSE(page.checkUnsavedChanges());
    EXPECT_TRUE(page.checkBeforeExit());
    EXPECT_EQ(m_boxes.size(), 1) << "leaving asks nothing";
}

// The chip code emptied on the page is written empty; only it and the change stamp are written.
TEST_F(BaseDataLeaving, AnEmptiedChipCodeIsWrittenEmpty)
{
    const QString key = addAnimal("Mara", "weiblich");
    openPage(key);
    answerBoxes(0);
    const TableFields before = tableFields();
    emptyField(line("chip"));
    clickSave();
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_FALSE(m_page->isEditing());
    EXPECT_EQ(store().stock().getStammExtra(key).chip, "");
    EXPECT_EQ(store().stock().getStammExtra(key).skin, "SkSk BdBd");
    // Besides, the change stamp: a row of the info table.
    const QStringList written =
        tableFieldDifferences(before, tableFields()).filter(QRegularExpression("^(?!inforp\\.dbf/)"));
    ASSERT_EQ(written.size(), 1) << written.join("\n").toStdString();
    EXPECT_TRUE(written.at(0).startsWith("staaddbas.dbf/1/X2: 276098100123456")) << written.at(0).toStdString();
}

} // namespace
