/*
 * Drives the notebook window, its note view and its note editor against the shared calendar store.
 * It checks the labels shown per category, storing and refusing notes, plain-text against
 * rich-text descriptions, deletion, and a medicine added from the illness dialog. Messages the
 * code shows are read back from m_shown, and questions are answered from m_answers, both taken
 * from CalendarTest.
 */
#include "CalendarFixture.h"
#include "StoreCalendar.h"

#include "HealthNotes.h"
#include "KrankDlg.h"
#include "NOTIZ_.h"
#include "NZInput.h"
#include "NZList.h"
#include "NZWidget.h"
#include "NotizBooks.h"
#include "NotizWindow.h"
#include "WhenShown.h"
#include "NAMEIDLISTEN_.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

class NotebookTest : public CalendarTest
{
protected:
    // Stores a note with a fixed one-paragraph rich-text description and returns what addNotiz
    // returns.
    QString addNote(const QString &book, const QString &title, const QString &shortText)
    {
        NOTIZ_ note;
        note.book = book;
        note.chapter = title;
        note.small = shortText;
        note.bem = QStringLiteral("<p>Text</p>");
        return store().calendar().addNotiz(note);
    }

    // Gives the view's heading, title label and short-text label in that order, so a whole label
    // set can be compared at once.
    static QStringList labels(const NZWidget &view)
    {
        return {view.heading()->text(), view.titleLabel()->text(), view.shortLabel()->text()};
    }
};

} // namespace

TEST_F(NotebookTest, TheMedicationLabelsFollowTheCategoryIndex)
{
    NotizWindow notebook;
    // Without an opened book the window shows the medication labels. openBook(3) changes both the
    // labels and the window title, and the first book action brings the medication labels back
    // under the heading Medicine/Drugs.
    EXPECT_EQ(labels(*notebook.noteView()), (QStringList{"Medikamente", "Medikation:", "Arzneimittel:"}));
    notebook.openBook(3);
    EXPECT_EQ(labels(*notebook.noteView()), (QStringList{"Breed/Color/Genotypes", "Titel:", "Kurztext:"}));
    EXPECT_EQ(notebook.windowTitle(), "Kategorie: Breed/Color/Genotypes");
    notebook.bookActions()->actions().at(0)->trigger();
    EXPECT_EQ(labels(*notebook.noteView()), (QStringList{"Medicine/Drugs", "Medikation:", "Arzneimittel:"}));
}

TEST_F(NotebookTest, ANewNoteIsStoredInItsCategoryAndADuplicateTitleIsRefused)
{
    addNote("1", "Heu", "immer");
    addNote("1", "Auslauf", "täglich");
    NotizWindow notebook;
    notebook.openBook(1);
    // Auslauf comes first although it was added after Heu.
    EXPECT_EQ(notebook.titleList()->list()->item(0)->text(), "Auslauf");

    // An empty title string gives an editor for a new note in book 1.
    NZInput duplicate(nullptr, 1, QString());
    EXPECT_FALSE(duplicate.helpButton()->isVisibleTo(&duplicate));
    duplicate.titleField()->setText("Heu");
    duplicate.descriptionField()->setPlainText("anders");
    duplicate.ok_pressed();
    // Exactly one message, titled Doppelt..., is shown, and the dialog stays unaccepted because
    // Heu already exists in the book.
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Doppelt...");
    EXPECT_NE(duplicate.result(), QDialog::Accepted);

    NZInput fresh(nullptr, 1, QString());
    fresh.titleField()->setText("Gras");
    fresh.shortField()->setText("frisch");
    m_answers = {1}; // "&Nein" to an empty description
    fresh.ok_pressed();
    EXPECT_NE(fresh.result(), QDialog::Accepted);
    // Answering with the first choice lets the note be stored even though its description is
    // empty.
    m_answers = {0};
    fresh.ok_pressed();
    ASSERT_EQ(fresh.result(), QDialog::Accepted);
    EXPECT_EQ(store().calendar().getNotiz("Gras").book, "1");
    EXPECT_EQ(store().calendar().getNotiz("Gras").small, "frisch");
    // The row must also reach the table file; on failure every row is printed.
    EXPECT_TRUE(dbfRows("notz.dbf", {"CHAPTER", "BOOK"}).contains("Gras|1")) << dbfRows("notz.dbf", {"CHAPTER", "BOOK"}).join(",").toStdString();
}

