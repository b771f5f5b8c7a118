/*
 * Exercises TextPrinter end to end: page geometry in millimetres on printers and images, the
 * header and footer bands, PDF export, printing through a PDF printer, the preview dialog and
 * cancelling through the step progress. The fixture starts each test on A4 portrait with a
 * three-page document. It installs hooks on MessageBoxes and FileDialogs that record every request
 * instead of showing a window, and it answers the file dialog with a fixed path. Written PDFs are
 * read back with the pdftools helpers to check page counts, sizes and each page's text. Tests that
 * show modal dialogs schedule a zero timer that acts inside the dialog's event loop.
 */
#include "AppPaths.h"
#include "FileDialogs.h"
#include "GermanLocale.h"
#include "MessageBoxes.h"
#include "PreviewDialog.h"
#include "PrintedReport.h"
#include "StepProgress.h"
#include "TextPrinter.h"
#include "TestEnvironment.h"
#include "WhenShown.h"

#include "PdfTools.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
// The export test looks for its plain words, without the markup, on every page of the PDF.
const QString Footer = QStringLiteral("<i>Fusszeile der Liste</i>");

QString threePageHtml()
{
    // Each later paragraph forces a page break before it, so the document has exactly three pages,
    // and each names its number, which the order tests look for.
    return QStringLiteral("<p>Seite Eins</p>"
                          "<p style=\"page-break-before: always\">Seite Zwei</p>"
                          "<p style=\"page-break-before: always\">Seite Drei</p>");
}

// Millimetres in the printer's device units, by the exact inch.
double units(const QPrinter *printer, double millimetres)
{
    // One inch is 25.4 mm; for example 180 mm at 1200 dpi is 180 / 25.4 x 1200 = 8503.9 units.
    return millimetres / 25.4 * printer->resolution();
}

// Qt keeps paper sizes in whole points (A4 is 595 x 842 pt), so the paper is up to
// half a point off its millimetre size.
double tolerance(const QPrinter *printer)
{
    return 0.5 / 72 * printer->resolution();
}

// What pdfinfo reports for A4 may differ by the same half point.
constexpr double PointTolerance = 0.5;

class TextPrinterTest : public ::testing::Test
{
protected:
    // Every test starts from A4 portrait, which the band and geometry expectations below assume.
    // The message box hook answers 0 and records the request, so a warning lands in m_warnings
    // instead of blocking the test.
    void SetUp() override
    {
        m_printer.setPageSize(QPageSize::A4);
        m_printer.setOrientation(QPageLayout::Portrait);
        m_document.setHtml(threePageHtml());
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_warnings.append(request);
            return 0;
        });
    }

    // Files go into the test environment's home folder, which some tests also list to see that
    // nothing else was written there.
    QString path(const QString &name) const { return testenv::home() + QLatin1Char('/') + name; }

    // Every later file dialog is recorded and answered with the given path; an empty answer is
    // what a cancelled dialog returns.
    void answerFileDialog(const QString &answer)
    {
        FileDialogs::setHook([this, answer](const FileRequest &request) {
            m_fileRequests.append(request);
            return answer;
        });
    }

    TextPrinter m_printer;
    QTextDocument m_document;
    QList<MessageRequest> m_warnings;
    QList<FileRequest> m_fileRequests;
};
} // namespace

TEST_F(TextPrinterTest, A4PortraitBodyWithTenMillimetreBandsIs180By237)
{
    m_printer.setHeaderSize(10);
    m_printer.setFooterSize(10);
    const QPrinter *printer = m_printer.printer();

    // Body: 210 - 2 x 15 = 180 mm wide, and 297 - 2 x 15 margins - 2 x (10 band + 5 spacing) = 237
    // mm high, starting at 15 + 10 + 5 = 30 mm.
    const QRectF body = m_printer.contentRect(printer);
    const double within = tolerance(printer);
    EXPECT_NEAR(body.width(), units(printer, 180), within);
    EXPECT_NEAR(body.height(), units(printer, 237), within);
    EXPECT_NEAR(body.left(), units(printer, 15), within);
    EXPECT_NEAR(body.top(), units(printer, 30), within);

    // The header band sits directly on the top margin, and the footer band ends on the bottom
    // margin at 297 - 15 = 282 mm with the body's width.
    const QRectF header = m_printer.headerRect(printer);
    EXPECT_NEAR(header.top(), units(printer, 15), within);
    EXPECT_NEAR(header.height(), units(printer, 10), within);
    const QRectF footer = m_printer.footerRect(printer);
    EXPECT_NEAR(footer.bottom(), units(printer, 297 - 15), within);
    EXPECT_NEAR(footer.height(), units(printer, 10), within);
    EXPECT_NEAR(footer.width(), units(printer, 180), within);
}

