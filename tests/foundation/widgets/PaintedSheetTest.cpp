/*
 * Tests PaintedSheet through NoteSheet, which paints one line and records the Target of every
 * paint. It checks that the page is A4 in the sheet's orientation and that screen painting reports
 * no output. It also checks that each route to a PDF writes one A4 page in that orientation and
 * that the save dialog opens in the PDF folder. A cancelled dialog must paint nothing, and a
 * failed output must give one "Fehler" message. Print, file and message dialogs are replaced by
 * hooks so nothing blocks. The fixture's message hook keeps each request and whether a wait cursor
 * was up at that moment.
 */
#include "AppPaths.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "PaintedSheet.h"
#include "PdfTools.h"
#include "PrintDialogs.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// %1 takes the output path; the failure test compares the message with FailureText.arg(path).
const QString FailureText = QStringLiteral("Das Blatt ging nicht hinaus auf:\n%1");

// A sheet that writes one line and remembers where it was painted.
class NoteSheet : public PaintedSheet
{
public:
    explicit NoteSheet(QPageLayout::Orientation orientation)
        : PaintedSheet(orientation, FailureText)
    {
        // Sizing the widget to the page lets grab() paint the whole sheet.
        setFixedSize(pageSize());
    }

    using PaintedSheet::pageSize;
    // One entry per paintSheet call, so last() is the most recent target.
    QList<Target> targets;

protected:
    void paintSheet(QPainter &painter, const Target &target) override
    {
        targets.append(target);
        // The PDF routes look for this text with pdftools::pageText.
        painter.drawText(QPoint(60, 60), QStringLiteral("Blattinhalt"));
    }
};

// A square size counts as not portrait.
bool isPortrait(const QSizeF &size) { return size.width() < size.height(); }

class PaintedSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &request) {
            messages.append(request);
            // True while any override cursor is set, such as a wait cursor left on during output.
            cursorDuringMessage = QApplication::overrideCursor() != nullptr;
            return 0;
        });
    }

    QString path(const QString &name) const { return testenv::home() + QLatin1Char('/') + name; }

    QList<MessageRequest> messages;
    bool cursorDuringMessage = false;
};

} // namespace

TEST_F(PaintedSheetTest, ThePageIsA4InTheSheetsOrientation)
{
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        NoteSheet sheet(orientation);
        const QSizeF page = sheet.pageSize();
        EXPECT_EQ(isPortrait(page), orientation == QPageLayout::Portrait);
        // Long side over short side gives about 1.414 for A4 in either orientation.
        const double ratio = std::max(page.width(), page.height()) / std::min(page.width(), page.height());
        EXPECT_NEAR(ratio, 297.0 / 210.0, 0.01);
    }
}

TEST_F(PaintedSheetTest, OnScreenTheSameRoutinePaintsAsNoOutput)
{
    NoteSheet sheet(QPageLayout::Portrait);
    // grab() renders the widget, which calls paintSheet with a Screen target.
    sheet.grab();
    ASSERT_FALSE(sheet.targets.isEmpty());
    EXPECT_EQ(sheet.targets.last().kind, PaintedSheet::Target::Screen);
    EXPECT_FALSE(sheet.targets.last().output());
}

