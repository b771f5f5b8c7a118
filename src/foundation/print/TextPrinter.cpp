/*
 * Lays a PrintText out on a high-resolution QPrinter and paints it page by page inside fixed 15 mm
 * margins, with optional header and footer bands whose HTML is laid out once per device and kept.
 * The dialog entry points end in printPages or writePdf. Both get a PagedText from
 * laidOutOnPrinter, reusing the preview's layout where it still fits, and hand each page to
 * PagedText::paintPage through paintPages. The rect methods scale the printer's paper to any
 * device's DPI, so a screen preview and the printer share one page plan. writePdf leaves the
 * printer in PDF format, which print resets.
 */
#include "TextPrinter.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "PreviewDialog.h"
#include "PreviewWidget.h"
#include "PrintDialogs.h"
#include "PrintJob.h"
#include "ProgressAction.h"
#include "StepProgress.h"
#include "WaitCursor.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QWidget>

#include <optional>

namespace {
// Inches per millimetre as the page layout has always used it; kept so that pages
// break where they always did.
constexpr double InchesPerMillimetre = 0.039370147;

// For example, 10 mm on a 1200 dpi device gives 10 × 0.03937 × 1200 ≈ 472 pixels; the Y version
// uses the vertical DPI, which may differ.
double toDeviceX(const QPaintDevice *device, double millimetres)
{
    return millimetres * InchesPerMillimetre * device->logicalDpiX();
}

double toDeviceY(const QPaintDevice *device, double millimetres)
{
    return millimetres * InchesPerMillimetre * device->logicalDpiY();
}

} // namespace

// A band's document, laid out once for a device and kept for the next page:
// not paginated, so its height is that of its text.
struct TextPrinter::Band
{
    QString html;
    // The device pointer alone cannot show a changed resolution, so both DPIs are kept as well and
    // checked in fits.
    const QPaintDevice *device = nullptr;
    int dpiX = 0;
    int dpiY = 0;
    double width = 0;
    std::unique_ptr<QTextDocument> document;

    // True only when a document exists and every input of the last layout (text, device, both
    // DPIs, width) is unchanged; any difference makes bandDocument lay the band out anew.
    bool fits(const QString &text, const QPaintDevice *on, double bandWidth) const
    {
        return document && html == text && device == on && dpiX == on->logicalDpiX() && dpiY == on->logicalDpiY()
               && width == bandWidth;
    }
};

// The whole Band is replaced, not just its document, so the kept keys always describe the document
// returned. Design metrics keep line breaks independent of the device's font hinting. The pointer
// stays owned by band and is valid until a later call lays it out again.
QTextDocument *TextPrinter::bandDocument(std::unique_ptr<Band> &band, const QString &html, QPaintDevice *device,
                                         double width)
{
    if (!band || !band->fits(html, device, width)) {
        band = std::make_unique<Band>(Band{html, device, device->logicalDpiX(), device->logicalDpiY(), width, nullptr});
        band->document = std::make_unique<QTextDocument>();
        band->document->documentLayout()->setPaintDevice(device);
        band->document->setUseDesignMetrics(true);
        band->document->setTextWidth(width);
        band->document->setHtml(html);
    }
    return band->document.get();
}

namespace {

QPen rulePen()
{
    return QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}
} // namespace

// The parent is kept as a widget only when it is one; dialogs and message boxes hang on it, and
// the QPointer turns null if that widget goes first. Full-page mode puts the origin at the paper's
// corner, so all margins are this class's own.
TextPrinter::TextPrinter(QObject *parent)
    : QObject(parent)
    , m_parentWidget(qobject_cast<QWidget *>(parent))
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setFullPage(true);
    m_printer->setPageOrientation(QPageLayout::Portrait);
    // The German paper, whatever the desktop's locale: the program speaks German.
    m_printer->setPageSize(QPageSize(QPageSize::A4));
}

TextPrinter::~TextPrinter() = default;

void TextPrinter::setPageSize(const QPageSize &size)
{
    m_printer->setPageSize(size);
}

void TextPrinter::setOrientation(QPageLayout::Orientation orientation)
{
    m_printer->setPageOrientation(orientation);
}

