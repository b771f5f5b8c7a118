#include "PaintedListPages.h"
#include "PaintedTables.h"

#include "FileDialogs.h"
#include "LineBreaks.h"
#include "MessageBoxes.h"
#include "PagedText.h"
#include "PdfTools.h"
#include "StepProgress.h"
#include "TestEnvironment.h"
#include "TextPrinter.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

QFont paintedListFont()
{
    QFont font;
    font.setPixelSize(100);
    return font;
}

struct WrapCase
{
    const char *text;
    const char *room; // the width: this text's
    QStringList lines;
};

class PaintedListWrap : public ::testing::TestWithParam<WrapCase>
{
};

// Lines break where the rich-text layout breaks them, at spaces and after
// hyphens and slashes: a date or a word wider than the column stands whole on
// a line of its own.
TEST_P(PaintedListWrap, BreaksWhereTheRichTextLayoutMay)
{
    const QFontMetricsF metrics(paintedListFont());
    const WrapCase &wrap = GetParam();
    const double width = metrics.horizontalAdvance(QString::fromUtf8(wrap.room));
    EXPECT_EQ(LineBreaks::wrapped(QString::fromUtf8(wrap.text), width, metrics), wrap.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaintedListWrap,
    ::testing::Values(WrapCase{"Texel, silberagouti Tan", "Texel, silberagouti Tan", {"Texel, silberagouti Tan"}},
                      WrapCase{"Texel, silberagouti Tan", "Texel, silberagouti", {"Texel, silberagouti", "Tan"}},
                      WrapCase{"18.06.2016", "18.06", {"18.06.2016"}},
                      WrapCase{"Rex  Gold-Agouti-Schimmel weiß", "Rex Gold", {"Rex", "Gold-", "Agouti-", "Schimmel", "weiß"}},
                      WrapCase{"Herkunft/Züchter", "Herkunft/", {"Herkunft/", "Züchter"}},
                      WrapCase{"", "x", {""}}));

// The rich-text layout's lines of a text in a column of that width.
QStringList richTextLines(const QString &text, double width, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// A text fits its column when it is no wider, with nothing to spare: a
// fraction of a dot wider, it breaks, as the rich-text layout breaks it.
TEST(PaintedListWrapping, BreaksAFractionOfADotOverTheColumnAsTheRichTextLayoutDoes)
{
    const QFont font = paintedListFont();
    const QFontMetricsF metrics(font);
    const QString text = QStringLiteral("Texel, silberagouti Tan");
    const double width = metrics.horizontalAdvance(text);
    for (const double room : {width - 0.25, width, width + 0.25}) {
        SCOPED_TRACE(room - width);
        EXPECT_EQ(LineBreaks::wrapped(text, room, metrics), richTextLines(text, room, font));
    }
    EXPECT_EQ(LineBreaks::wrapped(text, width - 0.25, metrics).size(), 2);
}

PaintedList paintedListOf(int rows, const QString &colour)
{
    PaintedList list;
    list.title = "Bestandsliste";
    list.captions = {"Name", "geboren", "Farbschlag"};
    list.font = paintedListFont();
    list.font.setPointSize(9);
    for (int row = 1; row <= rows; ++row)
        list.rows.append({QStringLiteral("Tier %1").arg(row), "18.06.2016", colour});
    return list;
}

// A4 portrait less 15 mm margins, in layout units.
QSizeF paintedListPage()
{
    return QSizeF((210 - 30) / 25.4 * PaintedListPages::Dpi, (297 - 30) / 25.4 * PaintedListPages::Dpi);
}

// Each row on one page in order; a column too narrow for its texts is wrapped,
// never narrower than its longest word, and the rows it makes taller leave
// fewer on a page.
TEST(PaintedListPagesTest, ColumnsFitThePageAndEveryRowIsOnOnePageInOrder)
{
    const QString longColour = QStringLiteral("Glatthaar agouti gold Schimmel Dalmatiner Holländer Tan ").repeated(3);
    const PaintedList wide = paintedListOf(150, longColour);
    const std::unique_ptr<PaintedListPages> pages = PaintedListPages::layOut(wide, paintedListPage());
    ASSERT_NE(pages, nullptr);
    const QFontMetricsF metrics([&] {
        QFont font = wide.font;
        font.setPixelSize(qRound(9 * PaintedListPages::Dpi / 72));
        return font;
    }());
    const std::vector<double> &widths = pages->columnWidths();
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_GE(widths[1], metrics.horizontalAdvance("18.06.2016"));
    EXPECT_GE(widths[2], metrics.horizontalAdvance("Dalmatiner"));
    EXPECT_LT(widths[2], metrics.horizontalAdvance(longColour.trimmed())) << "the long colours are wrapped";
    EXPECT_LT(widths[0] + widths[1] + widths[2], paintedListPage().width());

    int next = 0;
    for (int page = 1; page <= pages->pageCount(); ++page) {
        EXPECT_EQ(pages->firstRow(page), next);
        EXPECT_GT(pages->rowsOn(page), 0);
        next += pages->rowsOn(page);
    }
    EXPECT_EQ(next, 150);
    const std::unique_ptr<PaintedListPages> narrow =
        PaintedListPages::layOut(paintedListOf(150, "weiß"), paintedListPage());
    EXPECT_GT(narrow->rowsOn(1), pages->rowsOn(1));
    EXPECT_LT(narrow->pageCount(), pages->pageCount());
}

// Painted on screen, the first page shows the grey title band, every page
// the tinted rows and their texts.
TEST(PaintedListPagesTest, EveryPageIsPaintedWithItsRowsTheFirstUnderTheHead)
{
    const PaintedList list = paintedListOf(120, "weiß");
    const std::unique_ptr<PaintedListPages> pages = PaintedListPages::layOut(list, paintedListPage());
    ASSERT_NE(pages, nullptr);
    ASSERT_GE(pages->pageCount(), 2);
    for (int page = 1; page <= pages->pageCount(); ++page) {
        SCOPED_TRACE(page);
        QImage image(680, 1009, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        pages->paintPage(painter, QRectF(0, 0, 680, 1009), page);
        painter.end();
        EXPECT_EQ(image.pixelColor(340, 3) == QColor(0xe2, 0xe2, 0xe2), page == 1) << "the title band";
        int tinted = 0;
        int dark = 0;
        for (int y = 60; y < 200; ++y) {
            for (int x = 0; x < 680; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                tinted += pixel == list.firstRowColour;
                dark += pixel.lightness() < 100;
            }
        }
        EXPECT_GT(tinted, 5000);
        EXPECT_GT(dark, 500);
    }
}

class PaintedListPdf : public ::testing::Test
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

    static QString path(const QString &name) { return testenv::home() + QLatin1Char('/') + name; }

    TextPrinter m_printer;
    QStringList m_warnings;
};

// The title and the captions stand once, over the first page's rows, as the
// rich-text layout prints them; every page carries the footer; each row is
// printed once, its date whole.
TEST_F(PaintedListPdf, TheHeadStandsOnceAndEveryRowIsPrintedOnce)
{
    const PaintedList list = paintedListOf(120, "Satin, gold Tan");
    const QString pdf = path("Liste.pdf");
    ASSERT_TRUE(m_printer.writePdf(PrintText(list), pdf));
    const QString text = pdftools::layoutText(pdf);
    const QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 3);
    EXPECT_EQ(pdftools::pageCount(pdf), int(sheets.size()));
    EXPECT_TRUE(sheets.first().contains("Bestandsliste") && sheets.first().contains("Name")
                && sheets.first().contains("geboren") && sheets.first().contains("Farbschlag"));
    for (const QString &caption : QStringList{"Bestandsliste", "geboren", "Farbschlag"})
        EXPECT_EQ(text.count(caption), 1) << caption.toStdString();
    for (const QString &sheet : sheets)
        EXPECT_TRUE(sheet.contains("Fusszeile")) << sheet.toStdString();
    for (int row = 1; row <= 120; ++row)
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("Tier %1\\b").arg(row))), 1) << row;
    EXPECT_EQ(text.count("18.06.2016"), 120);
    EXPECT_EQ(text.count("Satin, gold Tan"), 120);
    EXPECT_TRUE(m_warnings.isEmpty());
}

