#include "ColumnSizes.h"
#include "GlyphBatch.h"
#include "LineBreaks.h"
#include "PaintedListPages.h"
#include "PaintedTablePages.h"
#include "PaintedTables.h"

#include "PageCuts.h"
#include "PagedText.h"
#include "TextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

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

// A painted table measures its texts from the shapes it paints: each width
// must be the font's advance of the text, also where the last glyph reaches
// past it (an italic or a final "f") or glyphs join ("ff"), as the columns and
// the line breaks were measured before.
TEST(GlyphBatchTest, ATextsWidthIsTheFontsAdvanceOfIt)
{
    QFont plain;
    plain.setPointSize(10);
    QFont italic = PaintedListPages::sizedFont(plain, 1.2, true);
    italic.setItalic(true);
    for (const QFont &font : {PaintedListPages::sizedFont(plain, 1.0, false), italic}) {
        GlyphBatch batch(font);
        const QFontMetricsF metrics(font);
        for (const QString &text : {QStringLiteral("buff"), QStringLiteral("Schoko vom Rosenhof"),
                                    QStringLiteral("Krümel & Keks: 12,50 €"), QStringLiteral("f"),
                                    QStringLiteral("Wurf 3 – Jahr 2008"), QStringLiteral("x")}) {
            EXPECT_EQ(batch.width(text), metrics.horizontalAdvance(text)) << text.toStdString();
            EXPECT_EQ(batch.width(text), metrics.horizontalAdvance(text)) << "kept: " << text.toStdString();
        }
    }
}


// The text of a sheet laid out through the rich-text layout and painted, on the same printer.
struct BothLayouts
{
    QStringList rich;
    QStringList painted;
    int richPages = 0;
    int paintedPages = 0;
};

BothLayouts bothLayouts(const QString &html, const QFont &font)
{
    TextPrinter printer;
    QTextDocument document;
    document.setDefaultFont(font);
    document.setHtml(html);
    const auto rich = PagedText::layOut(PrintText(document), printer, printer.printer());
    const PaintedTables tables = PaintedTables::fromHtml(html);
    const auto painted = PagedText::layOut(PrintText(tables, font), printer, printer.printer());
    return {rich->lines(), painted->lines(), rich->pageCount(), painted->pageCount()};
}

// Each painted line stands for one rich-text line; spaces kept on one line are spaces.
QStringList notPainted(const BothLayouts &both)
{
    QStringList painted;
    for (QString line : both.painted)
        painted.append(line.replace(QChar::Nbsp, QLatin1Char(' ')));
    QStringList missing;
    for (QString line : both.rich) {
        const qsizetype found = painted.indexOf(line.replace(QChar::Nbsp, QLatin1Char(' ')));
        if (found < 0)
            missing.append(line);
        else
            painted.removeAt(found);
    }
    return missing;
}

// A list like the young of a year: short columns and one long one, in a table
// of the outer width the sheets use.
QString youngList(int rows, const QString &colour, const QString &sumCell)
{
    QString html = "<table width=100%><tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr>"
                   "<td><b>ZBNr.</b></td><td><b>Name</b></td><td><b>geboren</b></td><td><b>Farbe</b></td>"
                   "<td><b>Mutter</b></td><td><b>Vater</b></td></tr>";
    for (int row = 1; row <= rows; ++row)
        html += QStringLiteral("<tr bgcolor=#EAF9FF><td>ZB 15/%1</td><td>Krümel vom Rosenhof %1</td><td>18.06.2016</td>"
                               "<td>%2</td><td>Bella vom Rosenhof</td><td>Bruno vom Rosenhof</td></tr>")
                    .arg(row, 3, 10, QLatin1Char('0'))
                    .arg(colour);
    return html + sumCell + "</table></td></tr></table>";
}

struct EdgeCase
{
    int points;
    const char *colour;
};

class PaintedAsRichText : public ::testing::TestWithParam<EdgeCase>
{
};