// Each way to a PDF ends in one A4 page in the sheet's orientation, whatever
// page the printer had before.
TEST_F(PaintedSheetTest, EveryRouteWritesOneA4PageInTheSheetsOrientation)
{
    struct Route
    {
        const char *name;
        std::function<bool(NoteSheet &, const QString &)> run;
    };
    const Route routes[] = {
        {"print dialog",
         [](NoteSheet &sheet, const QString &pdf) {
             // Fills the printer as a user choosing a PDF file and accepting the dialog would.
             PrintDialogs::setHook([pdf](QPrinter &printer) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(pdf);
                 return true;
             });
             return sheet.printWithDialog();
         }},
        {"save dialog without the ending",
         [](NoteSheet &sheet, const QString &pdf) {
             // chopped(4) drops ".pdf", yet the checks below read the file at the full path, so
             // savePdf must add the ending.
             FileDialogs::setHook([pdf](const FileRequest &) { return pdf.chopped(4); });
             return sheet.savePdf();
         }},
        {"caller's A5 printer of the other orientation",
         [](NoteSheet &sheet, const QString &pdf) {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(pdf);
             // For a portrait sheet this printer is A5 landscape, and the other way round; the
             // output must still be A4 in the sheet's orientation.
             printer.setPageSize(QPageSize(QPageSize::A5));
             printer.setPageOrientation(sheet.pageSize().width() < sheet.pageSize().height() ? QPageLayout::Landscape
                                                                                             : QPageLayout::Portrait);
             return sheet.printTo(printer);
         }},
    };
    // Three routes times two orientations write blatt1.pdf to blatt6.pdf, so no run reads another
    // run's file.
    int file = 0;
    for (const Route &route : routes) {
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            SCOPED_TRACE(route.name);
            SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
            const QString pdf = path(QStringLiteral("blatt%1.pdf").arg(++file));
            NoteSheet sheet(orientation);
            ASSERT_TRUE(route.run(sheet, pdf));
            EXPECT_EQ(pdftools::pageSizeName(pdf), "A4");
            EXPECT_EQ(pdftools::pageCount(pdf), 1);
            EXPECT_EQ(isPortrait(pdftools::pageSizePoints(pdf)), orientation == QPageLayout::Portrait);
            EXPECT_TRUE(pdftools::pageText(pdf, 1).contains("Blattinhalt"));
            ASSERT_FALSE(sheet.targets.isEmpty());
            const PaintedSheet::Target &target = sheet.targets.last();
            EXPECT_EQ(target.kind, PaintedSheet::Target::Pdf);
            EXPECT_EQ(isPortrait(target.paper.size()), orientation == QPageLayout::Portrait);
            // The printable page must lie inside the paper rectangle of the target.
            EXPECT_TRUE(target.paper.contains(target.page));
            // No wait cursor is left set after a successful output.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PaintedSheetTest, ThePdfIsAskedForInThePdfFolder)
{
    // pdfDir() is derived from this root, and the dialog request is compared with it.
    AppPaths::instance().init(testenv::home() + QStringLiteral("/Quiekhaus"));
    QList<FileRequest> requests;
    FileDialogs::setHook([&](const FileRequest &request) {
        requests.append(request);
        // The answer already ends in ".pdf"; the checks below require that the ending is not added
        // twice.
        return path("Stammbaum.pdf");
    });
    NoteSheet sheet(QPageLayout::Portrait);
    ASSERT_TRUE(sheet.savePdf());
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, FileRequest::Save);
    EXPECT_EQ(requests[0].caption, "PDF-Datei erstellen...");
    EXPECT_EQ(requests[0].directory, AppPaths::instance().pdfDir());
    EXPECT_EQ(requests[0].filter, "Portable Data File (*.pdf)");
    EXPECT_TRUE(QFileInfo::exists(path("Stammbaum.pdf")));
    EXPECT_FALSE(QFileInfo::exists(path("Stammbaum.pdf.pdf")));
}

TEST_F(PaintedSheetTest, ACancelledDialogPaintsAndReportsNothing)
{
    NoteSheet sheet(QPageLayout::Landscape);
    // Both hooks answer as a cancelled dialog: false from the print dialog, an empty path from the
    // file dialog.
    PrintDialogs::setHook([](QPrinter &) { return false; });
    EXPECT_FALSE(sheet.printWithDialog());
    FileDialogs::setHook([](const FileRequest &) { return QString(); });
    EXPECT_FALSE(sheet.savePdf());
    EXPECT_TRUE(sheet.targets.isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PaintedSheetTest, AFailedOutputSaysFehlerOnceWithTheSheetsText)
{
    // None of these folders exist, so writing the PDF fails.
    const QString unwritable = path("fehlt/gibt/es/nicht/blatt.pdf");
    struct Case
    {
        const char *name;
        std::function<bool(NoteSheet &)> run;
        QString where;
    };
    const Case cases[] = {
        {"unwritable PDF", [&](NoteSheet &sheet) { return sheet.writePdf(unwritable); }, unwritable},
        {"unwritable file chosen in the print dialog",
         [&](NoteSheet &sheet) {
             PrintDialogs::setHook([&](QPrinter &printer) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(unwritable);
                 return true;
             });
             return sheet.printWithDialog();
         },
         unwritable},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Starting true makes the cursor check fail unless the hook ran and saw no override
        // cursor.
        cursorDuringMessage = true;
        NoteSheet sheet(QPageLayout::Portrait);
        EXPECT_FALSE(c.run(sheet));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].title, "Fehler");
        EXPECT_EQ(messages[0].text, FailureText.arg(c.where));
        EXPECT_FALSE(cursorDuringMessage) << "the wait cursor ends before the message";
        // A failed output leaves no file behind.
        EXPECT_FALSE(QFileInfo::exists(unwritable));
    }
}