// Cancelled while the rows are measured or the pages written, nothing is
// written: a file of that name stays as it was and nothing is left beside it.
TEST_F(PaintedListPdf, ACancelledListWritesNothing)
{
    const PaintedList list = paintedListOf(PaintedListPages::RowsPerStep + 500, "weiß");
    const QString pdf = path("Abbruch.pdf");
    // One look while the rows are measured, one while they are put on pages, then one a page.
    for (const int cancelAt : {1, 2, 4}) {
        SCOPED_TRACE(cancelAt);
        QFile before(pdf);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("vorher");
        before.close();
        int steps = 0;
        StepProgress::setHook([&](int) { return ++steps == cancelAt; });
        EXPECT_FALSE(m_printer.writePdf(PrintText(list), pdf));
        EXPECT_EQ(steps, cancelAt) << "no step after the cancel";
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        EXPECT_EQ(before.readAll(), "vorher");
        before.close();
        EXPECT_EQ(QDir(testenv::home()).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden), QStringList{"Abbruch.pdf"});
    }
    StepProgress::setHook({});
    EXPECT_TRUE(m_warnings.isEmpty());
}

QString tableSheet(int rows, const QString &colour)
{
    QString html = "<html><body><table width=100%><tr><td><font size=+2>Verkäufe</td></tr><tr><td>"
                   "<table><tr><td><b>Name</b></td><td><b>geboren</b></td><td><b>Farbschlag</b></td></tr>";
    for (int row = 1; row <= rows; ++row)
        html += QStringLiteral("<tr><td>Tier %1</td><td>18.06.2016</td><td>%2</td></tr>").arg(row).arg(colour);
    return html + "</table></td></tr></table></body></html>";
}

