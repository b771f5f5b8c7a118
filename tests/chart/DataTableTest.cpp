/*
 * Exercises the editable data table that holds a chart text. It covers loading the text into
 * fields and a grid, composing it back, marking edits, writing the temp file for a refresh, saving
 * under a new name and going back to the last loaded file. File dialog and message box hooks stand
 * in for the user, and QSignalSpy records the signals the table emits. The balance text is the
 * common input: three keyword lines, a header with axis name and unit, and two data rows.
 */
#include "ChartFixture.h"
#include "ChartPaths.h"
#include "DataTable.h"
#include "FileDialogs.h"
#include "LegacyText.h"
#include "MessageBoxes.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {
const QString balance = QStringLiteral("Title: Balance Sheet\nSubTitle: by Months\nFooter: Date: 1.2.2026\n"
                                       "Category/Price\tIncome\tExpense\tConsumption\n"
                                       "Jan\t10.5\t3\t0\nFeb\t1\t2\t3\n");

// A cell without an item gives an empty string, so a missing cell compares like an empty one.
QString cell(const DataTable &table, int row, int column)
{
    const QTableWidgetItem *item = table.table()->item(row, column);
    return item ? item->text() : QString();
}

QString header(const QTableWidget *table, Qt::Orientation orientation, int section)
{
    // Picks the horizontal or the vertical header item; a missing item again gives an empty
    // string.
    const QTableWidgetItem *item =
        orientation == Qt::Horizontal ? table->horizontalHeaderItem(section) : table->verticalHeaderItem(section);
    return item ? item->text() : QString();
}
} // namespace

TEST(DataTable, LoadsTheMonthlyBalance)
{
    DataTable table;
    // false means the first argument is the chart text itself; the test further down passes true
    // with a file path.
    table.load(balance, false);
    // The space after the keyword's colon stays part of the field text.
    EXPECT_EQ(table.titleField()->text(), QStringLiteral(" Balance Sheet"));
    EXPECT_EQ(table.footerField()->text(), QStringLiteral(" Date: 1.2.2026"));
    EXPECT_EQ(table.xAxisField()->text(), QStringLiteral("Category"));
    EXPECT_EQ(table.yAxisField()->text(), QStringLiteral("Price"));
    // Grid row 0 holds the series names, so two data rows give three grid rows. The first column
    // holds the row labels, so three series give four columns.
    EXPECT_EQ(table.table()->rowCount(), 3);
    EXPECT_EQ(table.table()->columnCount(), 4);
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("Income"));
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("Consumption"));
    EXPECT_EQ(cell(table, 1, 0), QStringLiteral("Jan"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("10.5"));
    EXPECT_EQ(header(table.table(), Qt::Horizontal, 0), QStringLiteral("Category"));
    EXPECT_EQ(header(table.table(), Qt::Horizontal, 1), QStringLiteral("Price"));
    // Vertical header 0 labels the name row, and the rows after it are numbered from 1, so grid
    // row 2 shows "2".
    EXPECT_EQ(header(table.table(), Qt::Vertical, 0), QStringLiteral("Bez."));
    EXPECT_EQ(header(table.table(), Qt::Vertical, 2), QStringLiteral("2"));
    // A fresh load is not an edit.
    EXPECT_FALSE(table.isModified());
}

TEST(DataTable, ComposeLoadComposeIsAFixedPoint)
{
    DataTable table;
    table.load(balance, false);
    // Composing writes the keyword lines, the header rebuilt from the axis fields with '/', and
    // tab-joined rows. Loading that result and composing again must give the identical text.
    const QString composed = table.composeText();
    EXPECT_EQ(composed, QStringLiteral("Title: Balance Sheet\nSubTitle: by Months\nFooter: Date: 1.2.2026\n"
                                       "Category/Price\tIncome\tExpense\tConsumption\n"
                                       "Jan\t10.5\t3\t0\nFeb\t1\t2\t3\n"));
    DataTable again;
    again.load(composed, false);
    EXPECT_EQ(again.composeText(), composed);
    // Loading twice into the same table gives the same rows, not twice as many.
    again.load(composed, false);
    EXPECT_EQ(again.composeText(), composed);
}

TEST(DataTable, HeaderWithoutSlashKeepsTheAxisFields)
{
    DataTable table;
    table.load(balance, false);
    // This header has no slash, so the axis fields keep the values from the previous load while
    // the series name is replaced.
    table.load(chartfixture::chartText(QStringLiteral("Months\tS"), {"a\t1"}), false);
    EXPECT_EQ(table.xAxisField()->text(), QStringLiteral("Category"));
    EXPECT_EQ(table.yAxisField()->text(), QStringLiteral("Price"));
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("S"));
}