TEST_F(TextPrinterTest, GeometryFollowsTheDevicesResolution)
{
    // 3780 dots per metre is 96.01 dpi, so A4 comes to about 793.7 x 1122.5 pixels; the geometry
    // is computed for whatever device is passed in.
    QImage screen(10, 10, QImage::Format_RGB32);
    screen.setDotsPerMeterX(3780); // 96 dpi
    screen.setDotsPerMeterY(3780);
    const QRectF paper = m_printer.paperRect(&screen);
    EXPECT_NEAR(paper.width(), 210 / 25.4 * 96, 0.5);
    EXPECT_NEAR(paper.height(), 297 / 25.4 * 96, 0.5);
}

// band tells whether the test expects the size to make a header and footer band at all.
struct BandCase
{
    const char *name;
    double size;
    bool band;
};

class BandSizes : public TextPrinterTest, public ::testing::WithParamInterface<BandCase>
{
};

TEST_P(BandSizes, OnlySizesThatLeaveRoomForTheBodyMakeABand)
{
    m_printer.setHeaderSize(GetParam().size);
    m_printer.setFooterSize(GetParam().size);
    const QPrinter *printer = m_printer.printer();
    const QRectF body = m_printer.contentRect(printer);
    // A band takes its size plus 5 mm of spacing from the body, and a refused band leaves the body
    // on the margins. For 10 mm the body starts at 15 + 15 = 30 mm. For 129 mm two bands of 134 mm
    // would exceed the 267 mm between the margins, so none is made.
    const double band = GetParam().band ? GetParam().size + 5 : 0;
    EXPECT_NEAR(body.top(), units(printer, 15 + band), tolerance(printer));
    EXPECT_NEAR(body.bottom(), units(printer, 297 - 15 - band), tolerance(printer));
}

// Half of A4's height between the margins, less the spacing, is 128.5 mm.
INSTANTIATE_TEST_SUITE_P(Sizes, BandSizes,
                         ::testing::Values(BandCase{"Zero", 0, false}, BandCase{"Negative", -4, false},
                                           BandCase{"Ten", 10, true}, BandCase{"MoreThanAnEighthOfThePaper", 38, true},
                                           BandCase{"JustHalfTheBody", 128.5, true},
                                           BandCase{"MoreThanHalfTheBody", 129, false},
                                           BandCase{"LargerThanThePage", 400, false}),
                         [](const auto &info) { return std::string(info.param.name); });

struct LocaleCase
{
    const char *name;
    QLocale locale;

    // Lets GoogleTest print a case by its name instead of dumping the bytes of the QLocale.
    friend void PrintTo(const LocaleCase &c, std::ostream *out) { *out << c.name; }
};

class LocalePaper : public ::testing::TestWithParam<LocaleCase>
{
protected:
    // Each case changes the process-wide default locale; reinstalling the German one keeps it from
    // leaking into later tests.
    void TearDown() override { GermanLocale::install(); }
};

// The program prints on the German paper whatever the locale says, one that names no country too.
TEST_P(LocalePaper, EveryPrinterStartsOnA4)
{
    QLocale::setDefault(GetParam().locale);
    // Constructed after the default locale is set, so a paper size taken from the locale would
    // show here.
    const TextPrinter printer;
    EXPECT_EQ(printer.printer()->pageLayout().pageSize().id(), QPageSize::A4);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocalePaper,
                         ::testing::Values(LocaleCase{"NoCountry", QLocale::c()},
                                           LocaleCase{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates)}),
                         [](const auto &info) { return std::string(info.param.name); });

