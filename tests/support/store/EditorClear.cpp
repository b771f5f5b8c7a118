/*
 * Checks one editor case that empties a stored field. It builds the folder, takes the table
 * fields, opens the editor, empties the field and presses OK while recording each box title, then
 * reads the fields again. A refusal must show exactly its box, keep the editor open and write
 * nothing. Otherwise exactly one filled row of the column must turn blank, and only the column and
 * alsoWritten may change.
 */
#include "EditorClear.h"

#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "EditorRoundTrip.h"
#include "MessageBoxes.h"
#include "QStringPrinter.h"
#include "TableFields.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace {

// "file/row/FIELD" keys of the column, with what they hold.
TableFields columnOf(const TableFields &fields, const QString &fileAndField)
{
    // Only the first and last parts of each key are compared, so "backrev.dbf/ZAM" picks the ZAM
    // field of every row of backrev.dbf.
    const QStringList parts = fileAndField.split(QLatin1Char('/'));
    TableFields found;
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        const QStringList key = field.key().split(QLatin1Char('/'));
        if (key.first() == parts.first() && key.last() == parts.last())
            found.insert(field.key(), *field);
    }
    return found;
}

bool blankField(const QByteArray &bytes) { return bytes.trimmed().isEmpty(); }

} // namespace

void checkEditorClear(const EditorClear &editor)
{
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(editor.build(folder));
    const TableFields before = tableFields();
    const TableFields filled = columnOf(before, editor.column);
    // A column that is blank in every row could not show a clear, so such a case fails here before
    // anything is pressed.
    ASSERT_TRUE(std::any_of(filled.cbegin(), filled.cend(), [](const QByteArray &bytes) { return !blankField(bytes); }))
        << "the record holds no " << editor.column.toStdString() << " to empty";

    QStringList shown;
    MessageBoxes::setHook([&shown](const MessageRequest &request) {
        shown.append(request.title);
        return 0;
    });
    bool stillOpen = false;
    {
        std::unique_ptr<QWidget> window = editor.open();
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(editor.clear(*window));
        ASSERT_NO_FATAL_FAILURE(editor::pressOk(editor.ok, *window));
        stillOpen = window->isVisible();
    }
    MessageBoxes::setHook({});
    const TableFields after = tableFields();

    if (!editor.refusedWith.isEmpty()) {
        EXPECT_EQ(shown, QStringList{editor.refusedWith}) << "the emptied field is refused with its box";
        EXPECT_TRUE(stillOpen) << "the refusal keeps the editor open";
        EXPECT_EQ(tableFieldDifferences(before, after), QStringList()) << "a refused clear writes nothing";
        return;
    }
    EXPECT_EQ(shown, editor.asked) << "the save asks only its questions";
    // The record's row changes from a value to blank; the table's other rows stay.
    const TableFields emptied = columnOf(after, editor.column);
    int cleared = 0;
    // Rows whose bytes are unchanged are skipped, and each changed row must now be blank. Only
    // rows that held a value count, so clearing one filled row gives cleared 1, and a second
    // emptied row gives 2.
    for (auto field = filled.cbegin(); field != filled.cend(); ++field) {
        if (emptied.value(field.key()) == *field)
            continue;
        EXPECT_TRUE(blankField(emptied.value(field.key()))) << field.key().toStdString() << " is written, not emptied";
        cleared += blankField(*field) ? 0 : 1;
    }
    EXPECT_EQ(cleared, 1) << editor.column.toStdString() << " keeps its value";
    const QStringList others = tableFieldDifferences(before, after, QStringList{editor.column} + editor.alsoWritten);
    EXPECT_TRUE(others.isEmpty()) << "fields the clear did not touch were written:\n" << others.join(QLatin1Char('\n')).toStdString();
}

void PrintTo(const EditorClear &editor, std::ostream *out) { *out << editor.name; }

std::string editorClearName(const ::testing::TestParamInfo<EditorClear> &info) { return info.param.name; }

void emptyField(QWidget *field)
{
    ASSERT_NE(field, nullptr);
    QWidget *typed = field;
    // A date edit takes the keys in its child line edit "dateText", and an editable combo takes
    // them in its line edit; any other widget takes them itself.
    if (auto *date = qobject_cast<DateEdit *>(field))
        typed = date->findChild<QLineEdit *>(QStringLiteral("dateText"));
    else if (auto *box = qobject_cast<QComboBox *>(field); box && box->isEditable())
        typed = box->lineEdit();
    ASSERT_NE(typed, nullptr);
    typed->setFocus();
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typed, Qt::Key_Delete);
}
