/*
 * Tests PageCuts, which splits a laid-out QTextDocument into consecutive page slices of a given
 * size and reports a scale below 1 when the content must shrink to fit the width. The helpers
 * inspect the document's own layout after PageCuts is built. wordsBroken lists lines that end
 * inside a word, linesOf gathers line rectangles in document coordinates, and pageOf finds the
 * slice that wholly contains one. Cases cover words kept whole, table rows kept on one page unless
 * taller than a page, nested tables cut unless marked, and paragraph page breaks.
 */
#include "PageCuts.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// About A4 between the margins at 96 dpi.
const QSizeF Page(680, 900);

// The places where a line ends inside a word, shown as "Zimmerma|nn".
QStringList wordsBroken(const QTextDocument &document)
{
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            const QChar before = text.at(at - 1);
            // A break is inside a word when neither side is a blank and the character before is no
            // hyphen; Zimmermann broken after 8 characters shows as Zimmerma|nn.
            if (!before.isSpace() && before != QLatin1Char('-') && !text.at(at).isSpace())
                broken.append(text.left(at) + QLatin1Char('|') + text.mid(at));
        }
    }
    return broken;
}

QString row(const QStringList &cells)
{
    return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) + QStringLiteral("</td></tr>");
}

// A table of columns, each row the same cells.
QString table(const QStringList &cells, int rows = 3)
{
    QString html = QStringLiteral("<table width=100% cellpadding=2 cellspacing=2>");
    for (int i = 0; i < rows; ++i)
        html += row(cells);
    return html + QStringLiteral("</table>");
}

struct WordCase
{
    const char *name;
    QString html;
    bool shrinks;
};

class PageCutsWords : public ::testing::TestWithParam<WordCase>
{
};

} // namespace

// A column too narrow for its longest word widens; when the page is too
// narrow for all columns, the text shrinks instead.
TEST_P(PageCutsWords, NoWordBreaksInside)
{
    QTextDocument document;
    document.setHtml(GetParam().html);
    const PageCuts pages(document, Page);

    EXPECT_EQ(wordsBroken(document), QStringList());
    EXPECT_EQ(pages.scale() < 1, GetParam().shrinks) << pages.scale();
    // The layout's width times the scale may exceed the page width by at most one unit.
    EXPECT_LE(document.documentLayout()->documentSize().width() * pages.scale(), Page.width() + 1);
}

// SoldAnimals is expected to fit at full size, while eight 32-letter words per row, or two lines
// of 60 underscores, are expected to shrink to fit the 680-unit width.
INSTANTIATE_TEST_SUITE_P(
    Sheets, PageCutsWords,
    ::testing::Values(
        WordCase{"SoldAnimals",
                 table({"12", "Familie Zimmermann", "12.03.2024", "150.00", QStringLiteral("Gänseblümchen"), "weiblich",
                        "01.01.2024", QStringLiteral("Coronet, Schwarz-Weiß Schecke")}),
                 false},
        WordCase{"LongNamesInEveryColumn",
                 table(QStringList(8, QStringLiteral("Glatthaarrosettenmeerschweinchen"))), true},
        WordCase{"SignatureLines",
                 QStringLiteral("<table width=100% cellpadding=8 cellspacing=3><tr><td width=40%>") +
                     QString(60, QLatin1Char('_')) + QStringLiteral("</td><td width=20%></td><td width=40%>") +
                     QString(60, QLatin1Char('_')) + QStringLiteral("</td></tr></table>"),
                 true}),
    [](const auto &info) { return std::string(info.param.name); });

namespace {

// The lines of the blocks whose text starts with the given text.
QList<QRectF> linesOf(const QTextDocument &document, const QString &start)
{
    QList<QRectF> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.text().startsWith(start))
            continue;
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        // Line rectangles are relative to their block, so each is moved by the block's top-left
        // corner.
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            lines.append(block.layout()->lineAt(i).rect().translated(rect.topLeft()));
    }
    return lines;
}

int pageOf(const PageCuts &pages, const QRectF &line)
{
    // Pages count from 1; a result of 0 means no slice holds the whole rectangle, so the line was
    // cut.
    for (int page = 1; page <= pages.pageCount(); ++page)
        if (pages.slice(page).contains(line))
            return page;
    return 0;
}

} // namespace

