/*
 * Tests for EBaumWidget, the chart of a test mating between a dam and a sire, and for
 * ExpBaumWidget, the preview dialog that holds one. Pedigrees are stored in a DataFolderBuilder
 * and the pair is given with setPair. render paints the chart into an image, and the tests then
 * check the pixels, drawnBoxes and the marks of ancestors that stand on both sides. Zoom lives in
 * static state shared by every chart (EBaumWidget::zoomMatrix), so TearDown resets it after each
 * test. Printing goes to PDF files under the test home, read back with pdftools, and a hook
 * records the titles of message boxes.
 */
#include "DataFolderBuilder.h"
#include "EBaumWidget.h"
#include "ExpBaumWidget.h"
#include "MessageBoxes.h"
#include "StoredParents.h"
#include "PdfTools.h"
#include "TestEnvironment.h"

#include <QImage>
#include <QSet>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class EBaumWidgetTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The zoom is static and outlives each chart, so without this reset a zoom from one test
        // would carry into the next.
        EBaumWidget::resetZoom();
        m_folder.close();
    }

    // A line of fathers above the key, generations deep; the keys from the key upwards.
    QStringList fatherLine(const QString &name, int generations)
    {
        // keys[0] is the base animal. Each later key is stored as the father of the key before it,
        // so generations 5 gives six keys, with keys[g] as the father g generations up.
        QStringList keys{m_folder.addStammtier(name, "männlich")};
        for (int g = 1; g <= generations; ++g) {
            keys.append(m_folder.addStammtier(name + QString::number(g), "männlich"));
            storeParents("", keys.last(), keys.at(g - 1));
        }
        return keys;
    }

    void complete(const QString &key, const QString &name, int generations)
    {
        m_folder.addAncestors(key, name, generations);
    }

    // The gray fill marks pixels the chart leaves unpainted. The image has the widget's size, page
    // plus share-table margin.
    static QImage render(EBaumWidget &chart)
    {
        QImage image(chart.size(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        chart.drawChart(painter);
        return image;
    }

    // Lines of other marked animals may cross a stripe: most of it keeps its colour.
    static bool stripeOf(const QImage &image, const QRect &rect, const QColor &colour)
    {
        // Samples three columns, left+1 to left+3, and 23 rows, top+2 to top+24: 69 pixels in all.
        // The stripe counts as that colour when at least 35 of them match.
        int same = 0, all = 0;
        for (int x = rect.left() + 1; x <= rect.left() + 3; ++x)
            for (int y = rect.top() + 2; y <= rect.top() + 24; ++y, ++all)
                same += QColor(image.pixel(x, y)) == colour;
        return same * 2 > all;
    }

    // Returns an empty QRect when the key was not drawn, which makes comparisons against a real
    // rect fail.
    static QRect boxOf(const EBaumWidget &chart, const QString &id)
    {
        for (const auto &[key, rect] : chart.drawnBoxes())
            if (key == id)
                return rect;
        return {};
    }

    DataFolderBuilder m_folder;
};

// Checks the fixed layout: the test-mating box at x 40, then the sire and four fathers above it.
// Each box is 170 × 27, centred on its anchor (top = anchor − 13). The dam is mirrored below the
// middle, and the fifth father of the line is left out.
TEST_F(EBaumWidgetTest, chartGeometryFollowsTheLayout)
{
    const QStringList sire = fatherLine("Sire", 5);
    const QString dam = m_folder.addStammtier("Dam", "weiblich");
    EBaumWidget chart;
    // The size is the page plus 250 pixels to its right, where the share table is drawn.
    ASSERT_GE(chart.pageHeight(), 800);
    EXPECT_EQ(chart.size(), QSize(chart.pageWidth() + 250, chart.pageHeight()));
    chart.setPair(dam, sire.first());
    const QImage image = render(chart);
    const int middle = chart.pageHeight() / 2;

    // The test-mating box, then the sire above and his line, then the dam.
    const auto &drawn = chart.drawnBoxes();
    // fatherLine(…, 5) gives six keys. The chart draws the test box, the sire and his first four
    // fathers, and the dam: 7 boxes.
    ASSERT_EQ(drawn.size(), 7) << "the fifth father is beyond the chart";
    EXPECT_EQ(drawn.at(0).second, QRect(40, middle - 13, 170, 27));
    EXPECT_EQ(drawn.at(1).first, sire.at(0));
    EXPECT_EQ(drawn.last().first, dam);
    struct Expected { int generation; QPoint anchor; };
    const Expected boxes[] = {
        {1, {49, middle - 263}}, {2, {138, middle - 391}}, {3, {227, middle - 457}}, {4, {406, middle - 487}},
    };
    for (const Expected &e : boxes) {
        SCOPED_TRACE(e.generation);
        EXPECT_EQ(boxOf(chart, sire.at(e.generation - 1)), QRect(e.anchor.x(), e.anchor.y() - 13, 170, 27));
    }
    const QRect fifth = boxOf(chart, sire.at(4));
    EXPECT_EQ(fifth.top(), middle - 514) << "the chart reaches 514 pixels above the middle";
    EXPECT_EQ(fifth.left(), 580);
    // The fifth box's right edge is left + width − 1 = 580 + 170 − 1 = 749.
    EXPECT_EQ(fifth.right(), 749) << "the chart spans x = 40 to 749";
    EXPECT_EQ(boxOf(chart, dam), QRect(49, middle + 263 - 13, 170, 27));

    // The fork: an arm from the test box's top edge up to the sire, and down to the dam.
    EXPECT_EQ(QColor(image.pixel(44, middle - 100)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(44, middle + 100)), QColor(Qt::black));
    // Box colours by sex.
    EXPECT_EQ(QColor(image.pixel(boxOf(chart, dam).left() + 3, boxOf(chart, dam).bottom() - 2)), QColor(252, 226, 231));
    EXPECT_EQ(QColor(image.pixel(49 + 3, middle - 263 + 11)), QColor(216, 241, 250));
}

// A missing dam draws no box and no arm below the test box. The sire's side is still drawn.
TEST_F(EBaumWidgetTest, unknownParentsEndTheirBranch)
{
    const QString sire = m_folder.addStammtier("Sire", "männlich");
    const QString dam = m_folder.addStammtier("Dam", "weiblich");
    EBaumWidget chart;
    chart.setPair(dam, sire);
    render(chart);
    // Neither animal has parents, so only the test box, the sire and the dam are drawn.
    EXPECT_EQ(chart.drawnBoxes().size(), 3) << "the test box, one above, one below";

    chart.setPair("", sire);
    const QImage image = render(chart);
    ASSERT_EQ(chart.drawnBoxes().size(), 2);
    const int middle = chart.pageHeight() / 2;
    // White, not the gray fill, because the chart paints its own background there.
    EXPECT_EQ(QColor(image.pixel(44, middle + 100)), QColor(Qt::white)) << "no arm down to an unknown dam";
    EXPECT_EQ(QColor(image.pixel(44, middle - 100)), QColor(Qt::black));
}

// With both inbreeding markings, every ancestor that stands on both sides keeps the colour of its
// position in marks().ids() in every box it has. The graphic and the coloured form give the same
// list of colours.
TEST_F(EBaumWidgetTest, ancestorsOnBothSidesKeepOneColourInBothMarkings)
{
    // Sire and dam are full siblings with three complete generations above
    // their parents: 30 ancestors stand on both sides, more than the 20 colours.
    const QString sire = m_folder.addStammtier("Sire", "männlich");
    const QString dam = m_folder.addStammtier("Dam", "weiblich");
    const QString mother = m_folder.addStammtier("Mutter", "weiblich");
    const QString father = m_folder.addStammtier("Vater", "männlich");
    storeParents(mother, father, sire);
    storeParents(mother, father, dam);
    // Each of Mutter and Vater gets three complete generations: 2 + 4 + 8 = 14 ancestors each.
    // With the two of them that makes the 30 shared ancestors.
    complete(mother, "M", 3);
    complete(father, "V", 3);

    EBaumWidget chart;
    chart.setPair(dam, sire);
    QList<QColor> graphic;
    for (const bool coloured : {false, true}) {
        SCOPED_TRACE(coloured ? "coloured" : "graphic");
        // Exactly one of the two forms is active in each pass.
        chart.setGrafikInzucht(!coloured);
        chart.setFarbInzucht(coloured);
        const QImage image = render(chart);
        const QStringList &ids = chart.marks().ids();
        ASSERT_EQ(ids.size(), 32) << "sire, dam and 30 ancestors";
        EXPECT_EQ(ids.first(), sire) << "the sire is drawn first";
        QList<QColor> seen;
        for (int position = 0; position < ids.size(); ++position) {
            const QList<QRect> rects = chart.marks().rectsOf(ids.at(position));
            // Sire and dam each appear once, so only the 30 ancestors with two or more rects are
            // checked.
            if (rects.size() < 2)
                continue;
            const QColor expected = EBaumWidget::inzuchtColor(position);
            for (const QRect &rect : rects)
                EXPECT_TRUE(stripeOf(image, rect, expected)) << position;
            seen.append(expected);
        }
        EXPECT_EQ(seen.size(), 30);
        if (!coloured) {
            graphic = seen;
        } else {
            EXPECT_EQ(seen, graphic) << "switching the form keeps the colours";
        }
    }
    // The colours repeat in a cycle of 20: 20 maps to 0, and 61 (61 mod 20 = 1) maps to 1.
    EXPECT_EQ(EBaumWidget::inzuchtColor(20), EBaumWidget::inzuchtColor(0));
    EXPECT_EQ(EBaumWidget::inzuchtColor(61), EBaumWidget::inzuchtColor(1));
    EXPECT_EQ(EBaumWidget::inzuchtColor(2), QColor(255, 0, 0));

    // Without a marking the boxes take their sex colours again.
    chart.setFarbInzucht(false);
    const QImage plain = render(chart);
    const QRect sireBox = boxOf(chart, sire);
    EXPECT_EQ(QColor(plain.pixel(sireBox.left() + 3, sireBox.top() + 20)), QColor(216, 241, 250));
}

// ids() lists keys once, in first-added order. rectsOf moves the first rect with the smallest x to
// the front and keeps the rest in insertion order. For "a" the inserts run 300, 100 (y 50), 500,
// 100 (y 90). Only the first 100 moves ahead, and the second stays last.
TEST_F(EBaumWidgetTest, rectsOfPutsTheLeftmostFirst)
{
    InzuchtMarks marks;
    marks.add("a", QRect(300, 0, 10, 10));
    marks.add("b", QRect(0, 0, 10, 10));
    marks.add("a", QRect(100, 50, 10, 10));
    marks.add("a", QRect(500, 9, 10, 10));
    marks.add("a", QRect(100, 90, 10, 10));
    EXPECT_EQ(marks.ids(), QStringList({"a", "b"}));
    EXPECT_EQ(marks.rectsOf("a"), QList<QRect>({QRect(100, 50, 10, 10), QRect(300, 0, 10, 10), QRect(500, 9, 10, 10),
                                                QRect(100, 90, 10, 10)}));
    EXPECT_EQ(marks.allRects().size(), 5);
    EXPECT_TRUE(marks.rectsOf("c").isEmpty());
}

// Blood shares are computed only when setBlutanteil(true) is called. Sire and dam count 50 each,
// Opa 25 + 25 = 50 as grandparent on both sides, and Oma and Andere 25 each. The table lists these
// five in descending share order.
TEST_F(EBaumWidgetTest, shareTableIsSortedDescendingWithTheParentsAtFifty)
{
    const QString sire = m_folder.addStammtier("Sire", "männlich");
    const QString dam = m_folder.addStammtier("Dam", "weiblich");
    const QString oma = m_folder.addStammtier("Oma", "weiblich");
    const QString opa = m_folder.addStammtier("Opa", "männlich");
    const QString other = m_folder.addStammtier("Andere", "weiblich");
    storeParents(oma, opa, sire);
    storeParents(other, opa, dam); // Opa on both sides
    EBaumWidget chart;
    chart.setPair(dam, sire);
    EXPECT_FALSE(chart.sharesComputed());
    chart.setBlutanteil(true);
    const QStringList table = chart.shareTable();
    ASSERT_EQ(table.size(), 5);
    EXPECT_EQ(chart.shareOf(sire), "50");
    EXPECT_EQ(chart.shareOf(dam), "50");
    EXPECT_EQ(chart.shareOf(opa), "50");
    EXPECT_EQ(chart.shareOf(oma), "25");
    for (qsizetype i = 1; i < table.size(); ++i)
        EXPECT_GE(chart.shareOf(table.at(i - 1)).toInt(), chart.shareOf(table.at(i)).toInt()) << i;
    // The three animals at 50 may come in any order among themselves, so only the set of the first
    // three is compared.
    EXPECT_EQ(QSet<QString>(table.begin(), table.begin() + 3), QSet<QString>({sire, dam, opa}));

    // The table lies right of the page.
    const QImage image = render(chart);
    // Five rows: the top one is the fifth in ascending order, an even position.
    EXPECT_EQ(QColor(image.pixel(chart.pageWidth() + 196, 22)), QColor(255, 255, 198));
    // Rows are 22 pixels apart, and neighbouring rows take different fills.
    EXPECT_EQ(QColor(image.pixel(chart.pageWidth() + 196, 22 + 22)), QColor(217, 230, 221));

    // With an empty pair, computing gives an empty table.
    chart.setPair("", "");
    chart.setBlutanteil(true);
    EXPECT_TRUE(chart.shareTable().isEmpty()) << "no share without a pair";
}

// Prints a sire with a dam that has a known mother into a PDF at screen resolution. The result
// must be one A4 page with the three names and the chart's TESTVERPAARUNG heading.
TEST_F(EBaumWidgetTest, pdfIsA4AndHoldsTheNames)
{
    const QString sire = m_folder.addStammtier("Bruno", "männlich");
    const QString dam = m_folder.addStammtier("Bella", "weiblich");
    const QString oma = m_folder.addStammtier("Omama", "weiblich");
    storeParents(oma, "", dam);
    EBaumWidget chart;
    chart.setPair(dam, sire);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = testenv::home() + "/paar.pdf";
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(chart.printTo(printer));
    EXPECT_EQ(pdftools::pageSizeName(pdf), "A4");
    EXPECT_EQ(pdftools::pageCount(pdf), 1);
    const QString text = pdftools::pageText(pdf, 1);
    for (const char *name : {"Bruno", "Bella", "Omama", "TESTVERPAARUNG"})
        EXPECT_TRUE(text.contains(name)) << name;
}

// Each failed print, to a file in a missing directory or to a printer name that does not exist,
// returns false and shows exactly one message titled "Fehler".
TEST_F(EBaumWidgetTest, printFailuresSayFehlerAndReturnFalse)
{
    const QString sire = m_folder.addStammtier("Bruno", "männlich");
    EBaumWidget chart;
    chart.setPair("", sire);
    QStringList titles;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        titles.append(request.title);
        return 0;
    });
    QPrinter toFile(QPrinter::ScreenResolution);
    toFile.setOutputFormat(QPrinter::PdfFormat);
    toFile.setOutputFileName(testenv::home() + "/fehlt/gibt/es/nicht/paar.pdf");
    EXPECT_FALSE(chart.printTo(toFile));
    EXPECT_EQ(titles, QStringList({"Fehler"}));

    QPrinter noPrinter(QPrinter::ScreenResolution);
    noPrinter.setPrinterName("kein-drucker-da");
    EXPECT_FALSE(chart.printTo(noPrinter));
    EXPECT_EQ(titles, QStringList({"Fehler", "Fehler"}));
}