TEST(DataTable, DecimalCommaStopsTheLoadAndWideRowsWidenTheTable)
{
    DataTable table;
    // loadText returns false at the value with a decimal comma. Rows read before it stay in the
    // grid, and row b still gets its label, but row c is never reached.
    EXPECT_FALSE(table.loadText(chartfixture::chartText(QStringLiteral("A/B\tS"), {"a\t1", "b\t2,5", "c\t3"})));
    EXPECT_EQ(table.table()->rowCount(), 3);
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(table, 2, 0), QStringLiteral("b"));

    // A row with more fields than the header widens the grid: one label plus three values gives
    // four columns.
    EXPECT_TRUE(table.loadText(chartfixture::chartText(QStringLiteral("A/B\tS"), {"a\t1\t2\t3"})));
    EXPECT_EQ(table.table()->columnCount(), 4);
    EXPECT_EQ(cell(table, 1, 3), QStringLiteral("3"));
}

TEST(DataTable, EditsMarkTheTableModified)
{
    DataTable table;
    table.load(balance, false);
    // The spy is created after the load, so only signals caused by the edit are recorded.
    QSignalSpy refresh(&table, &DataTable::enableRefresh);
    table.titleField()->setText(QStringLiteral("New"));
    EXPECT_TRUE(table.isModified());
    ASSERT_FALSE(refresh.isEmpty());
    // After the title edit, the last enableRefresh emission carries true.
    EXPECT_TRUE(refresh.last().first().toBool());
    // A grid cell edit shows up directly in composeText: the Jan row now reads 11.
    table.table()->item(1, 1)->setText(QStringLiteral("11"));
    EXPECT_TRUE(table.composeText().contains(QStringLiteral("Jan\t11\t3\t0")));
}

TEST(DataTable, WritesWindows1252AndRefreshesFromTheTempFile)
{
    // Points the paths at the test installation, so the temp chart file is written there.
    chartfixture::useInstallation();
    DataTable table;
    table.load(balance, false);
    table.titleField()->setText(QStringLiteral("Größe"));
    QSignalSpy refresh(&table, &DataTable::refresh);
    // One refreshDias call writes the temp chart file and emits refresh exactly once.
    table.refreshDias();
    EXPECT_EQ(refresh.size(), 1);
    QFile file(ChartPaths::instance().tempChartFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The title follows the keyword directly and is written one byte per letter rather than as
    // UTF-8.
    EXPECT_TRUE(file.readAll().startsWith("Title:Gr\xf6\xdf" "e\n"));
}

TEST(DataTable, SaveAsAppendsTheEnding)
{
    const QString graphics = chartfixture::useInstallation();
    FileRequest asked;
    // The hook stands in for the save dialog. It records the request and answers a name without an
    // ending, to which saveDataAs must add .adg.
    FileDialogs::setHook([&](const FileRequest &request) {
        asked = request;
        return graphics + QStringLiteral("werte");
    });
    DataTable table;
    table.load(balance, false);
    table.saveDataAs();
    EXPECT_EQ(asked.caption, QStringLiteral("Speichern unter..."));
    EXPECT_EQ(asked.directory, graphics);
    EXPECT_EQ(asked.filter, QStringLiteral("Flitzgraf-Diagramm (*.adg)"));
    // The saved file, read back through LegacyText, must match the composed text exactly.
    const Result<QString> saved = LegacyText::readFile(graphics + QStringLiteral("werte.adg"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, table.composeText());
}

TEST(DataTable, SetPreviousReloadsAFileAndOffersTheCharts)
{
    // The file is written in the legacy encoding and loaded by path, which gives the table a file
    // to return to.
    const QString path = chartfixture::writeFile("prev.adg", LegacyText::encode(balance));
    DataTable table;
    table.load(path, true);
    table.titleField()->setText(QStringLiteral("changed"));
    QList<MessageRequest> boxes;
    // Every box is answered with button 0, the first one offered.
    MessageBoxes::setHook([&boxes](const MessageRequest &request) {
        boxes.append(request);
        return 0;
    });
    QSignalSpy reload(&table, &DataTable::reload);
    // setPrevious reloads the file and drops the edited title. It asks once about the charts, then
    // emits reload with the path and true for the first answer.
    table.setPrevious();
    EXPECT_EQ(table.titleField()->text(), QStringLiteral(" Balance Sheet"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().title, QStringLiteral("Diagramme anpassen?"));
    EXPECT_EQ(boxes.first().buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein, so belassen")}));
    ASSERT_EQ(reload.size(), 1);
    EXPECT_EQ(reload.first().at(0).toString(), path);
    EXPECT_TRUE(reload.first().at(1).toBool());

    // After a chart text there is no file to go back to.
    table.load(balance, false);
    // The box count staying at one shows that no question was asked this time.
    table.setPrevious();
    EXPECT_EQ(boxes.size(), 1);
}