// A note of plain text (of another installation) shows as the text it is, in
// the view and in the editor; once its description is edited it is stored as
// the editor's rich text. A rich-text note shows rendered.
TEST_F(NotebookTest, APlainTextNoteShowsAsItsTextAndAnEditedOneIsStoredAsRichText)
{
    NOTIZ_ plain;
    plain.book = "1";
    plain.chapter = "Heu";
    plain.bem = "Zeile eins\r\nZeile zwei <wichtig> & mehr";
    store().calendar().addNotiz(plain);
    addNote("1", "Stroh", "trocken");
    NZWidget view(nullptr);
    view.showNote("Heu");
    // The plain description shows as text: the CR LF becomes one line break, and the angle
    // brackets and the ampersand stay literal.
    EXPECT_EQ(view.description()->toPlainText(), "Zeile eins\nZeile zwei <wichtig> & mehr");
    view.showNote("Stroh");
    EXPECT_EQ(view.description()->toPlainText(), "Text");

    NZInput editor(nullptr, 1, "Heu");
    EXPECT_EQ(editor.descriptionField()->toPlainText(), "Zeile eins\nZeile zwei <wichtig> & mehr");
    // Ctrl+End puts the cursor at the very end, so the typed text is appended after mehr.
    QTest::keyClick(editor.descriptionField(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor.descriptionField(), " neu");
    editor.ok_pressed();
    ASSERT_EQ(editor.result(), QDialog::Accepted);
    const QString stored = store().calendar().getNotiz("Heu").bem;
    // Saving stores the description as the editor's HTML, which starts with a doctype.
    EXPECT_TRUE(stored.startsWith("<!DOCTYPE HTML")) << stored.toStdString();
    view.showNote("Heu");
    EXPECT_EQ(view.description()->toPlainText(), "Zeile eins\nZeile zwei <wichtig> & mehr neu");
    // No message was shown through the whole round trip.
    EXPECT_TRUE(m_shown.isEmpty());
}

// A title of blanks is no title: refused with its message, the title field
// takes the focus and nothing is stored.
TEST_F(NotebookTest, AnEmptyTitleIsRefusedAndTheTitleFieldTakesTheFocus)
{
    for (const char *typed : {"", "   "}) {
        SCOPED_TRACE(typed);
        // Cleared each round so that the size check counts only this round's message.
        m_shown.clear();
        NZInput input(nullptr, 1, QString());
        QTest::keyClicks(input.titleField(), typed);
        QTest::keyClicks(input.descriptionField(), "Heu");
        input.ok_pressed();
        ASSERT_EQ(m_shown.size(), 1);
        EXPECT_EQ(m_shown[0].title, "Kein Titel");
        EXPECT_EQ(m_shown[0].text, "Sie müssen diesem Eintrag einen Titel zuordnen!");
        EXPECT_NE(input.result(), QDialog::Accepted);
        EXPECT_EQ(input.focusWidget(), input.titleField());
        EXPECT_EQ(input.titleField()->text(), typed) << "the input stays";
        EXPECT_TRUE(store().calendar().getNotizChaptersOfBook("1").names.isEmpty());
    }
}

TEST_F(NotebookTest, DeletingAsksFirstAndEmptiesTheViewEitherWay)
{
    addNote("0", "Baytril", "2,5 %");
    NotizWindow notebook;
    notebook.titleList()->list()->setCurrentRow(0);
    notebook.openNotiz("Baytril");
    EXPECT_EQ(notebook.noteView()->titleField()->text(), "Baytril");
    // Answer 1 declines the deletion: the view is emptied but the note stays in the store.
    m_answers = {1};
    notebook.delNotiz();
    EXPECT_TRUE(notebook.noteView()->titleField()->text().isEmpty());
    EXPECT_FALSE(store().calendar().getNotizId("Baytril").isEmpty());
    notebook.openNotiz("Baytril");
    // Answer 0 confirms: the note leaves the store and the title list ends up empty.
    m_answers = {0};
    notebook.delNotiz();
    EXPECT_TRUE(store().calendar().getNotizId("Baytril").isEmpty());
    EXPECT_EQ(notebook.titleList()->list()->count(), 0);
}

TEST_F(NotebookTest, AMedicationAddedFromTheIllnessDialogIsItsFirstChoice)
{
    // The illness dialog's add-medicine step goes through this hook. It opens an editor for the
    // Medicine book and returns the short text on acceptance, or an empty string otherwise.
    HealthNotes::newMedicine.install([](QWidget *parent) {
        NZInput input(parent, NotizBooks::Medicine, QString());
        return input.exec() == QDialog::Accepted ? input.shortText() : QString();
    });
    addNote("0", "Alt", "Altmittel");
    KrankDlg illness(nullptr, QString());
    ASSERT_TRUE(illness.addMedicineButton()->isEnabled());
    // Fills and accepts the editor as soon as it is shown, because exec blocks inside the button
    // click.
    whenShown<NZInput>([](NZInput *input) {
        input->titleField()->setText("Schmerzmittel");
        input->shortField()->setText("Metacam 0,1 ml");
        input->descriptionField()->setPlainText("nach dem Füttern");
        input->ok_pressed();
    });
    illness.addMedicineButton()->click();
    // The new medicine's short text becomes item 0 and is already selected, and its note is stored
    // in book 0.
    EXPECT_EQ(illness.medicineList()->itemText(0), "Metacam 0,1 ml");
    EXPECT_EQ(illness.medicineList()->currentIndex(), 0);
    EXPECT_EQ(store().calendar().getNotiz("Schmerzmittel").book, "0");
    EXPECT_TRUE(store().calendar().getBook0NotizTexts().contains("Metacam 0,1 ml"));
    HealthNotes::newMedicine.close();
}