TEST_F(EBaumWidgetTest, zoomCarriesOverToTheNextPreview)
{
    const QString sire = m_folder.addStammtier("Bruno", "männlich");
    EBaumWidget::resetZoom();
    {
        ExpBaumWidget first(nullptr, "", sire);
        first.zoomInButton()->click();
        first.zoomInButton()->click();
    }
    ExpBaumWidget second(nullptr, "", sire);
    EXPECT_NEAR(EBaumWidget::zoomMatrix().m11(), 1.21, 1e-9);
    EXPECT_NEAR(EBaumWidget::zoomMatrix().m22(), 1.21, 1e-9);
    // Zoom changes the painted scale but not the widget's size.
    EXPECT_EQ(second.chart()->size(), QSize(second.chart()->pageWidth() + 250, second.chart()->pageHeight()))
        << "the widget keeps its size";
    second.zoomOutButton()->click();
    EXPECT_NEAR(EBaumWidget::zoomMatrix().m11(), 1.089, 1e-9);
}

// The graphic and coloured buttons work like an exclusive pair that can both be off: pressing one
// turns the other off, and pressing the checked one again turns it off. The blood button only
// toggles showing the shares. Once computed, they stay computed.
TEST_F(EBaumWidgetTest, previewKeepsOneMarkingAtATime)
{
    const QString sire = m_folder.addStammtier("Bruno", "männlich");
    ExpBaumWidget preview(nullptr, "", sire);
    EXPECT_EQ(preview.windowTitle(), "Druckvorschau Stammbaum");
    EXPECT_EQ(preview.size(), QSize(900, 700));
    EBaumWidget *chart = preview.chart();
    preview.graphicButton()->click();
    EXPECT_TRUE(chart->graphicLinks());
    preview.colouredButton()->click();
    EXPECT_TRUE(chart->colouredLinks());
    EXPECT_FALSE(chart->graphicLinks());
    EXPECT_FALSE(preview.graphicButton()->isChecked());
    preview.graphicButton()->click();
    EXPECT_TRUE(chart->graphicLinks());
    EXPECT_FALSE(chart->colouredLinks());
    EXPECT_FALSE(preview.colouredButton()->isChecked());
    preview.graphicButton()->click();
    EXPECT_FALSE(chart->graphicLinks());

    preview.bloodButton()->click();
    EXPECT_TRUE(chart->sharesShown());
    EXPECT_TRUE(chart->sharesComputed());
    preview.bloodButton()->click();
    EXPECT_FALSE(chart->sharesShown());
    EXPECT_TRUE(chart->sharesComputed()) << "kept for showing again";

    // Shown first, so the close button closes a visible dialog and its result can be read.
    preview.show();
    preview.closeButton()->click();
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}

} // namespace
