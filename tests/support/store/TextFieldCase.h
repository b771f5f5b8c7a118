#pragma once

#include "TableFields.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

class DataFolderBuilder;
class DateEdit;
class QAbstractButton;
class QWidget;
struct EditorRoundTrip;

// The editable one-line text fields of the window (line edits and the texts of
// editable boxes, on every page, shown or not; not those of date fields and
// spin boxes) that are not bound to the column their text is stored in
// (ColumnLimit), or that take more than that column holds: "<field>: <fault>".
QStringList unboundTextFields(const QWidget &window);
// The window's text fields, listed above, all bound; a window in which none is
// found fails too: an editor whose fields are no longer found would pass
// unchecked.
testing::AssertionResult textFieldsBound(const QWidget &window);
// The editor opened on its record: every text field bound (textFieldsBound).
void checkTextFieldsBound(const EditorRoundTrip &editor);

// An editor the round-trip tables do not hold (a new record's, a wizard's),
// opened for that check alone.
struct EditorOpening
{
    const char *name;
    std::function<void(DataFolderBuilder &folder)> build;
    std::function<std::unique_ptr<QWidget>()> open;
};
void checkTextFieldsBound(const EditorOpening &editor);

//     TEST_P(EditorOpeningTest, BindsEachTextFieldToItsColumn) { checkTextFieldsBound(GetParam()); }
class EditorOpeningTest : public ::testing::TestWithParam<EditorOpening>
{
};

void PrintTo(const EditorOpening &editor, std::ostream *out);
std::string editorOpeningName(const ::testing::TestParamInfo<EditorOpening> &info);

// One text field of an editor, typed into and saved, for a table of such fields.
struct TextFieldCase
{
    const char *name;
    // Stores what the editor needs through the store's own operations.
    std::function<void(DataFolderBuilder &folder)> build;
    // Opens the editor, shown.
    std::function<std::unique_ptr<QWidget>()> open;
    // The object name of the line edit or editable box (for checkUnstorableTextRefused
    // also of a text edit).
    const char *field;
    // Where its text is stored, as "file/FIELD" ("shf.dbf/EXTRA").
    const char *column;
    // Presses OK; empty: clicks the button "&Übernehmen".
    std::function<void(QWidget &editor)> ok = {};
    // The title of a box a successful save shows ("Mengenbezeichnung..."); none when null.
    const char *saveTells = nullptr;
};

// Typed into the field, "Łódź ①" is refused by the window's own box
// "Nicht speicherbare Zeichen", nothing is written and the window stays open
// with the text; then a text pasted with a tab, a line break and DEL shows a
// blank for each, a text typed on beyond the column stops at its width, and OK
// stores the field's text whole.
void checkTextField(const TextFieldCase &field);
// The same on a window already open (build and open are not used).
void checkTextFieldOf(QWidget &window, const TextFieldCase &field);
// The first step alone, for any field a text is typed into, a text edit's too:
// "Łódź ①" is refused by the window's own box, nothing is written, and the
// window stays open with the text in the field.
void checkUnstorableTextRefused(const TextFieldCase &field);
// The same on a field of a window already open, saved by save: the boxes
// asked first (their titles), then the window's own refusal and no other.
void checkUnstorableTextRefusedOn(QWidget &window, QWidget *input, const std::function<void(QWidget &)> &save,
                                  const QStringList &askedFirst = {});

// The table tests of a library's text fields:
//     TEST_P(TextFieldTest, IsStoredWholeOrTold) { checkTextField(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Fields, TextFieldTest, ::testing::Values(...), textFieldName);
class TextFieldTest : public ::testing::TestWithParam<TextFieldCase>
{
};

//     TEST_P(UnstorableTextTest, IsRefusedByTheWindow) { checkUnstorableTextRefused(GetParam()); }
class UnstorableTextTest : public ::testing::TestWithParam<TextFieldCase>
{
};

void PrintTo(const TextFieldCase &field, std::ostream *out);
std::string textFieldName(const ::testing::TestParamInfo<TextFieldCase> &info);

// "31.02.2024" typed into the date field: the button that saves is not left
// disabled, and pressed it says why it cannot go on ("Ouupss..."), writes
// nothing and leaves the window open with the typed text.
void checkInvalidDateTold(QWidget &window, DateEdit *field, QAbstractButton *save);

namespace editor {
// The clipboard's text pasted into the field with Ctrl+V.
void paste(QWidget *field, const QString &text);
// The stored text of the one row whose column the folder's files changed
// ("file/FIELD"), trailing blanks cut; a failure when none or several did.
QString changedColumn(const TableFields &before, const QString &column);
} // namespace editor
