#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

class DataFolderBuilder;
class DateEdit;
class QWidget;

// One field of an editor that loads a stored record, emptied as a user empties
// it, for a table of such fields.
struct EditorClear
{
    const char *name;
    // Stores the record with the field filled, through the store's own operations.
    std::function<void(DataFolderBuilder &folder)> build;
    // Opens the editor on that record, shown.
    std::function<std::unique_ptr<QWidget>()> open;
    // Empties the field with keys.
    std::function<void(QWidget &editor)> clear;
    // The column the field is stored in, as "file/FIELD" ("backrev.dbf/ZAM").
    QString column;
    // Empty: the emptied value is written empty. Else the title of the box that
    // refuses it, the editor staying open and every file as it was.
    QString refusedWith = {};
    // Columns the save writes besides (change stamps, a memo row dropped).
    QStringList alsoWritten = {};
    // The titles of the questions the save asks (each answered with its first button).
    QStringList asked = {};
    // Presses OK; empty: clicks the button "&Übernehmen".
    std::function<void(QWidget &editor)> ok = {};
};

// The record is stored with the column filled; the editor is opened, the field
// emptied and OK pressed: the column is written empty and nothing else but the
// columns named changes, or the box refuses and nothing changes.
void checkEditorClear(const EditorClear &editor);

//     TEST_P(EditorClearTest, WritesTheEmptiedFieldEmpty) { checkEditorClear(GetParam()); }
//     INSTANTIATE_TEST_SUITE_P(Editors, EditorClearTest, ::testing::Values(...), editorClearName);
class EditorClearTest : public ::testing::TestWithParam<EditorClear>
{
};

void PrintTo(const EditorClear &editor, std::ostream *out);
std::string editorClearName(const ::testing::TestParamInfo<EditorClear> &info);

// Empties a field as a user does: select all and Delete (a line, combo or text
// edit, the typed text of a date field).
void emptyField(QWidget *field);
