/*
 * Supplies cases for the shared editor round-trip tests. Each EditorRoundTrip names a case, stores
 * a record with edge values, opens its editor on that record, makes one change, lists the column
 * that change is written to, and saves by clicking the editor's button. The setup and open lambdas
 * share g_key and g_animal, so setup must run before the opener. checkTextFieldsBound and
 * checkEditorRoundTripWithoutMessages run every case.
 */
#include "DIARY_.h"
#include "DataFolderBuilder.h"
#include "DateTyping.h"
#include "DateWidgetDlg.h"
#include "DiaryDlg.h"
#include "EditorRoundTrip.h"
#include "TextFieldCase.h"
#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "NZInput.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "StoreCalendar.h"
#include "TERMIN_.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTextEdit>
#include <QTest>

namespace {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// The stored record's key, as the opener hands it to the editor.
QString g_key;
// The diary entry's animal key, set during setup and read by the opener.
QString g_animal;

// Clicks the first button whose text matches exactly, mnemonic & included. If none matches, it
// records a failure without aborting.
void click(QWidget &editor, const QString &text)
{
    for (QAbstractButton *button : editor.findChildren<QAbstractButton *>()) {
        if (button->text() == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString();
}

// Constructs the editor with a null parent followed by the given arguments and shows it. Returning
// it as a QWidget lets all cases share one type.
template<typename Editor, typename... Args>
std::unique_ptr<QWidget> shown(Args &&...args)
{
    auto editor = std::make_unique<Editor>(nullptr, std::forward<Args>(args)...);
    editor->show();
    return editor;
}

// Chapter and short text are 80 characters from edge::text, and the date is empty. The ASSERT
// returns only from this helper.
void addNote(const QString &text)
{
    NOTIZ_ note;
    note.book = QStringLiteral("1");
    note.chapter = edge::text(80);
    note.small = edge::text(80);
    note.bem = text;
    note.dateText = QStringLiteral("");
    ASSERT_FALSE(store().calendar().addNotiz(note).isEmpty());
    // The title as the notebook's list hands it on.
    g_key = store().calendar().getNotizChaptersOfBook(QStringLiteral("1")).names.value(0);
}

// The two note cases differ only in the note text. The change appends "x" to the short field, and
// the case saves with "&OK".
EditorRoundTrip noteEditor(const char *name, const QString &text)
{
    return {name, [text](DataFolderBuilder &) { addNote(text); },
            [] { return shown<NZInput>(1, g_key); },
            [](QWidget &editor) { typeAtEnd(static_cast<NZInput &>(editor).shortField(), QStringLiteral("x")); },
            {QStringLiteral("notz.dbf/SMALL")}, [](QWidget &editor) { click(editor, QStringLiteral("&OK")); }};
}

const EditorRoundTrip editors[] = {
    {"Appointment",
     [](DataFolderBuilder &) {
         TERMIN_ appointment;
         appointment.kurz = edge::text(30);
         appointment.prio = QStringLiteral("7"); // no priority the choice offers
         appointment.kat = edge::text(20);       // no category the choice offers
         appointment.dateText = QStringLiteral("05.03.2021");
         appointment.bem = edge::memo();
         appointment.time = QStringLiteral("9:5"); // a time the editor would not write
         g_key = store().calendar().addTermin(appointment);
         // An empty key stops the setup here.
         ASSERT_FALSE(g_key.isEmpty());
     },
     [] { return shown<DateWidgetDlg>(g_key, QDate(2021, 3, 5)); },
     [](QWidget &editor) { typeAtEnd(editor.findChild<QLineEdit *>(QStringLiteral("time")), QStringLiteral("0")); },
     {QStringLiteral("dtw.dbf/TIME")}, [](QWidget &editor) { click(editor, QStringLiteral("&Ok")); }},
    {"DiaryEntry",
     [](DataFolderBuilder &folder) {
         // The animal is added through the folder builder, so the entry has an owner.
         g_animal = folder.addStammtier(QStringLiteral("Bella"), QStringLiteral("w"));
         DIARY_ entry;
         entry.bez = edge::text(50); // a title the editor does not show
         entry.tg = g_animal;
         entry.dateText = QStringLiteral(""); // no date
         entry.desc = edge::memo();
         g_key = store().calendar().addDiary(QString(), entry).trimmed();
         ASSERT_FALSE(g_key.isEmpty());
     },
     [] { return shown<DiaryDlg>(g_key, g_animal); },
     [](QWidget &editor) { typeDate(*editor.findChild<DateEdit *>(), QStringLiteral("06.03.2021")); },
     {QStringLiteral("diai.dbf/DATE")}, [](QWidget &editor) { click(editor, QStringLiteral("Ü&bernehmen")); },
     EditorRoundTrip::WithoutTextFields},
    noteEditor("PlainTextNote", QStringLiteral("  Zeile eins\r\nZeile zwei <wichtig> & mehr  \r\n\r\n€ und ä ")),
    noteEditor("HtmlNote", QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\n<html><body>"
                                          "<p>Erste <b>fette</b>  Zeile</p>\n<p>&lt;zweite&gt; &amp; €</p>"
                                          "</body></html>")),
};

} // namespace

TEST_P(EditorRoundTripTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }

TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged) { checkEditorRoundTripWithoutMessages(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Editors, EditorRoundTripTest, ::testing::ValuesIn(editors), editorRoundTripName);
