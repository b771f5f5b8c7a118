/*
 * Tests the caption translation dialog: its five-column list of labels 0 to 23, taking a typed
 * text over onto the label chosen by a click, and when the caption file is written. Each test
 * points AppPaths at a data folder under the test home and hooks MessageBoxes so that warnings are
 * recorded instead of shown. Taking over changes NachweisLabels at once, while the file is written
 * only when the dialog closes with acceptance. The tests track labels through the hidden
 * label-number column, so they do not depend on the sort order.
 */
#include "AppPaths.h"
#include "MessageBoxes.h"
#include "NachweisLabels.h"
#include "StringTables.h"
#include "TestEnvironment.h"
#include "TransDlg.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

// Used as the modification time of a freshly written caption file, so a later rewrite shows up as
// a newer time.
const QDateTime LongAgo(QDate(2019, 5, 1), QTime(12, 0));

class TransDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppPaths::instance().init(testenv::home() + QStringLiteral("/Quiekhaus"));
        // Each message is recorded, and the hook returns 0 as the answer, so no box blocks a test.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            messages.append(request);
            return 0;
        });
    }

    static QString file() { return AppPaths::instance().basePath() + QStringLiteral("transgemini.dbf"); }
    static QTreeView *list(TransDlg &dialog) { return dialog.findChild<QTreeView *>(QStringLiteral("list")); }
    static QLineEdit *edit(TransDlg &dialog) { return dialog.findChild<QLineEdit *>(QStringLiteral("translation")); }
    static QString cell(TransDlg &dialog, int row, int column)
    {
        return list(dialog)->model()->index(row, column).data().toString();
    }
    // The row that shows label k, wherever sorting put it.
    static int rowOf(TransDlg &dialog, int k)
    {
        for (int row = 0; row < list(dialog)->model()->rowCount(); ++row) {
            if (cell(dialog, row, TransDlg::LabelNumber) == QString::number(k))
                return row;
        }
        return -1;
    }
    static void click(TransDlg &dialog, int row)
    {
        QTreeView *view = list(dialog);
        // Scrolling first makes the row visible, so visualRect gives a rectangle inside the
        // viewport that the click can hit.
        view->scrollTo(view->model()->index(row, TransDlg::German));
        const QRect rect = view->visualRect(view->model()->index(row, TransDlg::German));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    static void takeOver(TransDlg &dialog)
    {
        dialog.findChild<QPushButton *>(QStringLiteral("takeOver"))->click();
    }
    static void writeOldFile()
    {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The file holds one line, "Navn", for the close tests to read back.
        out.write("Navn\n");
        out.close();
        // setFileTime works only on an open file; reopening after close means the content is
        // already written before the time is set.
        ASSERT_TRUE(out.open(QIODevice::ReadWrite));
        ASSERT_TRUE(out.setFileTime(LongAgo, QFileDevice::FileModificationTime));
    }

    QList<MessageRequest> messages;
};

} // namespace

TEST_F(TransDlgTest, ListsLabels0To23InLabelOrderWithTheCaptionsInUse)
{
    NachweisLabels::instance().setLabel(3, QStringLiteral("Geschlecht"));
    TransDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Internationalization...."));
    QTreeView *view = list(dialog);
    ASSERT_EQ(view->model()->rowCount(), 24);
    ASSERT_EQ(view->model()->columnCount(), 5);
    EXPECT_TRUE(view->isColumnHidden(TransDlg::LabelNumber));
    EXPECT_EQ(view->model()->headerData(TransDlg::Translation, Qt::Horizontal).toString(),
              QStringLiteral("Your Translation"));
    // The header shows a descending English sort indicator, yet the loop below finds row k holding
    // label k, so the rows themselves stay in label order.
    EXPECT_EQ(view->header()->sortIndicatorSection(), int(TransDlg::English));
    EXPECT_EQ(view->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cell(dialog, k, TransDlg::LabelNumber), QString::number(k));
        EXPECT_EQ(cell(dialog, k, TransDlg::English), CertLabelsEn.at(k));
        EXPECT_EQ(cell(dialog, k, TransDlg::Norwegian), CertLabelsNo.at(k));
        // Label 3 shows the caption set before construction; every other label shows its English
        // default.
        EXPECT_EQ(cell(dialog, k, TransDlg::Translation), k == 3 ? QStringLiteral("Geschlecht") : CertLabelsEn.at(k));
        EXPECT_EQ(view->model()->index(k, TransDlg::Translation).data(Qt::BackgroundRole).value<QBrush>().color(),
                  QColor(255, 255, 176));
    }
}