// The historic bound compares millimetres with an eighth of the paper height in
// device units, so every ordinary size passes it. On top of it a band may take
// at most half of the height between the margins, less the spacing: header and
// footer together then never run over the page or each other.
double TextPrinter::boundedBandSize(double millimetres) const
{
    // Worked numbers: A4 at 1200 dpi is about 14,000 pixels high, so deviceLimit is about 1,750;
    // portrait A4 gives pageLimit (297 − 15 − 15) / 2 − 5 = 128.5 mm.
    const double deviceLimit = m_printer->paperRect(QPrinter::DevicePixel).toRect().height() / 8;
    const double pageLimit
        = (m_printer->paperRect(QPrinter::Millimeter).height() - m_topMargin - m_bottomMargin) / 2.0 - m_spacing;
    // A size that is zero, negative or over either limit becomes 0, which switches the band off
    // rather than clamping it.
    return millimetres > 0.0 && millimetres <= deviceLimit && millimetres <= pageLimit ? millimetres : 0.0;
}

void TextPrinter::setHeaderSize(double millimetres)
{
    m_headerSize = boundedBandSize(millimetres);
}

void TextPrinter::setFooterSize(double millimetres)
{
    m_footerSize = boundedBandSize(millimetres);
}

void TextPrinter::setHeaderText(const QString &html)
{
    m_headerText = html;
}

void TextPrinter::setFooterText(const QString &html)
{
    m_footerText = html;
}

QPrinter *TextPrinter::printer() const
{
    return m_printer.get();
}

QRectF TextPrinter::paperRect(const QPaintDevice *device) const
{
    const QRectF paper = m_printer->paperRect(QPrinter::DevicePixel);
    const double scaleX = double(device->logicalDpiX()) / m_printer->logicalDpiX();
    const double scaleY = double(device->logicalDpiY()) / m_printer->logicalDpiY();
    return QRectF(paper.topLeft(), QSizeF(paper.width() * scaleX, paper.height() * scaleY));
}

// Portrait A4 with both bands at 10 mm leaves 210 − 30 = 180 mm across and 297 − (15 + 10 + 5) −
// (15 + 10 + 5) = 237 mm down.
QRectF TextPrinter::contentRect(const QPaintDevice *device) const
{
    QRectF rect = paperRect(device);
    rect.setLeft(rect.left() + toDeviceX(device, m_leftMargin));
    rect.setRight(rect.right() - toDeviceX(device, m_rightMargin));
    rect.setTop(rect.top() + toDeviceY(device, m_topMargin));
    rect.setBottom(rect.bottom() - toDeviceY(device, m_bottomMargin));
    if (m_headerSize > 0.0)
        rect.setTop(rect.top() + toDeviceY(device, m_headerSize + m_spacing));
    if (m_footerSize > 0.0)
        rect.setBottom(rect.bottom() - toDeviceY(device, m_footerSize + m_spacing));
    return rect;
}

// The band sits right under the top margin, as wide as the body; contentRect starts the body one
// spacing below it.
QRectF TextPrinter::headerRect(const QPaintDevice *device) const
{
    const QRectF paper = paperRect(device);
    const double left = toDeviceX(device, m_leftMargin);
    return QRectF(paper.left() + left, paper.top() + toDeviceY(device, m_topMargin),
                  paper.width() - left - toDeviceX(device, m_rightMargin), toDeviceY(device, m_headerSize));
}

QRectF TextPrinter::footerRect(const QPaintDevice *device) const
{
    const QRectF paper = paperRect(device);
    const double left = toDeviceX(device, m_leftMargin);
    const double height = toDeviceY(device, m_footerSize);
    return QRectF(paper.left() + left, paper.bottom() - toDeviceY(device, m_bottomMargin) - height,
                  paper.width() - left - toDeviceX(device, m_rightMargin), height);
}

void TextPrinter::paintBands(QPainter *painter) const
{
    if (m_headerSize > 0.0)
        paintHeader(painter);
    if (m_footerSize > 0.0)
        paintFooter(painter);
}

// The bands are painted first, in plain device coordinates. The transforms apply right to left:
// the slice's corner moves to the origin, document units scale to device units, then the origin
// moves to the body's corner. save and restore keep them off the next page.
void TextPrinter::paintPage(QPainter *painter, QTextDocument *document, const QRectF &slice, qreal scale,
                            const QSizeF &deviceScale) const
{
    paintBands(painter);

    const QRectF body = contentRect(painter->device());
    painter->save();
    painter->translate(body.topLeft());
    painter->scale(scale * deviceScale.width(), scale * deviceScale.height());
    painter->translate(-slice.topLeft());
    document->drawContents(painter, slice);
    painter->restore();
}

// The header text ends on the band's bottom edge; a taller text reaches up into the margin.
void TextPrinter::paintHeader(QPainter *painter) const
{
    const QRectF band = headerRect(painter->device());
    painter->save();
    if (m_headerRule) {
        painter->setPen(rulePen());
        painter->drawLine(band.bottomLeft(), band.bottomRight());
    }
    painter->translate(band.topLeft());
    QTextDocument *text = bandDocument(m_headerBand, m_headerText, painter->device(), band.width());
    const double height = text->size().height();
    // With a 10 mm band and 14 mm of text the shift is −4 mm, so the text starts inside the top
    // margin.
    painter->translate(0, band.height() - height);
    text->drawContents(painter, QRectF(0, 0, band.width(), height));
    painter->restore();
}

