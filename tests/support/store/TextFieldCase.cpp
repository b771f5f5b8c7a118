/*
 * Drives editor windows to check three things about their one-line text fields: each is bound to a
 * table column no narrower than the field's limit, text the legacy tables cannot store is refused
 * with nothing written, and typed text is stored whole. Each check builds a data folder, opens the
 * editor and snapshots the folder's files or fields. It then acts through key clicks, the
 * clipboard and the OK press, and compares the folder afterwards with the snapshot. A ToldUser
 * records the message boxes shown along the way. ColumnLimit supplies each field's binding and
 * limit, and ObjectDataStore supplies column widths.
 */
#include "TextFieldCase.h"

#include "ColumnLimit.h"
#include "DataFolderBuilder.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "EditorRoundTrip.h"
#include "EditorTyping.h"
#include "LegacyText.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "TableFiles.h"
#include "ToldUser.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTest>

namespace {

// An empty list yields an empty string, so EXPECT_EQ(listed(...), "") passes exactly when nothing
// was found.
std::string listed(const QStringList &lines) { return lines.join(QLatin1Char('\n')).toStdString(); }

// The field by the object names from the window down: "TrophyDlg/preis".
QString nameOf(const QWidget &window, const QWidget *field)
{
    QStringList names;
    // Walks up to, but not including, the window, skipping unnamed widgets and Qt's internal "qt_"
    // children.
    for (const QWidget *at = field; at && at != &window; at = at->parentWidget()) {
        if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(at->objectName());
    }
    if (names.isEmpty())
        names.append(QString::fromLatin1(field->metaObject()->className()));
    return QString::fromLatin1(window.metaObject()->className()) + QLatin1Char('/') + names.join(QLatin1Char('/'));
}

// A line edit a user types text into: not a date's or a number's own, not read-only.
bool takesText(const QLineEdit *line)
{
    if (line->isReadOnly())
        return false;
    // A line edit inside a spin box or a DateEdit, at any depth, belongs to that widget and is
    // skipped.
    for (const QWidget *up = line->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const DateEdit *>(up))
            return false;
    }
    return true;
}

// The one-line fields a user types text into, on every page, shown or not.
QList<const QLineEdit *> textFieldsOf(const QWidget &window)
{
    QList<const QLineEdit *> fields;
    // findChildren searches recursively, so fields on hidden pages are included.
    for (const QLineEdit *line : window.findChildren<QLineEdit *>()) {
        if (takesText(line))
            fields.append(line);
    }
    return fields;
}

int widthOf(store::TableId table, const QString &column) { return ObjectDataStore::columnWidth(table, column); }

QLineEdit *lineOf(QWidget &window, const char *name)
{
    QWidget *field = window.findChild<QWidget *>(QLatin1String(name));
    // For a combo box the check works on its line edit; QComboBox gives null when the box is not
    // editable.
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->lineEdit();
    return qobject_cast<QLineEdit *>(field);
}

void pressOk(const TextFieldCase &field, QWidget &window) { editor::pressOk(field.ok, window); }

// Reads the text of whichever of four editor kinds the field is; any other widget gives an empty
// string.
QString typedText(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *box = qobject_cast<const QComboBox *>(field))
        return box->currentText();
    if (const auto *text = qobject_cast<const QTextEdit *>(field))
        return text->toPlainText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return plain->toPlainText();
    return {};
}

// The editor opened on what it builds, for the check.
void checkOpened(const EditorOpening &editor, const std::function<void(const QWidget &window)> &check)
{
    DataFolderBuilder folder;
    // If building the folder fails, the test returns here before any window is opened.
    ASSERT_NO_FATAL_FAILURE(editor.build(folder));
    const std::unique_ptr<QWidget> window = editor.open();
    ASSERT_NE(window, nullptr);
    check(*window);
}

} // namespace

QStringList unboundTextFields(const QWidget &window)
{
    QStringList faults;
    for (const QLineEdit *line : textFieldsOf(window)) {
        const std::optional<ColumnLimit::Binding> binding = ColumnLimit::binding(line);
        // A field with no binding is a fault, while one whose binding names no table is accepted
        // as storing nothing.
        if (!binding) {
            faults.append(nameOf(window, line) + QStringLiteral(": bound to no column"));
            continue;
        }
        if (!binding->table)
            continue; // stored in no column, and said so
        const int width = widthOf(*binding->table, binding->column);
        const int limit = ColumnLimit::limitOf(line);
        // A width of zero or less is reported as a column that its table lacks. Memo columns are
        // exempt from the length check: a limit of 40 is a fault on a 30-wide character column but
        // not on a memo column.
        if (width <= 0)
            faults.append(nameOf(window, line) + QStringLiteral(": bound to no column of its table"));
        else if (limit > width && !ObjectDataStore::isMemoColumn(*binding->table, binding->column))
            faults.append(nameOf(window, line) + QStringLiteral(": takes %1 characters, its column %2 holds %3")
                                                     .arg(QString::number(limit), binding->column,
                                                          QString::number(width)));
    }
    return faults;
}