TEST_F(TransDlgTest, TakingOverAfterSortingChangesTheClickedLabel)
{
    TransDlg dialog;
    dialog.show();
    QTreeView *view = list(dialog);
    view->sortByColumn(TransDlg::German, Qt::AscendingOrder);
    const int row = rowOf(dialog, 14);
    // Guards the test's premise: without a moved row, it could not tell a row index from a label.
    ASSERT_NE(row, 14) << "sorting moved the row";
    click(dialog, row);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("original"))->text(), QStringLiteral("Sire"));
    EXPECT_EQ(edit(dialog)->text(), QStringLiteral("Sire"));

    edit(dialog)->setText(QStringLiteral("Vater"));
    // Sorting again between the click and the take-over moves the chosen row too.
    view->sortByColumn(TransDlg::Norwegian, Qt::DescendingOrder);
    takeOver(dialog);

    EXPECT_EQ(NachweisLabels::instance().label(14), QStringLiteral("Vater"));
    EXPECT_EQ(cell(dialog, rowOf(dialog, 14), TransDlg::Translation), QStringLiteral("Vater"));
    // The neighbouring label keeps its caption.
    EXPECT_EQ(NachweisLabels::instance().label(13), QStringLiteral("Dam"));
    EXPECT_TRUE(edit(dialog)->text().isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    // The take-over forgot the row: a second press has nothing to take over to.
    takeOver(dialog);
    // A second press without a new click has no label to use; it produces one warning and leaves
    // label 14 as it was.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].icon, QMessageBox::Warning);
    EXPECT_EQ(messages[0].title, QStringLiteral("Fehler..."));
    EXPECT_EQ(messages[0].text,
              QStringLiteral("Die Übersetzung konnte keinem Eintrag zugeordnet werden!\nKEINE SICHERUNG MÖGLICH..."));
    EXPECT_EQ(NachweisLabels::instance().label(14), QStringLiteral("Vater"));
}

TEST_F(TransDlgTest, AnEmptyTextIsWarnedAboutAndTakenOverAllTheSame)
{
    TransDlg dialog;
    dialog.show();
    click(dialog, 7);
    edit(dialog)->clear();
    takeOver(dialog);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("Keine Übersetzung?"));
    EXPECT_EQ(messages[0].text, QStringLiteral("Ihr Eingabefeld ist leer!\nBitte geben Sie einen gültigen Text ein"));
    // After the warning the empty text is still stored, both in NachweisLabels and in the list.
    EXPECT_EQ(NachweisLabels::instance().label(7), QString());
    EXPECT_EQ(cell(dialog, 7, TransDlg::Translation), QString());
}

TEST_F(TransDlgTest, EscapeLeavesTheFileAndClosingWritesIt)
{
    writeOldFile();
    {
        TransDlg dialog;
        dialog.show();
        click(dialog, 14);
        edit(dialog)->setText(QStringLiteral("Vater"));
        takeOver(dialog);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Escape rejects the dialog, and the file's time stays the one set by writeOldFile, so nothing
    // was written.
    EXPECT_EQ(QFileInfo(file()).lastModified(), LongAgo);
    EXPECT_EQ(NachweisLabels::instance().label(14), QStringLiteral("Vater")) << "in effect for the rest of the run";

    const struct { const char *name; std::function<void(TransDlg &)> close; } ways[] = {
        {"Schließen", [](TransDlg &dialog) {
             const auto buttons = dialog.findChildren<QPushButton *>();
             const auto close = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton *b) {
                 return b->text() == QStringLiteral("&Schließen");
             });
             ASSERT_NE(close, buttons.end());
             // The Schließen button is the default button, so Enter also closes through it.
             EXPECT_TRUE((*close)->isDefault());
             (*close)->click();
         }},
        {"title bar", [](TransDlg &dialog) { dialog.close(); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // Each way of closing starts from the old one-line file with its old time.
        writeOldFile();
        TransDlg dialog;
        dialog.show();
        way.close(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_GT(QFileInfo(file()).lastModified(), LongAgo);
        QFile written(file());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = written.readAll().split('\n');
        ASSERT_EQ(lines.size(), 26);
        EXPECT_EQ(lines[0], "Navn");
        EXPECT_EQ(lines[14], "Vater");
        EXPECT_EQ(lines[24], "bad") << "the remark label is written though not offered";
    }
    EXPECT_TRUE(messages.isEmpty());
}