// The footer text starts at the band's top and is cut at its bottom edge.
void TextPrinter::paintFooter(QPainter *painter) const
{
    const QRectF band = footerRect(painter->device());
    painter->save();
    if (m_footerRule) {
        painter->setPen(rulePen());
        painter->drawLine(band.topLeft(), band.topRight());
    }
    painter->translate(band.topLeft());
    QTextDocument *text = bandDocument(m_footerBand, m_footerText, painter->device(), band.width());
    text->drawContents(painter, QRectF(0, 0, band.width(), band.height()));
    painter->restore();
}

// A null document is ignored; otherwise it is wrapped in a PrintText and takes the same road as
// any other text.
void TextPrinter::print(const QTextDocument *document, const QString &caption)
{
    if (document)
        print(PrintText(*document), caption);
}

void TextPrinter::exportPdf(const QTextDocument *document, const QString &caption, const QString &defaultFileName)
{
    if (document)
        exportPdf(PrintText(*document), caption, defaultFileName);
}

void TextPrinter::preview(const QTextDocument *document, const QString &caption)
{
    if (document)
        preview(PrintText(*document), caption);
}

void TextPrinter::print(const PrintText &text, const QString &caption)
{
    print(text, caption, nullptr);
}

void TextPrinter::print(const PrintText &text, const QString &caption, std::unique_ptr<PagedText> laidOut)
{
    // A PDF export before may have switched the printer to a file.
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setOutputFileName({});
    // The printer's settings after this dialog decide, through PrintJob, which pages go out.
    if (!PrintDialogs::exec(*m_printer, m_parentWidget, caption.isEmpty() ? tr("Print Document") : caption))
        return;
    printPages(text, std::move(laidOut));
}

// Aborted and Error are the only states that stop the page loop; any other state lets painting go
// on.
bool TextPrinter::stopped() const
{
    const QPrinter::PrinterState state = m_printer->printerState();
    return state == QPrinter::Aborted || state == QPrinter::Error;
}

bool TextPrinter::paintPages(QPainter &painter, const PagedText &paged, const QList<int> &pages)
{
    // A single page gets no progress window; with several, each painted page advances one step.
    std::optional<StepProgress> progress;
    if (pages.size() > 1)
        progress.emplace(PagedText::progressTexts(), int(pages.size()), PagedText::ProgressAfter);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // newPage comes only between pages, as begin() already opened the first one.
        if (i > 0 && !m_printer->newPage())
            return true; // the failure is the printer's: told by its state
        if (stopped())
            return true;
        paged.paintPage(*this, &painter, pages.at(i));
        if (progress) {
            progress->setStep(int(i + 1));
            // A cancel in the progress window is the only way to false; a printer failure returns
            // true and shows up in stopped() afterwards.
            if (progress->wasCanceled())
                return false;
        }
    }
    return true;
}

std::unique_ptr<PagedText> TextPrinter::laidOutOnPrinter(const PrintText &text,
                                                         std::unique_ptr<PagedText> laidOut) const
{
    // Where the preview's layout fails fits, the text is laid out again.
    if (laidOut && laidOut->fits(*this, m_printer.get()))
        return laidOut;
    return PagedText::layOut(text, *this, m_printer.get());
}

bool TextPrinter::printPages(const PrintText &text)
{
    return printPages(text, nullptr);
}

// Printing lays out its own copy against the printer's resolution, so the
// caller's document keeps its screen layout.
bool TextPrinter::printPages(const PrintText &text, std::unique_ptr<PagedText> laidOut)
{
    const std::unique_ptr<PagedText> paged = laidOutOnPrinter(text, std::move(laidOut));
    if (!paged)
        return false;
    // PrintJob turns the printer's range, copies, collation and order into the list of pages, so
    // copies and reversed order just repeat or reverse entries.
    const QList<int> pages = PrintJob::of(*m_printer).pageSequence(paged->pageCount());
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        reportPrintFailure();
        return false;
    }
    if (!paintPages(painter, *paged, pages)) {
        m_printer->abort();
        painter.end();
        // A print into a file leaves no part of it.
        if (!m_printer->outputFileName().isEmpty())
            QFile::remove(m_printer->outputFileName());
        return false;
    }
    // stopped() is read before end(). A printer left Aborted after end() counts as the user's
    // abort and gets no warning; any other failure is reported.
    const bool complete = !stopped();
    const bool ended = painter.end();
    if (m_printer->printerState() == QPrinter::Aborted)
        return false;
    if (!ended || !complete) {
        reportPrintFailure();
        return false;
    }
    return true;
}