testing::AssertionResult textFieldsBound(const QWidget &window)
{
    if (textFieldsOf(window).isEmpty())
        return testing::AssertionFailure() << window.metaObject()->className()
                                           << ": no one-line text field found, so none was checked";
    const QStringList faults = unboundTextFields(window);
    if (!faults.isEmpty())
        return testing::AssertionFailure() << listed(faults);
    return testing::AssertionSuccess();
}

void checkTextFieldsBound(const EditorRoundTrip &editor)
{
    // The round trip's name, build and open are copied into an EditorOpening, so both overloads
    // can go through checkOpened.
    const EditorOpening opening{editor.name, editor.build, editor.open};
    // Editors marked as having text fields get the binding check; any other editor must have none,
    // and those found are listed as the failure.
    if (editor.textFields == EditorRoundTrip::WithTextFields) {
        checkTextFieldsBound(opening);
        return;
    }
    checkOpened(opening, [](const QWidget &window) {
        QStringList found;
        for (const QLineEdit *line : textFieldsOf(window))
            found.append(nameOf(window, line));
        EXPECT_EQ(listed(found), "") << "listed without one-line text fields, the window has these";
    });
}

void checkTextFieldsBound(const EditorOpening &editor)
{
    checkOpened(editor, [](const QWidget &window) { EXPECT_TRUE(textFieldsBound(window)); });
}

void checkTextField(const TextFieldCase &field)
{
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(field.build(folder));
    const std::unique_ptr<QWidget> window = field.open();
    ASSERT_NE(window, nullptr);
    checkTextFieldOf(*window, field);
}

void checkTextFieldOf(QWidget &window, const TextFieldCase &field)
{
    QLineEdit *line = lineOf(window, field.field);
    ASSERT_NE(line, nullptr) << field.field;
    const std::optional<ColumnLimit::Binding> binding = ColumnLimit::binding(line);
    // A field stored in no table cannot be checked for its stored text, so a binding without a
    // table also fails here.
    ASSERT_TRUE(binding && binding->table) << field.field << " is bound to no column";
    const int width = widthOf(*binding->table, binding->column);
    // The binding's column must match the part after the slash: "shf.dbf/EXTRA" requires "EXTRA".
    ASSERT_EQ(binding->column, QString::fromLatin1(field.column).section(QLatin1Char('/'), 1));

    // The snapshot is taken before the refusal step, which must write nothing, so changedColumn
    // later sees only the final save.
    const TableFields fieldsBefore = tableFields();
    ASSERT_NO_FATAL_FAILURE(
        checkUnstorableTextRefusedOn(window, line, [&field](QWidget &editor) { pressOk(field, editor); }));

    // Tab, CR, LF and DEL each become one blank: "Au", tab, "b", CR LF, "c", DEL gives "Au b  c ",
    // which is 8 characters.
    const QString pasted = QStringLiteral("Au\tb\r\nc\x7f");
    const QString shown = QStringLiteral("Au b  c ");
    editor::retype(line, QString());
    editor::paste(line, pasted);
    EXPECT_EQ(line->text(), shown) << "a pasted control character shows as a blank";
    // Typing width further characters after the pasted text must leave exactly width, which shows
    // that the field's limit equals the column's width.
    QTest::keyClicks(line, QString(width, QLatin1Char('x')));
    EXPECT_EQ(line->text().size(), width) << "the field takes what the column holds, no more";
    const QString typed = line->text();
    {
        // told is scoped to the save alone, so only the boxes shown by OK are compared with
        // saveTells.
        const ToldUser told;
        ASSERT_NO_FATAL_FAILURE(pressOk(field, window));
        QStringList titles;
        // Only the title, the part before " | ", is compared.
        for (const QString &message : told.messages)
            titles.append(message.section(QStringLiteral(" | "), 0, 0));
        EXPECT_EQ(titles, field.saveTells ? QStringList{QString::fromUtf8(field.saveTells)} : QStringList())
            << listed(told.messages);
    }
    // The typed text ends in x's, so the trailing-blank trimming in changedColumn leaves it
    // unchanged.
    EXPECT_EQ(editor::changedColumn(fieldsBefore, QString::fromLatin1(field.column)), typed) << "stored whole";
}