TEST(PageCuts, ARowMovesWholeAndARowHigherThanAPageIsCutBetweenItsLines)
{
    QString html = QStringLiteral("<table width=100%>");
    for (int i = 1; i <= 80; ++i) {
        QStringList lines;
        // Row i gets (i*7)%4+1 lines, e.g. 4 for row 1 and 3 for row 2, so row heights vary.
        for (int line = 0; line <= (i * 7) % 4; ++line)
            lines.append(QStringLiteral("Reihe %1.").arg(i));
        html += row({QStringLiteral("Nummer %1.").arg(i), lines.join(QStringLiteral("<br>"))});
    }
    // A row of 120 lines is taller than a page and must be cut, but only between its lines.
    html += row({QStringLiteral("Lang."), QStringList(120, QStringLiteral("Lang.")).join(QStringLiteral("<br>"))});
    QTextDocument document;
    document.setHtml(html + QStringLiteral("</table>"));
    const PageCuts pages(document, Page);

    ASSERT_GE(pages.pageCount(), 4);
    for (int i = 1; i <= 80; ++i) {
        const QList<QRectF> lines = linesOf(document, QStringLiteral("Nummer %1.").arg(i)) +
                                    linesOf(document, QStringLiteral("Reihe %1.").arg(i));
        // Every line of a row's two cells must lie on the page of its first line.
        const int page = pageOf(pages, lines.first());
        for (const QRectF &line : lines)
            EXPECT_EQ(pageOf(pages, line), page) << i;
    }
    const QList<QRectF> tall = linesOf(document, QStringLiteral("Lang."));
    for (const QRectF &line : tall)
        EXPECT_GT(pageOf(pages, line), 0) << "a line parted at " << line.top();
}

// A row holding a table is cut between that table's rows, unless its first cell
// begins with the kept-whole mark: then it moves whole to the next page.
TEST(PageCuts, ARowHoldingATableMovesWholeOnlyWhenMarked)
{
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        // Sixty lines placed before the inner table push it down over the foot of page 1.
        QString html = QStringLiteral("<table width=100%>") + row({QStringList(60, QStringLiteral("Vorher.")).join("<br>")});
        // The mark, when used, opens the outer cell ahead of the inner ten-row table.
        html += QStringLiteral("<tr><td>") + (marked ? PageCuts::keptWholeMark() : QString()) + table({"Karte."}, 10) +
                QStringLiteral("</td></tr></table>");
        QTextDocument document;
        document.setHtml(html);
        const PageCuts pages(document, Page);

        const QList<QRectF> card = linesOf(document, QStringLiteral("Karte."));
        ASSERT_EQ(card.size(), 10);
        ASSERT_GE(pages.pageCount(), 2);
        ASSERT_LT(pages.slice(1).bottom(), card.last().bottom()) << "the card does not reach over the first page's foot";
        QList<int> onPages;
        for (const QRectF &line : card)
            onPages.append(pageOf(pages, line));
        // All ten lines on one page is expected only in the marked case.
        EXPECT_EQ(onPages.count(onPages.first()) == onPages.size(), marked) << onPages.first() << " to " << onPages.last();
    }
}

TEST(PageCuts, AParagraphsPageBreakStartsAPageAndTheSlicesFollowEachOther)
{
    QTextDocument document;
    // Zwei starts page 2 by its break-before, Drei stays on page 2, and Vier goes to page 3 by
    // Drei's break-after.
    document.setHtml(QStringLiteral("<p>Eins</p><p style=\"page-break-before: always\">Zwei</p>"
                                    "<p style=\"page-break-after: always\">Drei</p><p>Vier</p>"));
    const PageCuts pages(document, Page);

    ASSERT_EQ(pages.pageCount(), 3);
    EXPECT_EQ(pages.slice(1).top(), 0);
    // Each slice begins where the one before ends, leaving no gap or overlap.
    for (int page = 2; page <= 3; ++page)
        EXPECT_EQ(pages.slice(page).top(), pages.slice(page - 1).bottom());
    EXPECT_EQ(pageOf(pages, linesOf(document, QStringLiteral("Zwei")).first()), 2);
    EXPECT_EQ(pageOf(pages, linesOf(document, QStringLiteral("Drei")).first()), 2);
    EXPECT_EQ(pageOf(pages, linesOf(document, QStringLiteral("Vier")).first()), 3);
}