void TextPrinter::exportPdf(const PrintText &text, const QString &caption, const QString &defaultFileName)
{
    exportPdf(text, caption, defaultFileName, nullptr);
}

void TextPrinter::exportPdf(const PrintText &text, const QString &caption, const QString &defaultFileName,
                            std::unique_ptr<PagedText> laidOut)
{
    // Without a name of the caller's the dialog starts in the data folder's PDF folder.
    QString fileName = FileDialogs::getSaveFileName(
        m_parentWidget, caption.isEmpty() ? tr("PDF-Datei erstellen...") : caption,
        defaultFileName.isEmpty() ? AppPaths::instance().pdfDir() : defaultFileName, QStringLiteral("(*.pdf)"));
    if (fileName.isEmpty())
        return;
    // "Bericht" becomes "Bericht.pdf"; a name with another suffix is kept as typed.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    writePdf(text, fileName, std::move(laidOut));
}

// The pages go into a file of their own and are copied into the chosen one
// only when every page is there, so that a cancelled or failed export leaves
// the chosen file as it was.
bool TextPrinter::writePdf(const PrintText &text, const QString &fileName)
{
    return writePdf(text, fileName, nullptr);
}

bool TextPrinter::writePdf(const PrintText &text, const QString &fileName, std::unique_ptr<PagedText> laidOut)
{
    // Opened only to get a file name the printer can write to; the temporary file is removed when
    // it goes out of scope.
    QTemporaryFile pages;
    if (!pages.open()) {
        reportPdfFailure(fileName);
        return false;
    }
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pages.fileName());
    const std::unique_ptr<PagedText> paged = laidOutOnPrinter(text, std::move(laidOut));
    if (!paged)
        return false;
    // A PDF holds every page once, in order; the printer's range and copies play no part here.
    QList<int> all;
    for (int page = 1; page <= paged->pageCount(); ++page)
        all.append(page);
    QPainter painter;
    if (!painter.begin(m_printer.get())) {
        reportPdfFailure(fileName);
        return false;
    }
    const bool whole = paintPages(painter, *paged, all);
    const bool ended = painter.end();
    m_printer->setOutputFileName(fileName);
    if (!whole)
        return false;
    QSaveFile file(fileName);
    // QSaveFile replaces the chosen file only in commit, so a short write or a failed commit
    // leaves it as it was.
    if (!ended || m_printer->printerState() == QPrinter::Error || !file.open(QIODevice::WriteOnly) ||
        file.write(pages.readAll()) != pages.size() || !file.commit()) {
        reportPdfFailure(fileName);
        return false;
    }
    return true;
}

void TextPrinter::preview(const PrintText &text, const QString &caption, ProgressAction *action)
{
    if (action && action->wasCanceled())
        return;
    auto dialog = std::make_unique<PreviewDialog>(text, this, m_parentWidget);
    if (action)
        action->finish();
    // Callers show a wait cursor while they build the document; the preview ends it.
    WaitCursor::endLatest();
    if (!dialog->previewWidget()->isLaidOut() || (action && action->wasCanceled()))
        return; // the user cancelled the layout
    dialog->setWindowTitle(caption.isEmpty() ? tr("Druckvorschau") : caption);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const bool printChosen = dialog->printChosen();
    // The layout is taken before the dialog is destroyed, so print or exportPdf can reuse it
    // instead of laying the text out again.
    std::unique_ptr<PagedText> shown = dialog->previewWidget()->takeLayout();
    dialog.reset();
    if (!accepted)
        return;
    if (printChosen)
        print(text, {}, std::move(shown));
    else
        exportPdf(text, {}, {}, std::move(shown));
}

// Names the printer, or the output file in native separators when printing to a file.
void TextPrinter::reportPrintFailure() const
{
    const QString target = m_printer->outputFileName().isEmpty() ? m_printer->printerName()
                                                                   : QDir::toNativeSeparators(m_printer->outputFileName());
    MessageBoxes::warning(m_parentWidget, tr("Drucken"),
                          tr("Das Dokument konnte nicht gedruckt werden auf:\n%1").arg(target));
}

void TextPrinter::reportPdfFailure(const QString &fileName) const
{
    MessageBoxes::warning(m_parentWidget, tr("PDF-Datei erstellen"),
                          tr("Die PDF-Datei konnte nicht geschrieben werden:\n%1").arg(QDir::toNativeSeparators(fileName)));
}

#include "moc_TextPrinter.cpp"