// A report's set-up: A4 in its orientation and the footer band always, the
// header band only when the report has a header, printed on every page.
TEST_F(TextPrinterTest, AReportsSetUpGivesAHeaderBandOnlyForAHeaderText)
{
    // Without a header the body starts on the 15 mm margin. With one it starts at 30 mm, the
    // margin plus a band and its 5 mm spacing, in landscape too.
    const struct
    {
        QString header;
        QPageLayout::Orientation orientation;
        double bodyTop;
    } cases[] = {
        {QString(), QPageLayout::Portrait, 15},
        {QStringLiteral("<b>Kalenderblatt Mai</b>"), QPageLayout::Landscape, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        // A fresh printer for each case, so the first case's set-up cannot carry into the second.
        TextPrinter printer;
        PrintedReport::setUp(printer, c.orientation, c.header);
        const QPrinter *device = printer.printer();
        EXPECT_EQ(device->pageLayout().orientation(), c.orientation);
        EXPECT_NEAR(printer.contentRect(device).top(), units(device, c.bodyTop), tolerance(device));
        const QString pdf = path(QStringLiteral("Bericht.pdf"));
        // Both cases write the same file, the second overwriting the first, and each checks all
        // three pages.
        ASSERT_TRUE(printer.writePdf(m_document, pdf));
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdftools::pageText(pdf, page);
            EXPECT_EQ(text.contains(QStringLiteral("Kalenderblatt Mai")), !c.header.isEmpty()) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("Quiekbuch II"))) << "the shared footer";
        }
    }
}

struct OrientationCase
{
    const char *name;
    QPageLayout::Orientation orientation;
    QSizeF points;
};

class PdfExport : public TextPrinterTest, public ::testing::WithParamInterface<OrientationCase>
{
};

