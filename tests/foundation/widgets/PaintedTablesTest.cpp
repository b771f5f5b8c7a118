#include "GlyphBatch.h"
#include "PaintedListPages.h"
#include "PaintedTablePages.h"
#include "PaintedTables.h"

#include <QFontMetricsF>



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

} // namespace
