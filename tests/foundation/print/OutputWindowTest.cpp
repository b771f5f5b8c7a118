/*
 * Drives the OP_Dlg output window through its three icon buttons: print, PDF and close, in that
 * order. Hooks on FileDialogs and PrintDialogs record the requests instead of opening dialogs and
 * return set answers, while whenShown or a zero-delay timer acts on the modal preview once it
 * opens. pdftools reads the written PDF back to check its page count, its A4 size in the chosen
 * orientation and the shared footer on every page.
 */
#include "FileDialogs.h"
#include "GermanLocale.h"
#include "OPWidget.h"
#include "OP_Dlg.h"
#include "PreviewDialog.h"
#include "PreviewWidget.h"
#include "PrintDialogs.h"
#include "StringTables.h"
#include "TestEnvironment.h"
#include "WhenShown.h"

#include "PdfTools.h"

#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {
// Two forced page breaks make three pages.
const QString ThreePages = QStringLiteral("<html><body><p>Seite Eins</p>"
                                          "<p style=\"page-break-before: always\">Seite Zwei</p>"
                                          "<p style=\"page-break-before: always\">Seite Drei</p></body></html>");

QList<QPushButton *> barButtons(const OP_Dlg &dialog)
{
    // The tests rely on the order found here: print, PDF, close.
    return dialog.findChildren<QPushButton *>();
}
} // namespace

TEST(OutputWindow, BarHoldsPrintPdfAndCloseIcons)
{
    // The second argument is the portrait flag, as the PDF test passes its orientation there.
    OP_Dlg dialog(nullptr, true);
    const auto buttons = barButtons(dialog);
    ASSERT_EQ(buttons.size(), 3);
    const QStringList tips = {"Dokument drucken", "Das aktuelle Dokument als PDF-Dokument speichern",
                              QStringLiteral("Das Ausgabefenster schließen")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons.at(i)->toolTip(), tips.at(i));
        EXPECT_TRUE(buttons.at(i)->text().isEmpty());
        EXPECT_FALSE(buttons.at(i)->icon().isNull());
        EXPECT_EQ(buttons.at(i)->iconSize(), QSize(32, 32));
    }
    EXPECT_TRUE(dialog.outputWidget()->textPane()->isReadOnly());
    EXPECT_EQ(dialog.size(), QSize(1000, 700));
}

TEST(OutputWindow, CloseButtonAcceptsTheDialog)
{
    OP_Dlg dialog(nullptr, true);
    barButtons(dialog).at(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

class OutputWindowPdf : public ::testing::TestWithParam<bool>
{
};

// The window prints on A4 and the shared footer on every page.
TEST_P(OutputWindowPdf, ExportsInItsOrientationWithTheFooter)
{
    const bool portrait = GetParam();
    OP_Dlg dialog(nullptr, portrait);
    dialog.setText(ThreePages);
    const QString pdf = testenv::home() + QStringLiteral("/Abgaben");
    QList<FileRequest> requests;
    // The hook answers with a path without extension; the file checked below is that path plus
    // .pdf.
    FileDialogs::setHook([&](const FileRequest &request) {
        requests.append(request);
        return pdf;
    });

    barButtons(dialog).at(1)->click();

    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().caption, QStringLiteral("PDF-Datei erstellen..."));
    ASSERT_EQ(pdftools::pageCount(pdf + ".pdf"), 3);
    QSizeF expected = QPageSize(QPageSize::A4).size(QPageSize::Point);
    // Landscape swaps the A4 width and height.
    if (!portrait)
        expected.transpose();
    const QSizeF size = pdftools::pageSizePoints(pdf + ".pdf");
    EXPECT_NEAR(size.width(), expected.width(), 0.5);
    EXPECT_NEAR(size.height(), expected.height(), 0.5);
    // The footer HTML is reduced to its plain text so that the PDF's text can be searched for it.
    const QString footer = QTextDocumentFragment::fromHtml(HtmlFooter).toPlainText().trimmed();
    ASSERT_FALSE(footer.isEmpty());
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(pdftools::pageText(pdf + ".pdf", page).contains(footer)) << "page " << page;
}

INSTANTIATE_TEST_SUITE_P(Orientations, OutputWindowPdf, ::testing::Values(true, false),
                         [](const auto &info) { return std::string(info.param ? "Portrait" : "Landscape"); });

// A locale that names no country once gave the window's print US Letter.
TEST(OutputWindow, PrintsOnA4WithALocaleWithoutCountry)
{
    QLocale::setDefault(QLocale::c());
    OP_Dlg dialog(nullptr, true);
    dialog.setText(ThreePages);
    std::optional<QPageSize> paper;
    // The hook records the page size the printer holds when the print dialog is requested, and
    // answers false.
    PrintDialogs::setHook([&](QPrinter &printer) {
        paper = printer.pageLayout().pageSize();
        return false;
    });
    // Once the preview opens inside the print click, it is told to print, which reaches the hook
    // above.
    whenShown<PreviewDialog>([](PreviewDialog *preview) { preview->print(); });

    barButtons(dialog).at(0)->click();
    // This runs after the click returns, so the whole print ran under the C locale.
    GermanLocale::install();

    ASSERT_TRUE(paper.has_value());
    EXPECT_EQ(paper->id(), QPageSize::A4);
}

TEST(OutputWindow, PrintOpensThePreview)
{
    OP_Dlg dialog(nullptr, false);
    dialog.setText(ThreePages);
    QString title;
    int pages = 0;
    // The zero-delay timer fires inside the preview's modal event loop, since the click below does
    // not return until the preview closes.
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        title = preview->windowTitle();
        pages = preview->previewWidget()->pageCount();
        // Rejecting closes the preview so the click can return.
        preview->reject();
    });

    barButtons(dialog).at(0)->click();

    EXPECT_EQ(title, QStringLiteral("Druckvorschau..."));
    EXPECT_EQ(pages, 3);
}
