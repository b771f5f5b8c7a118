#include "PaintedTablePages.h"
#include "PaintedTables.h"

#include "MessageBoxes.h"
#include "PagedText.h"
#include "PdfTools.h"
#include "TestEnvironment.h"
#include "TextPrinter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QStringList texts(const PaintedTables::Row &row)
{
    QStringList cells;
    for (const PaintedTables::Cell &cell : row.cells)
        cells.append(cell.text);
    return cells;
}

QList<QStringList> rowTexts(const PaintedTables &tables)
{
    QList<QStringList> rows;
    for (const PaintedTables::Row &row : tables.rows)
        rows.append(texts(row));
    return rows;
}

// A sheet as the program writes them: a title table inside the outer table,
// then a list whose head is bold, with a font left open in the title's cell.
const char *const Sheet = "<html><head><title>Liste</title></head><body><table width=100%><tr><td>"
                          "<table bgcolor=#E2E2E2><tr><td align=\"center\"><font size=+2>Titel</td></tr></table>"
                          "</td></tr><tr><td><hr></td></tr><tr><td>"
                          "<table cellpadding=2 cellspacing=2><tr><td><b>Name</b></td><td><b>Preis</b></td></tr>"
                          "<tr bgcolor=#EAF9FF><td>Krümel &amp; Keks</td><td align=right>12,50</td></tr>"
                          "<tr><td colspan=2>Zeile&nbsp;mit<br>zwei  Zeilen</td></tr>"
                          "</table></td></tr></table><p>Ende</p></body></html>";

// A table inside a cell parts its row: the rows follow in document order, the
// row that only held a table is left out.
TEST(PaintedTablesTest, TheRowsOfNestedTablesFollowEachOtherInDocumentOrder)
{
    const PaintedTables tables = PaintedTables::fromHtml(Sheet);
    EXPECT_EQ(tables.title, "Liste");
    const QList<QStringList> expected{{"Titel"}, {""}, {"Name", "Preis"}, {"Krümel & Keks", "12,50"},
                                      {"Zeile mit\nzwei Zeilen"}, {"Ende"}};
    EXPECT_EQ(rowTexts(tables), expected);
    ASSERT_EQ(tables.rows.size(), 6u);
    EXPECT_TRUE(tables.rows[1].cells.first().rule);
    EXPECT_EQ(tables.tables[std::size_t(tables.rows[3].table)].columns, 2);
    EXPECT_EQ(tables.tables[std::size_t(tables.rows[3].table)].depth, 1);
    EXPECT_EQ(tables.tables[std::size_t(tables.rows[0].table)].background, QColor(0xe2, 0xe2, 0xe2));
}

// Styles as the rich-text import keeps them: a font left open ends with its
// cell, bold and size are taken from the cell's first text.
TEST(PaintedTablesTest, CellsKeepTheirStylesColoursAlignmentAndSpan)
{
    const PaintedTables tables = PaintedTables::fromHtml(Sheet);
    ASSERT_EQ(tables.rows.size(), 6u);
    const PaintedTables::Cell &title = tables.rows[0].cells.first();
    EXPECT_GT(title.scale, 1.0);
    EXPECT_EQ(title.alignment, Qt::AlignHCenter);
    EXPECT_TRUE(tables.rows[2].cells.first().bold);
    EXPECT_EQ(tables.rows[2].cells.first().scale, 1.0) << "the title's font ended with its cell";
    EXPECT_FALSE(tables.rows[3].cells.first().bold);
    EXPECT_EQ(tables.rows[3].background, QColor(0xea, 0xf9, 0xff));
    EXPECT_EQ(tables.rows[3].cells.last().alignment, Qt::AlignRight);
    EXPECT_EQ(tables.rows[4].cells.first().span, 2);
}

class PaintedTablesPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_printer.setPageSize(QPageSize::A4);
        m_printer.setOrientation(QPageLayout::Portrait);
        m_printer.setFooterSize(10);
        m_printer.setFooterText("<i>Fusszeile</i>");
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_warnings.append(request.text);
            return 0;
        });
    }

    TextPrinter m_printer;
    QStringList m_warnings;
};

QString longList(int rows, const QString &colour)
{
    QString html = "<html><body><table width=100%><tr><td><font size=+2>Verkäufe</td></tr><tr><td>"
                   "<table><tr><td><b>Name</b></td><td><b>geboren</b></td><td><b>Farbschlag</b></td></tr>";
    for (int row = 1; row <= rows; ++row)
        html += QStringLiteral("<tr><td>Tier %1</td><td>18.06.2016</td><td>%2</td></tr>").arg(row).arg(colour);
    return html + "</table></td></tr></table></body></html>";
}

// Each row is printed once and in order, whole on its page; a page that goes
// on with the list begins with its head; every page has the footer.
TEST_F(PaintedTablesPdf, EveryRowIsPrintedOnceInOrderUnderTheListsHead)
{
    const PaintedTables tables = PaintedTables::fromHtml(longList(150, "Satin, gold Tan"));
    const QString pdf = testenv::home() + "/Tabellen.pdf";
    ASSERT_TRUE(m_printer.writePdf(PrintText(tables, QFont()), pdf));
    const QString text = pdftools::layoutText(pdf);
    const QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 3);
    EXPECT_EQ(sheets.first().count("Verkäufe"), 1);
    EXPECT_EQ(text.count("Verkäufe"), 1) << "the sheet's title is not a list's head";
    for (const QString &sheet : sheets)
        EXPECT_TRUE(sheet.contains("Farbschlag") && sheet.contains("Fusszeile")) << sheet.toStdString();
    qsizetype at = -1;
    for (int row = 1; row <= 150; ++row) {
        const QRegularExpression line(QStringLiteral("Tier %1\\b").arg(row));
        EXPECT_EQ(text.count(line), 1) << row;
        const qsizetype found = text.indexOf(line);
        EXPECT_GT(found, at) << row;
        at = found;
    }
    EXPECT_EQ(text.count("18.06.2016"), 150);
    EXPECT_EQ(text.count("Satin, gold Tan"), 150);
    EXPECT_TRUE(m_warnings.isEmpty());
}

// Rows of single words in two columns.
QString wordList(int rows, const QString &word)
{
    QString html = "<table>";
    for (int row = 1; row <= rows; ++row)
        html += QStringLiteral("<tr><td>Tier%1</td><td>%2</td></tr>").arg(row).arg(word);
    return html + "</table>";
}

// A table whose words do not fit side by side is shown smaller, whole, as the
// rich-text layout shows it: more rows go on a page and no word is cut.
TEST(PaintedTablePagesTest, AListTooWideForThePageIsShownSmaller)
{
    const PaintedTables narrow = PaintedTables::fromHtml(wordList(400, "gold"));
    const PaintedTables broad = PaintedTables::fromHtml(wordList(400, QString(150, QLatin1Char('W'))));
    QFont font;
    font.setPointSize(10);
    const QSizeF page(9000, 13000);
    const auto narrowPages = PaintedTablePages::layOut(narrow, font, page);
    const auto broadPages = PaintedTablePages::layOut(broad, font, page);
    ASSERT_TRUE(narrowPages && broadPages);
    EXPECT_LT(broadPages->pageCount(), narrowPages->pageCount());
}

} // namespace
