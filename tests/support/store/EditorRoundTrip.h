#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

class DataFolderBuilder;
class QWidget;

// One window that loads a stored record and writes it back, for a table of
// such editors.
struct EditorRoundTrip
{
    const char *name;
    // Stores the record with edge values through the store's own operations.
    std::function<void(DataFolderBuilder &folder)> build;
    // Opens the editor on that record, shown.
    std::function<std::unique_ptr<QWidget>()> open;
    // One harmless change, typed with keys.
    std::function<void(QWidget &editor)> change;
    // The fields that change may write, as "file/FIELD" ("abnehmer.dbf/FAX").
    QStringList changed;
    // Presses OK; empty: clicks the button "&Übernehmen".
    std::function<void(QWidget &editor)> ok = {};
    // A window whose texts are all in text edits, or in a dialog it opens that
    // a table of its own checks, has no one-line text field of its own to bind
    // (checkTextFieldsBound): listed so, it is checked to have none.
    enum TextFields { WithTextFields, WithoutTextFields };
    TextFields textFields = WithTextFields;
};

// The editor is opened on its record and OK pressed untouched: every table,
// memo and index file stays byte for byte. Opened again, the change typed and
// OK pressed: every field but the changed ones stays byte for byte, and the
// change is stored.
void checkEditorRoundTrip(const EditorRoundTrip &editor);
// The same, and neither pressing OK nor the change brings up a message box
// (each is recorded and answered with its first button).
void checkEditorRoundTripWithoutMessages(const EditorRoundTrip &editor);

// The table tests of a library's editors:
//     TEST_P(EditorRoundTripTest, KeepsWhatWasNotChanged) { checkEditorRoundTrip(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Editors, EditorRoundTripTest, ::testing::Values(...), editorRoundTripName);
class EditorRoundTripTest : public ::testing::TestWithParam<EditorRoundTrip>
{
};

void PrintTo(const EditorRoundTrip &editor, std::ostream *out);
std::string editorRoundTripName(const ::testing::TestParamInfo<EditorRoundTrip> &info);

// A harmless change: the text typed at the end of a field (a line or text
// edit), after End (Ctrl+End in a text edit).
void typeAtEnd(QWidget *field, const QString &text);
// Takes the field's last character away and types it again: an edit that
// leaves the text as it was, for a save button that waits for an edit.
void retypeLastCharacter(QWidget *field);

namespace editor {
// Clicks the window's visible button "&Übernehmen"; a failure when there is none or it is disabled.
void clickOk(QWidget &window);
// Presses OK through ok, or clicks "&Übernehmen" where it is empty; then lets the queued calls run.
void pressOk(const std::function<void(QWidget &)> &ok, QWidget &window);
} // namespace editor

// Texts with the edges an editor meets in stored records: blanks at both ends
// and doubled, line breaks, umlauts and the euro sign.
namespace edge {
// "  erste Zeile mit € und ä\r\nzweite Zeile  \r\n\r\ndritte Zeile "
QString memo();
// A text of exactly width characters with an umlaut, blanks at the start and doubled inside.
QString text(int width);
} // namespace edge
