#include "BaseDataFixture.h"
#include "StoreStock.h"

#include "DateEdit.h"
#include "EditorClear.h"
#include "EditorRoundTrip.h"
#include "STAMMEXTRA_.h"
#include "TableFields.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

// What the base-data page asks on leaving, and what it writes for a field the user emptied.
namespace {
using BaseDataLeaving = BaseDataTest;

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

// Typed back to what was loaded, or taken back with Ctrl+Z: the page may still
// show its buttons, but leaving it asks nothing and writes nothing.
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
    ASSERT_TRUE(page.isEditing());

    EXPECT_FALSE(page.checkUnsavedChanges()) << "nothing to keep";
    EXPECT_FALSE(page.isEditing());
    page.cancelOperation();
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("\n").toStdString();
    EXPECT_TRUE(folderBytes() == before) << "a file of the data folder changed";

    typeAtEnd(code, "1");
    answerBoxes(1); // "Nein, &verwerfen"
    EXPECT_FALSE(page.checkUnsavedChanges());
    EXPECT_EQ(m_boxes.size(), 1) << "a real change is asked about";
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
