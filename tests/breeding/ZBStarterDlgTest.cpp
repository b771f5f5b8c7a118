/*
 * Tests the dialog that edits a numbering rule, which is fixed text mixed with tokens in angle
 * brackets. The dialog lays the rule out in a grid with one column per piece: the lower row holds
 * the raw piece, and the upper row holds what the piece produces, with an editable field for each
 * counter. The helpers read that grid cell by cell, and "&Übernehmen" is the button that accepts.
 * The fixture pins today to 5 March 2008, so date tokens give fixed text such as "08" for
 * "<y:yy>".
 */
#include "Clock.h"
#include "ZBStarterDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// What the dialog shows in one cell of its grid: a field's or a label's text,
// "[...]" around a field's, "-" for an empty cell.
QString cell(ZBStarterDlg &dialog, int row, int column)
{
    // The grid is found by type among the dialog's children. If there is no grid or no widget at
    // that position, the cell reads "-".
    auto *grid = dialog.findChild<QGridLayout *>();
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    if (!item || !item->widget())
        return QStringLiteral("-");
    // A field is tested for before a label, so a counter holding 12 reads "[12]" while plain text
    // and date output read as they stand.
    if (auto *field = qobject_cast<QLineEdit *>(item->widget()))
        return u'[' + field->text() + u']';
    return qobject_cast<QLabel *>(item->widget())->text();
}

// Reads a row across every column the layout has, not just the filled ones. Both rows therefore
// come back the same length, with "-" where a row has no widget.
QStringList rowOf(ZBStarterDlg &dialog, int row)
{
    QStringList cells;
    // Taking the count from the layout lets the lower row, which has no cell after the last token,
    // still be compared at full width.
    const int columns = dialog.findChild<QGridLayout *>()->columnCount();
    for (int column = 0; column < columns; ++column)
        cells << cell(dialog, row, column);
    return cells;
}

// Fields live only in row 0, so the column is the piece's position. In the second test, column 1
// is the first counter after "ZB ".
QLineEdit *fieldAt(ZBStarterDlg &dialog, int column)
{
    return qobject_cast<QLineEdit *>(dialog.findChild<QGridLayout *>()->itemAtPosition(0, column)->widget());
}

// Matches the full label, mnemonic ampersand included. If no button has that text, it records a
// non-fatal failure and returns nullptr.
QPushButton *button(ZBStarterDlg &dialog, const QString &text)
{
    for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

class ZBStarterDlgTest : public ::testing::Test
{
protected:
    // Runs before each test, so every dialog builds its date output for the same day.
    void SetUp() override { Clock::setToday(QDate(2008, 3, 5)); }
};

TEST_F(ZBStarterDlgTest, ShowsEachPieceUnderWhatItGives)
{
    // Only the value part of a counter token changes on accept. Typing 20 turns "<123:12#0>" into
    // "<123:20#0>", and the date token is copied as written.
    ZBStarterDlg dialog(nullptr, QStringLiteral("<123:12#0>-<y:yy>"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Parameter anpassen..."));
    EXPECT_EQ(rowOf(dialog, 0), QStringList({"[12]", "-", "08"}));
    EXPECT_EQ(rowOf(dialog, 1), QStringList({"<123:12#0>", "-", "<y:yy>"}));
    fieldAt(dialog, 0)->setText(QStringLiteral("20"));
    button(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.resultRule(), QStringLiteral("<123:20#0>-<y:yy>"));
}

TEST_F(ZBStarterDlgTest, ChangesOnlyTheCounters)
{
    const QString rule = QStringLiteral("ZB <123:12#1>/<ABC:C#0>-<abc:xy#0><d:dd><geb:MMMM><sex:w>.");
    ZBStarterDlg dialog(nullptr, rule);
    // Fixed text gets columns of its own, counters get fields, and date tokens show their output
    // for the pinned day.
    EXPECT_EQ(rowOf(dialog, 0), QStringList({"ZB ", "[12]", "/", "[C]", "-", "[xy]", "05", "April", "w", "."}));
    // The fixed text after the last token stands only in the upper row.
    EXPECT_EQ(rowOf(dialog, 1), QStringList({"ZB ", "<123:12#1>", "/", "<ABC:C#0>", "-", "<abc:xy#0>", "<d:dd>",
                                             "<geb:MMMM>", "<sex:w>", "-"}));
    // The twelve digits are written back whole, and other pieces keep their place between the
    // counters.
    fieldAt(dialog, 1)->setText(QStringLiteral("123456789012"));
    fieldAt(dialog, 3)->setText(QStringLiteral("K"));
    fieldAt(dialog, 5)->setText(QStringLiteral("b")); // the whole value, not only its first letter
    button(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(dialog.resultRule(),
              QStringLiteral("ZB <123:123456789012#1>/<ABC:K#0>-<abc:b#0><d:dd><geb:MMMM><sex:w>."));
}

TEST_F(ZBStarterDlgTest, UnchangedFieldsGiveTheSameRule)
{
    // A counter without a "#" part and an unclosed "<123" at the end must both come back unchanged
    // when nothing is edited.
    const QString rule = QStringLiteral("A<123:5>B<abc:q#1>C<123");
    ZBStarterDlg dialog(nullptr, rule);
    button(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(dialog.resultRule(), rule);
}

TEST_F(ZBStarterDlgTest, CounterWithoutModeTakesTheNewValue)
{
    // With no "#" part the typed value simply replaces the old one: "<123:5>" becomes "<123:40>".
    ZBStarterDlg dialog(nullptr, QStringLiteral("<123:5>"));
    fieldAt(dialog, 0)->setText(QStringLiteral("40"));
    button(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_EQ(dialog.resultRule(), QStringLiteral("<123:40>"));
}

// A rule with an empty field cannot be taken: the dialog stays open silently.
TEST_F(ZBStarterDlgTest, EmptyFieldBlocksAcceptance)
{
    // The unknown token "<foo>" still gets a field, empty here, which is enough to block
    // acceptance.
    ZBStarterDlg dialog(nullptr, QStringLiteral("<123:1#0>-<foo>"));
    EXPECT_EQ(rowOf(dialog, 0), QStringList({"[1]", "-", "[]"}));
    // The dialog is shown so that isVisible can tell whether accepting closed it.
    dialog.show();
    button(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_TRUE(dialog.isVisible());
    // No rule is handed out until the dialog is accepted.
    EXPECT_EQ(dialog.resultRule(), QString());

    fieldAt(dialog, 2)->setText(QStringLiteral("x"));
    // Clearing a different field blocks again, so every field is checked on each attempt.
    fieldAt(dialog, 0)->clear();
    button(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_TRUE(dialog.isVisible());

    fieldAt(dialog, 0)->setText(QStringLiteral("3"));
    button(dialog, QStringLiteral("&Übernehmen"))->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.resultRule(), QStringLiteral("<123:3#0>-<foo>")); // the unknown token stays
}

TEST_F(ZBStarterDlgTest, CloseRejectsWithoutARule)
{
    ZBStarterDlg dialog(nullptr, QStringLiteral("<123:1#0>"));
    QPushButton *close = button(dialog, QStringLiteral("&Schließen"));
    // Close is the default button, so pressing Enter discards edits instead of applying them.
    EXPECT_TRUE(close->isDefault());
    // This edit is thrown away by closing, and resultRule stays empty.
    fieldAt(dialog, 0)->setText(QStringLiteral("9"));
    close->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.resultRule(), QString());
}

} // namespace