TEST_P(PdfExport, WritesEveryPageWithTheFooterInTheChosenOrientation)
{
    m_printer.setOrientation(GetParam().orientation);
    m_printer.setFooterSize(10);
    m_printer.setFooterText(Footer);
    // Saved to check afterwards that exporting leaves the document's page size as it found it.
    const QSizeF layoutBefore = m_document.pageSize();
    // The answer carries no suffix, and the PDF is expected as Liste.pdf, so the export has to add
    // one.
    answerFileDialog(path(QStringLiteral("Liste")));

    m_printer.exportPdf(&m_document);

    const QString pdf = path(QStringLiteral("Liste.pdf"));
    ASSERT_EQ(pdftools::pageCount(pdf), 3);
    const QSizeF size = pdftools::pageSizePoints(pdf);
    // Compared in points against 210 x 297 mm, which is 595.276 x 841.89 pt and swapped for
    // landscape, within the half point that whole-point paper sizes allow.
    EXPECT_NEAR(size.width(), GetParam().points.width(), PointTolerance);
    EXPECT_NEAR(size.height(), GetParam().points.height(), PointTolerance);
    EXPECT_EQ(pdftools::pageSizeName(pdf), QStringLiteral("A4"));
    const QStringList bodies = {QStringLiteral("Seite Eins"), QStringLiteral("Seite Zwei"), QStringLiteral("Seite Drei")};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString text = pdftools::pageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Fusszeile der Liste"))) << text.toStdString();
        EXPECT_TRUE(text.contains(bodies.at(page - 1))) << text.toStdString();
    }
    EXPECT_TRUE(m_warnings.isEmpty());
    EXPECT_EQ(m_document.pageSize(), layoutBefore);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PdfExport,
                         ::testing::Values(OrientationCase{"Portrait", QPageLayout::Portrait, {595.276, 841.89}},
                                           OrientationCase{"Landscape", QPageLayout::Landscape, {841.89, 595.276}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextPrinterTest, ExportAsksForAPdfNameWithTheDefaultCaption)
{
    // An empty answer is a cancelled dialog: nothing may be written and no warning given.
    answerFileDialog(QString());
    m_printer.exportPdf(&m_document, QString(), QStringLiteral("Abgaben"));
    ASSERT_EQ(m_fileRequests.size(), 1);
    EXPECT_EQ(m_fileRequests.first().kind, FileRequest::Save);
    EXPECT_EQ(m_fileRequests.first().caption, QStringLiteral("PDF-Datei erstellen..."));
    // The directory argument of exportPdf reaches the dialog unchanged.
    EXPECT_EQ(m_fileRequests.first().directory, QStringLiteral("Abgaben"));
    EXPECT_EQ(m_fileRequests.first().filter, QStringLiteral("(*.pdf)"));
    EXPECT_TRUE(QDir(testenv::home()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    EXPECT_TRUE(m_warnings.isEmpty());
}

// The print dialog's file for a print into a PDF lies where the program's own dialogs start.
TEST_F(TextPrinterTest, ThePrintDialogProposesItsPdfInThePdfFolder)
{
    // Puts the program's folders below the test home, so pdfDir() has a known place.
    AppPaths::instance().init(testenv::home() + QStringLiteral("/Quiekhaus"));
    QString proposed;
    // Reads the file name the dialog proposes from its line edit named filename, if it has one,
    // then rejects the dialog so that print returns.
    whenShown<QPrintDialog>([&](QPrintDialog *dialog) {
        if (const auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            proposed = file->text();
        dialog->reject();
    });

    m_printer.print(&m_document);

    EXPECT_EQ(proposed, AppPaths::instance().pdfDir() + QStringLiteral("print.pdf"));
}

namespace {
// The rows of a table, of one to four lines each; every line names its row.
QString rowsOfLines(int count)
{
    QString html = QStringLiteral("<table width=100% cellpadding=2 cellspacing=2>");
    for (int row = 1; row <= count; ++row) {
        // Lines per row are (row x 7) mod 4 + 1, which cycles 4, 3, 2, 1: row 1 has four lines,
        // row 2 three, row 3 two and row 4 one.
        QStringList lines;
        for (int line = 0; line <= (row * 7) % 4; ++line)
            lines.append(QStringLiteral("Reihe %1 Zeile %2").arg(row).arg(line + 1));
        // The first cell names the row's number and every line of the second names it too, so any
        // page holding part of the row shows it.
        html += QStringLiteral("<tr><td bgcolor=#e2eaff>Nummer %1</td><td bgcolor=#e2eaff>%2</td></tr>")
                    .arg(row)
                    .arg(lines.join(QStringLiteral("<br>")));
    }
    return html + QStringLiteral("</table>");
}

// The pages of a PDF each row of rowsOfLines appears on.
QMap<int, QSet<int>> pagesOfRows(const QString &pdf)
{
    // Matches both the number cell and every line, so a row whose lines fell on two pages is found
    // on both.
    static const QRegularExpression named(QStringLiteral("(?:Nummer|Reihe) (\\d+)"));
    QMap<int, QSet<int>> pages;
    for (int page = 1; page <= pdftools::pageCount(pdf); ++page)
        for (const QRegularExpressionMatch &match : named.globalMatch(pdftools::pageText(pdf, page)))
            pages[match.captured(1).toInt()].insert(page);
    return pages;
}
} // namespace

TEST_F(TextPrinterTest, ARowAtAPageFootMovesWholeToTheNextPage)
{
    QTextDocument document;
    document.setHtml(rowsOfLines(150));
    const QString pdf = path(QStringLiteral("Reihen.pdf"));

    ASSERT_TRUE(m_printer.writePdf(document, pdf));

    // 150 rows of one to four lines reach at least four pages, so several page ends fall inside
    // the table.
    ASSERT_GE(pdftools::pageCount(pdf), 4);
    const QMap<int, QSet<int>> pages = pagesOfRows(pdf);
    // Every row must appear somewhere; a row split over two pages would have a set of two.
    ASSERT_EQ(pages.size(), 150);
    for (auto it = pages.cbegin(); it != pages.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << "row " << it.key() << " parted over pages";
}

// A name too long for its column at the printer's resolution broke inside it.
TEST_F(TextPrinterTest, NamesAndCaptionsOfANarrowListStayWhole)
{
    QString html = QStringLiteral("<table width=100% cellpadding=2 cellspacing=2><tr><td><b>Nr.</b></td><td><b>Abnehmer"
                                  "</b></td><td><b>Abgabe</b></td><td><b>Preis</b></td><td><b>Name</b></td><td><b>"
                                  "Geschlecht</b></td><td><b>geboren</b></td><td><b>Farbschlag</b></td></tr>");
    // The nowrap style keeps both dates on one line, and the other columns share the rest of the
    // width.
    for (int row = 1; row <= 40; ++row)
        html += QStringLiteral("<tr><td>%1</td><td>Familie Zimmermann</td><td style=\"white-space:nowrap\">12.03.2024</td>"
                               "<td>150.00</td><td>Gänseblümchen</td><td>weiblich</td><td style=\"white-space:nowrap\">"
                               "01.01.2024</td><td>Coronet, Schwarz-Weiß Schecke</td></tr>")
                    .arg(row);
    QTextDocument document;
    document.setHtml(html + QStringLiteral("</table>"));
    const QString pdf = path(QStringLiteral("Verkauf.pdf"));

    ASSERT_TRUE(m_printer.writePdf(document, pdf));

    // Each caption must appear once and each name once per row; a word broken inside its cell
    // would not be found whole, and the count would fall short.
    const QString text = pdftools::layoutText(pdf);
    for (const char *word : {"Abnehmer", "Geschlecht", "Farbschlag"})
        EXPECT_EQ(text.count(QString::fromUtf8(word)), 1) << word << "\n" << text.toStdString();
    for (const char *word : {"Zimmermann", "Gänseblümchen"})
        EXPECT_EQ(text.count(QString::fromUtf8(word)), 40) << word << "\n" << text.toStdString();
}

TEST_F(TextPrinterTest, ANameWithAnotherSuffixKeepsIt)
{
    // A name that already has a suffix other than .pdf is used as given, but the file must still
    // hold a PDF, which begins with %PDF-.
    answerFileDialog(path(QStringLiteral("Liste.htm")));
    m_printer.exportPdf(&m_document);
    QFile file(path(QStringLiteral("Liste.htm")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Liste.htm.pdf"))));
}

TEST_F(TextPrinterTest, NullDocumentAsksNothing)
{
    // A file dialog answer is set so that any request would be recorded; a null document must lead
    // to none from any of the three calls.
    answerFileDialog(path(QStringLiteral("Liste")));
    m_printer.exportPdf(nullptr);
    m_printer.preview(nullptr);
    m_printer.print(nullptr);
    EXPECT_TRUE(m_fileRequests.isEmpty());
}

struct UnwritableCase
{
    const char *name;
    const char *file;
};

class UnwritablePdf : public TextPrinterTest, public ::testing::WithParamInterface<UnwritableCase>
{
};

TEST_P(UnwritablePdf, WarnsWithTheFileName)
{
    // A file named keinordner makes keinordner/Liste.pdf impossible to create, while
    // fehlt/Liste.pdf fails because the folder does not exist.
    QFile blocker(path(QStringLiteral("keinordner")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder would have to be
    blocker.close();
    const QString target = path(QString::fromLatin1(GetParam().file));
    answerFileDialog(target);

    m_printer.exportPdf(&m_document);

    // Exactly one warning naming the target path, and no file left behind.
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_EQ(m_warnings.first().icon, QMessageBox::Warning);
    EXPECT_EQ(m_warnings.first().title, QStringLiteral("PDF-Datei erstellen"));
    EXPECT_TRUE(m_warnings.first().text.contains(target)) << m_warnings.first().text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

INSTANTIATE_TEST_SUITE_P(Paths, UnwritablePdf,
                         ::testing::Values(UnwritableCase{"MissingFolder", "fehlt/Liste.pdf"},
                                           UnwritableCase{"FolderIsAFile", "keinordner/Liste.pdf"}),
                         [](const auto &info) { return std::string(info.param.name); });

struct LoopCase
{
    const char *name;
    int copies;
    bool collate;
    QPrinter::PageOrder order;
    // Lists, in output order, the word each page of the PDF must show after Seite.
    QStringList pages;
};

class PrintLoop : public TextPrinterTest, public ::testing::WithParamInterface<LoopCase>
{
};

// A PDF printer makes no copies itself, so the page loop has to.
TEST_P(PrintLoop, PrinterSetUpInCodeGetsThePagesInOrder)
{
    QPrinter *printer = m_printer.printer();
    const QString pdf = path(QStringLiteral("druck.pdf"));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setCopyCount(GetParam().copies);
    printer->setCollateCopies(GetParam().collate);
    printer->setPageOrder(GetParam().order);
    // Checks the test's premise: if the PDF printer made copies itself, the loop would print each
    // page once and these cases would not apply.
    ASSERT_FALSE(printer->supportsMultipleCopies());

    EXPECT_TRUE(m_printer.printPages(m_document));

    ASSERT_EQ(pdftools::pageCount(pdf), GetParam().pages.size());
    // Page n of the PDF must show the document page named at position n - 1, for example Eins Eins
    // Zwei Zwei Drei Drei for two uncollated copies.
    for (int page = 1; page <= GetParam().pages.size(); ++page)
        EXPECT_TRUE(pdftools::pageText(pdf, page).contains(QStringLiteral("Seite ") + GetParam().pages.at(page - 1)))
            << "page " << page;
    EXPECT_TRUE(m_warnings.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintLoop,
    ::testing::Values(LoopCase{"Once", 1, true, QPrinter::FirstPageFirst, {"Eins", "Zwei", "Drei"}},
                      LoopCase{"Collated", 2, true, QPrinter::FirstPageFirst,
                               {"Eins", "Zwei", "Drei", "Eins", "Zwei", "Drei"}},
                      LoopCase{"Uncollated", 2, false, QPrinter::FirstPageFirst,
                               {"Eins", "Eins", "Zwei", "Zwei", "Drei", "Drei"}},
                      LoopCase{"LastPageFirst", 1, true, QPrinter::LastPageFirst, {"Drei", "Zwei", "Eins"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextPrinterTest, FailedPrintIsReportedWithItsTarget)
{
    QPrinter *printer = m_printer.printer();
    // A folder that does not exist makes the PDF printer fail, so printPages has to report the
    // failure with this path.
    const QString target = path(QStringLiteral("fehlt/druck.pdf"));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(target);

    EXPECT_FALSE(m_printer.printPages(m_document));

    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_EQ(m_warnings.first().title, QStringLiteral("Drucken"));
    EXPECT_TRUE(m_warnings.first().text.contains(target)) << m_warnings.first().text.toStdString();
}

namespace {
// Rows of an image that hold dark pixels.
QList<int> darkRows(const QImage &image)
{
    // A row with any pixel darker than mid-grey (gray below 128) is listed once, since the scan of
    // a row stops at its first dark pixel; rows come out in ascending order.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                rows.append(y);
                break;
            }
    return rows;
}

QImage paintedBands(TextPrinter &printer)
{
    // At 96 dpi A4 measures about 794 x 1123 pixels, so this 800 x 1130 image holds the whole
    // page; it starts white, so only what paintBands draws counts as dark.
    QImage image(800, 1130, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    printer.paintBands(&painter);
    return image;
}
} // namespace

TEST_F(TextPrinterTest, TallHeaderGrowsUpwardsAndTallFooterIsCut)
{
    const QString tall = QStringLiteral("<p>Eins</p><p>Zwei</p><p>Drei</p><p>Vier</p>");
    m_printer.setHeaderSize(10);
    m_printer.setHeaderText(tall);
    m_printer.setFooterSize(10);
    m_printer.setFooterText(tall);
    // The probe has the painted image's resolution, so the band rectangles come out in the same
    // pixels the dark rows are counted in.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);
    probe.setDotsPerMeterY(3780);
    const QRectF header = m_printer.headerRect(&probe);
    const QRectF footer = m_printer.footerRect(&probe);

    // Four paragraphs do not fit into 10 mm: the header is expected to extend above its band into
    // the top margin, and the footer to be cut at its band's bottom.
    const QList<int> rows = darkRows(paintedBands(m_printer));

    ASSERT_FALSE(rows.isEmpty());
    EXPECT_LT(rows.first(), header.top());             // reaches into the top margin
    EXPECT_LE(rows.last(), std::ceil(footer.bottom())); // nothing below the footer band
    // Rows strictly between the bands, one pixel clear of their edges, must stay blank, since
    // paintBands paints only the bands.
    const bool textBelowHeader = std::any_of(rows.begin(), rows.end(), [&](int y) {
        return y > header.bottom() + 1 && y < footer.top() - 1;
    });
    EXPECT_FALSE(textBelowHeader);
}

TEST_F(TextPrinterTest, ShortHeaderEndsOnTheBandsBottomEdge)
{
    // A single line in a 30 mm band shows whether the text is aligned to the band's bottom rather
    // than its top.
    m_printer.setHeaderSize(30);
    m_printer.setHeaderText(QStringLiteral("Kalender"));
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);
    probe.setDotsPerMeterY(3780);
    const QRectF header = m_printer.headerRect(&probe);

    const QList<int> rows = darkRows(paintedBands(m_printer));

    ASSERT_FALSE(rows.isEmpty());
    // The text sits in the lower half of the band, above its rule.
    EXPECT_GT(rows.first(), header.center().y());
    EXPECT_LE(rows.last(), std::ceil(header.bottom()));
}

namespace {
// Presses a button of the preview once it is running.
void pressInPreview(const QString &buttonText, QString *title)
{
    // A zero timer fires once the modal preview's event loop runs, so the lambda acts inside the
    // dialog: it records the window title and clicks each button whose text matches.
    QTimer::singleShot(0, [buttonText, title] {
        auto *dialog = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget());
        // ASSERT_NE only leaves this lambda, not the test; the test then fails on the title left
        // empty.
        ASSERT_NE(dialog, nullptr);
        *title = dialog->windowTitle();
        for (auto *button : dialog->findChildren<QPushButton *>())
            if (button->text() == buttonText)
                button->click();
    });
}
} // namespace

TEST_F(TextPrinterTest, PreviewClosedWithoutChoiceWritesNothing)
{
    answerFileDialog(path(QStringLiteral("Liste")));
    // An override cursor set beforehand must be gone after the preview, so no wait cursor outlasts
    // the dialog.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString title;
    pressInPreview(QStringLiteral("Schließen"), &title);

    m_printer.preview(&m_document);

    EXPECT_EQ(title, QStringLiteral("Druckvorschau"));
    EXPECT_TRUE(m_fileRequests.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TextPrinterTest, PreviewPdfChoiceExportsTheDocument)
{
    // The preview's PDF button goes through the same export: one save dialog with the default
    // caption, and the suffix added to the answer.
    answerFileDialog(path(QStringLiteral("Vorschau")));
    QString title;
    pressInPreview(QStringLiteral("PDF-Datei erstellen"), &title);

    m_printer.preview(&m_document, QStringLiteral("Druckvorschau..."));

    EXPECT_EQ(title, QStringLiteral("Druckvorschau..."));
    ASSERT_EQ(m_fileRequests.size(), 1);
    EXPECT_EQ(m_fileRequests.first().caption, QStringLiteral("PDF-Datei erstellen..."));
    EXPECT_EQ(pdftools::pageCount(path(QStringLiteral("Vorschau.pdf"))), 3);
}

namespace {

// Three parts, the second of two pages: four pages in all.
const QStringList Parts = {QStringLiteral("<p>Teil Eins</p>"),
                           QStringLiteral("<p>Teil Zwei</p><p style=\"page-break-before: always\">Teil Zwei weiter</p>"),
                           QStringLiteral("<p>Teil Drei</p>")};

// Reads a whole file, or returns an empty array if it cannot be opened, so a missing file compares
// unequal to vorher.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each part begins on a page of its own. Cancelling the progress window at any
// step, laying out (three) or writing the pages (four), writes nothing: a file
// of that name stays as it was and nothing is left beside it.
TEST_F(TextPrinterTest, PartsBeginOnTheirOwnPagesAndACancelledPdfWritesNothing)
{
    const QString pdf = path(QStringLiteral("Teile.pdf"));
    // The hook answers true, meaning cancel, on call number cancelAt counting from 1, so each of
    // the seven steps is cancelled once.
    for (int cancelAt = 1; cancelAt <= 7; ++cancelAt) {
        SCOPED_TRACE(cancelAt);
        QFile before(pdf);
        // Each round first writes vorher into the target, so the test can see that a cancelled run
        // leaves an existing file untouched.
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("vorher");
        before.close();
        int steps = 0;
        StepProgress::setHook([&](int) { return ++steps == cancelAt; });
        EXPECT_FALSE(m_printer.writePdf(PrintText(Parts, m_document), pdf));
        EXPECT_EQ(steps, cancelAt) << "no step after the cancel";
        EXPECT_EQ(fileBytes(pdf), "vorher");
        // Hidden files are listed too, so a leftover temporary file beside the target would show.
        EXPECT_EQ(QDir(testenv::home()).entryList(QDir::Files | QDir::Hidden), QStringList{"Teile.pdf"});
    }
    int steps = 0;
    // Answers false for all seven steps; true would only come on an eighth call, which must never
    // happen.
    StepProgress::setHook([&](int) { return ++steps > 7; });
    ASSERT_TRUE(m_printer.writePdf(PrintText(Parts, m_document), pdf));
    EXPECT_EQ(steps, 7);
    ASSERT_EQ(pdftools::pageCount(pdf), 4);
    const QStringList bodies = {"Teil Eins", "Teil Zwei", "Teil Zwei weiter", "Teil Drei"};
    for (int page = 1; page <= 4; ++page)
        EXPECT_TRUE(pdftools::pageText(pdf, page).contains(bodies.at(page - 1))) << "page " << page;
    EXPECT_TRUE(m_warnings.isEmpty());
}

// A print cancelled while its pages are laid out or go out is aborted unreported.
TEST_F(TextPrinterTest, ACancelledPrintIsAbortedAndNotReported)
{
    QPrinter *printer = m_printer.printer();
    const QString pdf = path(QStringLiteral("druck.pdf"));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    // Step 2 falls while the parts are laid out, and step 5 while the pages go out.
    for (const int cancelAt : {2, 5}) {
        SCOPED_TRACE(cancelAt);
        int steps = 0;
        StepProgress::setHook([&](int) { return ++steps == cancelAt; });
        EXPECT_FALSE(m_printer.printPages(PrintText(Parts, m_document)));
        EXPECT_EQ(steps, cancelAt);
        EXPECT_FALSE(QFile::exists(pdf)) << "the print file goes with the aborted job";
    }
    EXPECT_TRUE(m_warnings.isEmpty());
}

TEST_F(TextPrinterTest, APreviewWhoseLayoutIsCancelledIsNotShown)
{
    answerFileDialog(path(QStringLiteral("Liste")));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // This hook is given the step's number and cancels on the second, during layout, so the
    // preview dialog is expected never to open.
    StepProgress::setHook([](int step) { return step == 2; });
    bool shown = false;
    bool looked = false;
    // Looks once, inside the preview if it runs, and before the test ends, so
    // that it never reaches a preview of a later test.
    QTimer::singleShot(0, [&] {
        looked = true;
        if (auto *preview = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            preview->reject();
        }
    });

    m_printer.preview(PrintText(Parts, m_document));
    // If no preview ran, the timer fires only here, while qWaitFor spins the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return looked; }));

    EXPECT_FALSE(shown);
    EXPECT_TRUE(m_fileRequests.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