// Each row is printed once and in order, whole on its page; the list's head
// stands once, as in the rich-text layout; every page has the footer.
TEST_F(PaintedListPdf, PaintedTablesPrintEveryRowOnceInOrderUnderTheListsHead)
{
    const PaintedTables tables = PaintedTables::fromHtml(tableSheet(150, "Satin, gold Tan"));
    const QString pdf = testenv::home() + "/Tabellen.pdf";
    ASSERT_TRUE(m_printer.writePdf(PrintText(tables, QFont()), pdf));
    const QString text = pdftools::layoutText(pdf);
    const QStringList sheets = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 3);
    EXPECT_EQ(sheets.first().count("Verkäufe"), 1);
    EXPECT_EQ(text.count("Verkäufe"), 1) << "the sheet's title is not a list's head";
    EXPECT_EQ(text.count("Farbschlag"), 1) << "the head is not repeated";
    for (const QString &sheet : sheets)
        EXPECT_TRUE(sheet.contains("Fusszeile")) << sheet.toStdString();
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

// Long texts wrapped between words, the same text in many rows and a cell of
// two lines: every row shows each of its cells' words once, in the row's order.
TEST_F(PaintedListPdf, WrappedCellsShowEveryWordOfTheirRow)
{
    const QString remark = "frisst gern Löwenzahn und Gurke, mag Heu und Petersilie, schläft im Häuschen am Fenster";
    QString html = "<table><tr><td><b>Name</b></td><td><b>Bemerkung</b></td><td><b>Herkunft</b></td></tr>";
    for (int row = 1; row <= 120; ++row) {
        const QString origin = row % 3 ? QStringLiteral("Züchter aus dem Mühlental in der Heide Nummer-%1").arg(row)
                                       : QStringLiteral("gekauft<br>Markt-%1").arg(row);
        html += QStringLiteral("<tr><td>Tier-%1</td><td>%2</td><td align=right>%3</td></tr>").arg(row).arg(remark, origin);
    }
    const PaintedTables tables = PaintedTables::fromHtml(html + "</table>");
    const QString pdf = testenv::home() + "/Umbruch.pdf";
    ASSERT_TRUE(m_printer.writePdf(PrintText(tables, QFont()), pdf));
    const QString text = pdftools::layoutText(pdf);
    EXPECT_EQ(text.count("Löwenzahn"), 120);
    EXPECT_EQ(text.count("Fenster"), 120);
    EXPECT_EQ(text.count("Mühlental"), 80);
    EXPECT_EQ(text.count("Markt-"), 40);
    qsizetype at = -1;
    for (int row = 1; row <= 120; ++row) {
        const QString own = row % 3 ? QStringLiteral("Nummer-%1").arg(row) : QStringLiteral("Markt-%1").arg(row);
        const QRegularExpression name(QStringLiteral("Tier-%1\\b").arg(row));
        const QRegularExpression origin(QStringLiteral("%1\\b").arg(own));
        EXPECT_EQ(text.count(name), 1) << row;
        EXPECT_EQ(text.count(origin), 1) << row;
        const qsizetype found = text.indexOf(name);
        EXPECT_GT(found, at) << row;
        EXPECT_GT(text.indexOf(origin), found) << row;
        at = found;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.contains(remark); }))
        << "the remark is wrapped";
    EXPECT_TRUE(m_warnings.isEmpty());
}

} // namespace
