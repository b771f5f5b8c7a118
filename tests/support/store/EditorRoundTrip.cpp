/*
 * Holds the round-trip check for editor cases and the keystroke helpers they share. The editor is
 * opened and OK pressed untouched, then the files are compared byte for byte. It is opened again,
 * the case's change is typed and OK pressed: only the listed fields may differ, and some field
 * must. pressOk, also used by the clear check, calls the case's ok or clicks the visible
 * "&Übernehmen" button.
 */
#include "EditorRoundTrip.h"

#include "DataFolderBuilder.h"
#include "MessageBoxes.h"
#include "QStringPrinter.h"
#include "TableFields.h"
#include "TableFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace {

std::string linesOf(const QStringList &lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

void pressOk(const EditorRoundTrip &editor, QWidget &window) { editor::pressOk(editor.ok, window); }

} // namespace

void editor::pressOk(const std::function<void(QWidget &)> &ok, QWidget &window)
{
    if (ok)
        ok(window);
    else
        editor::clickOk(window);
    // Lets the events queued by the press run before the caller inspects the window or the files.
    QCoreApplication::processEvents();
}

void editor::clickOk(QWidget &window)
{
    QAbstractButton *ok = nullptr;
    // Hidden buttons are skipped; when several visible ones carry the text, the last one found is
    // clicked.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->text() == QStringLiteral("&Übernehmen") && button->isVisible())
            ok = button;
    }
    ASSERT_NE(ok, nullptr) << "no button \"&Übernehmen\"";
    ASSERT_TRUE(ok->isEnabled()) << "\"&Übernehmen\" is disabled";
    QTest::mouseClick(ok, Qt::LeftButton);
}

void checkEditorRoundTrip(const EditorRoundTrip &editor)
{
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(editor.build(folder));
    const TableFiles stored = tableFiles();
    const TableFields storedFields = tableFields();
    {
        std::unique_ptr<QWidget> window = editor.open();
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(pressOk(editor, *window));
        // Only a QDialog has a result to check; any other window is judged by its files alone.
        if (auto *dialog = qobject_cast<QDialog *>(window.get())) {
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << "OK without a change should close the editor";
        }
    }
    // Files are compared as bytes; on a difference, the field differences are printed to name the
    // column that changed.
    EXPECT_EQ(tableFileDifferences(stored, tableFiles()), QStringList())
        << "OK without a change changed: " << linesOf(tableFieldDifferences(storedFields, tableFields()));
    {
        std::unique_ptr<QWidget> window = editor.open();
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(editor.change(*window));
        ASSERT_NO_FATAL_FAILURE(pressOk(editor, *window));
    }
    const TableFields after = tableFields();
    // The changed fields are left out of this comparison, so an empty list means nothing else was
    // written. The next check compares everything, to prove the change reached the store.
    const QStringList untouched = tableFieldDifferences(storedFields, after, editor.changed);
    EXPECT_TRUE(untouched.isEmpty()) << "fields the change did not touch were written:\n" << linesOf(untouched);
    EXPECT_NE(tableFieldDifferences(storedFields, after), QStringList()) << "the change was not stored";
}

void checkEditorRoundTripWithoutMessages(const EditorRoundTrip &editor)
{
    QStringList shown;
    MessageBoxes::setHook([&shown](const MessageRequest &request) {
        shown.append(request.title + QStringLiteral(": ") + request.text);
        return 0;
    });
    checkEditorRoundTrip(editor);
    MessageBoxes::setHook({});
    EXPECT_EQ(shown, QStringList()) << "a record left as it was, or changed harmlessly, passes without a word";
}

void typeAtEnd(QWidget *field, const QString &text)
{
    ASSERT_NE(field, nullptr);
    // A line edit leaves its selection on Ctrl+End, which the typing would replace.
    const bool lines = qobject_cast<QLineEdit *>(field) == nullptr;
    QTest::keyClick(field, Qt::Key_End, lines ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClicks(field, text);
}

void PrintTo(const EditorRoundTrip &editor, std::ostream *out) { *out << editor.name; }

std::string editorRoundTripName(const ::testing::TestParamInfo<EditorRoundTrip> &info)
{
    return info.param.name;
}

void retypeLastCharacter(QWidget *field)
{
    const auto *lines = qobject_cast<QTextEdit *>(field);
    const auto *line = qobject_cast<QLineEdit *>(field);
    ASSERT_TRUE(lines || line) << "no text field";
    // typeAtEnd with an empty text only moves the cursor to the end. Backspace then drops the last
    // character and it is typed again, so "Müller" becomes "Mülle" and then "Müller".
    const QString last = (lines ? lines->toPlainText() : line->text()).right(1);
    typeAtEnd(field, QString());
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, last);
}

namespace edge {

QString memo() { return QStringLiteral("  erste Zeile mit € und ä\r\nzweite Zeile  \r\n\r\ndritte Zeile "); }

QString text(int width)
{
    // The start is padded with x and cut to width. Width 10 gives " Jö  €xxxx", and width 3 gives
    // " Jö"; a negative padding count is held at 0.
    const QString start = QStringLiteral(" Jö  €");
    return (start + QString(qMax(0, width - int(start.size())), QLatin1Char('x'))).left(width);
}

} // namespace edge