void checkUnstorableTextRefused(const TextFieldCase &field)
{
    DataFolderBuilder folder;
    ASSERT_NO_FATAL_FAILURE(field.build(folder));
    const std::unique_ptr<QWidget> window = field.open();
    ASSERT_NE(window, nullptr);
    auto *input = window->findChild<QWidget *>(QLatin1String(field.field));
    ASSERT_NE(input, nullptr) << field.field;
    checkUnstorableTextRefusedOn(*window, input, [&field](QWidget &editor) { pressOk(field, editor); });
}

void checkUnstorableTextRefusedOn(QWidget &window, QWidget *input, const std::function<void(QWidget &)> &save,
                                  const QStringList &askedFirst)
{
    // Neither Ł nor ① exists in Windows-1252, the encoding changedColumn decodes stored text from.
    const QString unstorable = QStringLiteral("Łódź ①");
    const TableFiles before = tableFiles();
    const ToldUser told;
    editor::retype(input, unstorable);
    ASSERT_EQ(typedText(input), unstorable);
    ASSERT_NO_FATAL_FAILURE(save(window));
    // Lets queued events, such as a box raised after the save, run before the messages are read.
    QCoreApplication::processEvents();
    QStringList titles;
    for (const QString &message : told.messages)
        titles.append(message.section(QStringLiteral(" | "), 0, 0));
    // The boxes asked first, in order, must be followed by exactly the refusal; any extra box
    // fails the comparison.
    EXPECT_EQ(titles, askedFirst + QStringList{QStringLiteral("Nicht speicherbare Zeichen")})
        << "a text the table cannot hold is refused by the window: " << listed(told.messages);
    EXPECT_EQ(listed(tableFileDifferences(before, tableFiles())), "") << "nothing is written";
    EXPECT_TRUE(window.isVisible()) << "the window stays open with the input";
    EXPECT_EQ(typedText(input), unstorable) << "the input stays to be mended";
}

void checkInvalidDateTold(QWidget &window, DateEdit *field, QAbstractButton *save)
{
    ASSERT_NE(field, nullptr);
    ASSERT_NE(save, nullptr);
    const TableFiles before = tableFiles();
    // The date is well formed but names a day that does not exist.
    typeDate(*field, QStringLiteral("31.02.2024"));
    ASSERT_TRUE(save->isEnabled()) << "a date that is no date leaves the window stuck without a word";
    // told is created after typing, so only the messages caused by the click are counted.
    const ToldUser told;
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(told.messages.size(), 1) << listed(told.messages);
    EXPECT_TRUE(told.messages.first().startsWith(QStringLiteral("Ouupss... | ")));
    EXPECT_TRUE(told.messages.first().contains(QStringLiteral("inkorrekt"))) << listed(told.messages);
    EXPECT_EQ(listed(tableFileDifferences(before, tableFiles())), "") << "nothing is written";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(field->dateText(), "31.02.2024") << "the typed text stays to be mended";
}

// The PrintTo overloads and the name functions let gtest show and name each parameterized case by
// its name field.
void PrintTo(const EditorOpening &editor, std::ostream *out) { *out << editor.name; }

std::string editorOpeningName(const ::testing::TestParamInfo<EditorOpening> &info) { return info.param.name; }

void PrintTo(const TextFieldCase &field, std::ostream *out) { *out << field.name; }

std::string textFieldName(const ::testing::TestParamInfo<TextFieldCase> &info) { return info.param.name; }

void editor::paste(QWidget *field, const QString &text)
{
    // Replaces the clipboard's text, which is still there after the paste.
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

QString editor::changedColumn(const TableFields &before, const QString &column)
{
    const TableFields after = tableFields();
    // The column "shf.dbf/EXTRA" gives the prefix "shf.dbf/" and the suffix "/EXTRA", which
    // together match that field in any row.
    const QString file = column.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
    const QString name = QLatin1Char('/') + column.section(QLatin1Char('/'), 1);
    QStringList changed;
    QByteArray stored;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // before.value gives an empty array for a key that before lacks, so a new row's non-empty
        // field counts as changed.
        if (it.key().startsWith(file) && it.key().endsWith(name) && before.value(it.key()) != it.value()) {
            changed.append(it.key());
            // If several rows changed, the last key's value is returned, and the EXPECT below
            // fails.
            stored = it.value();
        }
    }
    EXPECT_EQ(changed.size(), 1) << column.toStdString() << " changed in: " << listed(changed);
    // Trailing blanks are cut before decoding, so a stored "ab  " reads as "ab".
    while (stored.endsWith(' '))
        stored.chop(1);
    return LegacyText::fromWindows1252(stored);
}