// Where the rich-text layout keeps a text on one line the painted one does
// too: a short column (a studbook number, a date) keeps its text whole while
// the long colours wrap, and a sum kept on one line stays whole however narrow
// its column would be. Neither takes more pages.
TEST_P(PaintedAsRichText, EveryRichTextLineIsPaintedWhole)
{
    QFont font;
    font.setPointSize(GetParam().points);
    const QString sum = "<tr><td style=\"white-space:nowrap\" align=right>Summe (2015):</td><td>12,50</td>"
                        "<td colspan=4><nobr>Gesamt der Abgaben</nobr> im Jahr</td></tr>";
    const BothLayouts both = bothLayouts(youngList(60, QString::fromUtf8(GetParam().colour), sum), font);
    EXPECT_EQ(notPainted(both), QStringList());
    EXPECT_LE(both.paintedPages, both.richPages);
    EXPECT_TRUE(both.painted.contains(QStringLiteral("Summe (2015):").replace(QLatin1Char(' '), QChar::Nbsp)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintedAsRichText,
    ::testing::Values(EdgeCase{9, "gold"}, EdgeCase{9, "Glatthaar agouti gold Schimmel Dalmatiner Holländer Tan"},
                      EdgeCase{10, "Rosette Lemon Agouti Weiß mit Creme und Schimmel und Tan Abzeichen"},
                      EdgeCase{12, "Glatthaar agouti gold Schimmel Dalmatiner Holländer Tan"},
                      EdgeCase{14, "Texel, silberagouti Tan"}, EdgeCase{20, "Texel, silberagouti Tan"}));

// White space kept on one line: the cell's or a <nobr> run's spaces become no-break spaces.
TEST(PaintedTablesTest, TextKeptOnOneLineHasNoBreakSpaces)
{
    const PaintedTables tables = PaintedTables::fromHtml(
        "<table><tr><td style=\"white-space: nowrap\">Summe  (2015):</td><td nowrap>a b</td>"
        "<td>vor <nobr>Summe (2016)</nobr> nach</td><td>frei wie immer</td></tr></table>");
    ASSERT_EQ(tables.rows.size(), 1u);
    const QChar nb = QChar::Nbsp;
    EXPECT_EQ(texts(tables.rows[0]), (QStringList{QStringLiteral("Summe") + nb + "(2015):", QStringLiteral("a") + nb + "b",
                                                 QStringLiteral("vor Summe") + nb + "(2016) nach", "frei wie immer"}));
    EXPECT_EQ(LineBreaks::words(texts(tables.rows[0])[2]),
              (QStringList{"vor", QStringLiteral("Summe") + nb + "(2016)", "nach"}));
}

struct ShareCase
{
    std::vector<double> longest;
    std::vector<double> widestWord;
    double room;
    std::vector<double> widths;
};

class PaintedColumnShares : public ::testing::TestWithParam<ShareCase>
{
};

// The room goes round the columns from their widest words up to their longest
// texts, so a short column is never cut below its text while a long one can wrap.
TEST_P(PaintedColumnShares, ShortColumnsKeepTheirTextsWhole)
{
    const ShareCase &share = GetParam();
    const std::vector<double> widths = ColumnSizes::fittedWidths(share.longest, share.widestWord, share.room);
    ASSERT_EQ(widths.size(), share.widths.size());
    for (std::size_t column = 0; column < widths.size(); ++column)
        EXPECT_NEAR(widths[column], share.widths[column], 1e-3) << "column " << column;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintedColumnShares,
    ::testing::Values(ShareCase{{100, 300}, {50, 100}, 500, {150, 350}},               // all fit: the rest evenly
                      ShareCase{{900, 5000}, {800, 600}, 3000, {900, 2100}},           // the studbook number whole
                      ShareCase{{1000, 200, 5000}, {100, 100, 100}, 3000, {1000, 200, 1800}},
                      ShareCase{{3000, 3000}, {100, 100}, 2000, {1000, 1000}},         // two long ones share alike
                      ShareCase{{5000, 900, 5000}, {100, 800, 100}, 2900, {733, 900, 1267}}, // in turn, whole units
                      ShareCase{{5000, 5000, 200}, {100, 100, 100}, 3000, {1400, 1400, 200}}, // a second round
                      ShareCase{{3000, 3000}, {1500, 1200}, 2000, {1500, 1200}},       // words wider than the room
                      ShareCase{{}, {}, 1000, {}}));

// The sales of a year as the sheet lists them: a number, the buyer, the day
// and the price kept on one line, the name, the sex, the birth day kept on one
// line and the colour; the year's line spans one column more than the table
// has, and the year's sum stands under the day and the price, kept on one line.
QString salesRows(int from, int to, bool withSum)
{
    QString html = "<tr><td><b>Nr.</b></td><td><b>Abnehmer</b></td><td><b>Abgabe</b></td><td><b>Preis</b></td>"
                   "<td><b>Name</b></td><td><b>Geschlecht</b></td><td><b>geboren</b></td><td><b>Farbschlag</b></td></tr>";
    if (from == 1)
        html += "<tr><td bgcolor=\"#FFFFAB\" colspan=9 align=\"center\"><b>2015</b></td></tr>";
    for (int row = from; row <= to; ++row)
        html += QStringLiteral("<tr><td>%1</td><td bgcolor=\"#e2eaff\">Familie Schmidt %1</td>"
                               "<td style=\"white-space:nowrap\">14.05.2015</td>"
                               "<td align=\"right\" style=\"white-space:nowrap\">35.00</td><td>Willi</td><td>männlich</td>"
                               "<td style=\"white-space:nowrap\">02.04.2015</td><td>Peruaner, Schoko Einfarbig</td></tr>")
                    .arg(row);
    if (withSum)
        html += "<tr><td bgcolor=white> </td><td bgcolor=white> </td><td bgcolor=#DEFEE3 align=\"right\" "
                "style=\"white-space:nowrap\">Summe (2015):</td><td bgcolor=#DEFEE3 align=\"right\" "
                "style=\"white-space:nowrap\">61310.00</td><td bgcolor=white> </td><td bgcolor=white> </td>"
                "<td bgcolor=white> </td><td bgcolor=white> </td><td bgcolor=white> </td></tr>";
    return "<html><body><table width=100%><tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>" + html
           + "</table></td></tr></table></body></html>";
}

// The text widths of the columns of the document's table with the most
// columns, as the rich-text layout makes them on the printer.
std::vector<double> richWidths(const QString &html, const QFont &font)
{
    TextPrinter printer;
    QTextDocument document;
    document.documentLayout()->setPaintDevice(printer.printer());
    document.setDefaultFont(font);
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    PageCuts::prepare(document, printer.contentRect(printer.printer()).size());
    document.setHtml(html);
    document.documentLayout()->documentSize();
    QTextTable *widest = nullptr;
    QList<QTextFrame *> frames{document.rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame *frame = frames.takeFirst();
        frames += frame->childFrames();
        auto *table = qobject_cast<QTextTable *>(frame);
        if (table && (!widest || table->columns() > widest->columns()))
            widest = table;
    }
    std::vector<double> widths;
    for (int column = 0; widest && column < widest->columns(); ++column) {
        const QTextBlock block = document.findBlock(widest->cellAt(0, column).firstPosition());
        widths.push_back(document.documentLayout()->blockBoundingRect(block).width());
    }
    return widths;
}

// The painted layout on the printer's page of the HTML's tables, in pages of the window of that many rows (0: one).
std::unique_ptr<PaintedTablePages> paintedLayout(PaintedTables &tables, const QFont &font, int pageRows = 0)
{
    TextPrinter printer;
    tables.pageRows = pageRows;
    return PaintedTablePages::layOut(tables, font, printer.contentRect(printer.printer()).size());
}

int widestTable(const PaintedTables &tables)
{
    int widest = 0;
    for (std::size_t table = 0; table < tables.tables.size(); ++table) {
        if (tables.tables[table].columns > tables.tables[std::size_t(widest)].columns)
            widest = int(table);
    }
    return widest;
}

class PaintedSalesColumns : public ::testing::TestWithParam<int>
{
protected:
    QFont font() const
    {
        QFont font;
        font.setPointSize(GetParam());
        return font;
    }
};

// The sums of a year and its spanning line are wide, kept on one line: the
// painted columns are the rich-text layout's to the dot, the number and the
// price as narrow as it makes them.
TEST_P(PaintedSalesColumns, AreTheRichTextLayoutsToTheDot)
{
    const QString html = salesRows(1, 40, true);
    PaintedTables tables = PaintedTables::fromHtml(html);
    const auto painted = paintedLayout(tables, font());
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->columnWidths(widestTable(tables)), richWidths(html, font()));
}

// A sheet shown in pages of rows shares each page's width out of that page's
// rows, as the rich-text layout printed it page by page: the first page,
// without the year's five-digit sum, keeps its number and price narrow, as
// wide as the rich-text layout of that page alone makes them, and only the
// page with the sum widens them.
TEST_P(PaintedSalesColumns, EachPageOfTheWindowSharesItsOwnWidth)
{
    // The table's caption row and the year's line count: the window's pages
    // hold rows 1 to 8, 9 to 18, and 19 to 27 with the sum.
    constexpr int PageRows = 10;
    PaintedTables tables = PaintedTables::fromHtml(salesRows(1, 27, true));
    const auto painted = paintedLayout(tables, font(), PageRows);
    ASSERT_TRUE(painted);
    const int table = widestTable(tables);
    const std::vector<double> first = painted->columnWidths(table, 0);
    EXPECT_EQ(first, richWidths(salesRows(1, 8, false), font()));
    EXPECT_EQ(painted->columnWidths(table, 1), richWidths(salesRows(9, 18, false), font()));
    EXPECT_EQ(painted->columnWidths(table, 2), richWidths(salesRows(19, 27, true), font()));
    EXPECT_LT(first[3], painted->columnWidths(table, 2)[3]) << "the price";
    EXPECT_LT(first[2], painted->columnWidths(table, 2)[2]) << "the day";
}

INSTANTIATE_TEST_SUITE_P(Fonts, PaintedSalesColumns, ::testing::Values(8, 9, 10, 12));

// A sheet's head shows its title large and the line under it in the body's
// size: the painted cell keeps both sizes, its rows as high as the rich-text
// layout makes them, and takes no more pages.
TEST(PaintedTablesTest, ATitleAndItsSubtitleKeepTheirOwnSizes)
{
    const QString head = "<tr><td><table width=100% bgcolor=#E2E2E2><tr><td align=\"center\"><font size=+2>Abgegebene "
                         "Jungtiere</font><br>- eine Übersicht -</td></tr></table></td></tr>";
    const PaintedTables tables = PaintedTables::fromHtml("<table width=100%>" + head + "</table>");
    ASSERT_EQ(tables.rows.size(), 1u);
    const PaintedTables::Cell &cell = tables.rows[0].cells.value(0);
    EXPECT_EQ(cell.text, QString::fromUtf8("Abgegebene Jungtiere\n- eine Übersicht -"));
    ASSERT_EQ(cell.runs.size(), 2);
    EXPECT_EQ(cell.runs[0].scale, 1.5);
    EXPECT_EQ(cell.text.mid(cell.runs[0].length), QString::fromUtf8("\n- eine Übersicht -"));
    EXPECT_EQ(cell.runs[1].scale, 1.0);

    // Many such heads, one under the other: as many pages both ways.
    QString heads;
    for (int i = 0; i < 150; ++i)
        heads += head;
    QFont font;
    font.setPointSize(10);
    const BothLayouts both = bothLayouts("<table width=100%>" + heads + "</table>", font);
    EXPECT_EQ(notPainted(both), QStringList());
    EXPECT_EQ(both.paintedPages, both.richPages);
}

// A title and small text on one line wrap where the rich-text layout wraps
// them, each part measured in its own size.
TEST(PaintedTablesTest, SizesMixedOnALineWrapAsInTheRichTextLayout)
{
    QString rows;
    for (int i = 0; i < 100; ++i)
        rows += "<tr><td><font size=+2>Dauermedikationen</font> ...für die Woche vom 01.07.2025 bis 07.07.2025</td>"
                "<td>Krümel vom Rosenhof und Keks vom Lindenweg</td><td>x</td></tr>";
    QFont font;
    font.setPointSize(12);
    const BothLayouts both = bothLayouts("<table width=100%><tr><td><table width=100% cellpadding=3 cellspacing=0>" + rows
                                             + "</table></td></tr></table>",
                                         font);
    EXPECT_EQ(notPainted(both), QStringList());
    EXPECT_LE(both.paintedPages, both.richPages);
}

} // namespace
