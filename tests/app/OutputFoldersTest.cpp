// Every PDF, HTML page or picture the program offers to write is proposed in
// the data folder's output folder of its kind: PDF files in the PDF folder,
// HTML pages in the HTML folder (the HTML pedigree, like every picture, in the
// graphics folder). The file dialogs are answered through their seam.
#include "AppFixture.h"

#include "AbstammWidget.h"
#include "AppPaths.h"
#include "BestandListView.h"
#include "CoverWidget.h"
#include "FileDialogs.h"
#include "HTMLBaumWidget.h"
#include "MainWindow.h"
#include "OPWidget.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "POSTEN_.h"
#include "PostenSave.h"
#include "PreBaumWidget.h"
#include "PreviewDialog.h"
#include "TextPrinter.h"
#include "VertragDlg.h"
#include "WhenShown.h"

#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

// The three folders a save dialog may start in; folderOf maps each one to its AppPaths directory.
enum class Kind { Pdf, Html, Graphics };

struct Offer
{
    const char *name;
    Kind kind;
    // Opens the window and asks it to write; the dialog is answered with no name.
    std::function<void(const QString &animal)> ask;
};

QString folderOf(Kind kind)
{
    const AppPaths &paths = AppPaths::instance();
    switch (kind) {
    case Kind::Pdf:
        return paths.pdfDir();
    case Kind::Html:
        return paths.htmlDir();
    case Kind::Graphics:
        return paths.graphicsDir();
    }
    // Reached only for a value outside the three kinds, giving an empty path that matches no
    // folder.
    return {};
}

class OutputFoldersTest : public AppTest, public ::testing::WithParamInterface<Offer>
{
protected:
    // Clears the file dialog hook so that later tests are not answered by this test's lambda.
    void TearDown() override { FileDialogs::setHook({}); }
    DataFolderBuilder herd;
};

} // namespace

TEST_P(OutputFoldersTest, TheSaveDialogStartsInTheOutputFolderOfItsKind)
{
    // Every offer gets the same animal, though only the pedigree, certificate and cover offers use
    // it.
    const QString animal = herd.addStammtier("Bella", "weiblich").trimmed();
    QList<FileRequest> asked;
    // Each file request is recorded and answered with an empty name.
    FileDialogs::setHook([&asked](const FileRequest &request) {
        asked.append(request);
        return QString();
    });
    GetParam().ask(animal);
    // Exactly one request per offer: a second dialog, or none at all, fails here.
    ASSERT_EQ(asked.size(), 1);
    // The caption is printed on failure to tell which dialog asked.
    EXPECT_EQ(asked.first().directory, folderOf(GetParam().kind)) << asked.first().caption.toStdString();
    // The start folder must also lie under the data folder's base path.
    EXPECT_TRUE(asked.first().directory.startsWith(AppPaths::instance().basePath()));
}

INSTANTIATE_TEST_SUITE_P(
    Offers, OutputFoldersTest,
    ::testing::Values(
        Offer{"HtmlWindowPdf", Kind::Pdf,
              [](const QString &) {
                  OPWidget pane(nullptr, true);
                  pane.setText(QStringLiteral("<p>Tagebuch</p>"));
                  pane.exportPDF();
              }},
        Offer{"PrintPreviewPdf", Kind::Pdf,
              [](const QString &) {
                  QTextDocument document;
                  document.setHtml(QStringLiteral("<p>Liste</p>"));
                  TextPrinter printer;
                  // The preview is modal, so its PDF action is queued with whenShown to run once
                  // the preview appears, before preview() opens it.
                  whenShown<PreviewDialog>([](PreviewDialog *preview) { preview->pdf(); });
                  printer.preview(&document);
              }},
        Offer{"DataSheetManagerPdf", Kind::Pdf,
              [](const QString &) {
                  OverOPW manager(nullptr, false);
                  manager.pane()->setHtml(QStringLiteral("<p>Liste</p>"));
                  manager.exportPDF();
              }},
        Offer{"DataSheetManagerHtml", Kind::Html,
              [](const QString &) {
                  OverOPW manager(nullptr, false);
                  manager.pane()->setHtml(QStringLiteral("<p>Liste</p>"));
                  manager.saveAs();
              }},
        Offer{"CashBookListHtml", Kind::Html,
              [](const QString &) {
                  // The cash book tables are opened and one article is saved before the stock list
                  // loads its data and writes it as text.
                  ObjectDataStore::instance().openKassenTables();
                  POSTEN_ article;
                  article.bez = QStringLiteral("Heu");
                  article.kat = QStringLiteral("Straw/Hay");
                  article.suffix = QStringLiteral("kg");
                  PostenSave(ObjectDataStore::instance()).save(QString(), article);
                  BestandListView stock;
                  stock.loadData();
                  stock.textMe();
              }},
        Offer{"ContractHtml", Kind::Html, [](const QString &) { VertragDlg(nullptr).save(); }},
        Offer{"ContractPdf", Kind::Pdf, [](const QString &) { VertragDlg(nullptr).saveAs(); }},
        Offer{"HtmlPedigreeHtml", Kind::Graphics,
              [](const QString &animal) { HTMLBaumWidget(nullptr, animal).saveAs(); }},
        Offer{"HtmlPedigreePdf", Kind::Pdf, [](const QString &animal) { HTMLBaumWidget(nullptr, animal).pdf(); }},
        Offer{"PedigreeSheetPdf", Kind::Pdf, [](const QString &animal) { PreBaumWidget(nullptr, animal).pdfMe(); }},
        Offer{"CertificatePdf", Kind::Pdf,
              [](const QString &animal) {
                  AbstammWidget page;
                  page.loadAnimal(animal);
                  page.exportPdf();
              }},
        Offer{"CertificateImage", Kind::Graphics,
              [](const QString &animal) {
                  AbstammWidget page;
                  page.loadAnimal(animal);
                  page.exportImage();
              }},
        Offer{"CoverPdf", Kind::Pdf, [](const QString &animal) { CoverWidget(nullptr, animal, false).pdfMe(); }},
        Offer{"CoverImage", Kind::Graphics,
              [](const QString &animal) { CoverWidget(nullptr, animal, false).pixMe(); }},
        Offer{"ChartImage", Kind::Graphics, [](const QString &) { MainWindow::instance().saveAsPix(); }}),
    [](const auto &info) { return std::string(info.param.name); });
