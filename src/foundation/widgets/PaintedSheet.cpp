/*
 * A QWidget base that paints one A4 page through paintSheet, for the screen, printers and PDF
 * files. Every output passes through printTo, which sets A4 and the orientation again and hands
 * over to paintOn. paintOn paints under a wait cursor, passes the printer's printable and full
 * rectangles as the Target, and reports a failure with the sheet's text. The own printer is
 * created on first use and shared by pageSize, printOnDefaultPrinter and writePdf, so each output
 * path sets the output format and file name before printing.
 */
#include "PaintedSheet.h"

#include "AppPaths.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "PrintDialogs.h"
#include "WaitCursor.h"

#include <QDir>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {
// The whole page of a printer in its device pixels.
QSize pageSizeOf(const QPrinter &printer)
{
    return printer.pageLayout().fullRectPixels(printer.resolution()).size();
}

QString outputName(const QPrinter &printer)
{
    // An empty file name means native output, so the message names the printer; otherwise it names
    // the file path in native separators.
    return printer.outputFileName().isEmpty() ? printer.printerName()
                                              : QDir::toNativeSeparators(printer.outputFileName());
}
} // namespace

PaintedSheet::PaintedSheet(QPageLayout::Orientation orientation, const QString &failureText, QWidget *parent,
                           Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_orientation(orientation)
    , m_failureText(failureText)
{
}

PaintedSheet::~PaintedSheet() = default;

// Made on first use: a chart on screen never needs one.
QPrinter &PaintedSheet::ownPrinter() const
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        m_printer->setResolution(Dpi);
        // Full page, so the paint rectangle covers the whole paper and pageSize is the paper
        // itself.
        m_printer->setFullPage(true);
        m_printer->setPageOrientation(m_orientation);
        m_printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return *m_printer;
}

QSize PaintedSheet::pageSize() const
{
    return pageSizeOf(ownPrinter());
}

QString PaintedSheet::choosePdfFile()
{
    QString name = FileDialogs::getSaveFileName(nullptr, tr("PDF-Datei erstellen..."), AppPaths::instance().pdfDir(),
                                                tr("Portable Data File (*.pdf)"));
    // The check is case-sensitive, so "Liste.PDF" becomes "Liste.PDF.pdf".
    if (!name.isEmpty() && !name.endsWith(QLatin1String(".pdf")))
        name += QStringLiteral(".pdf");
    return name;
}

QPageLayout PaintedSheet::defaultLayout(QPageLayout::Orientation orientation)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setResolution(Dpi);
    printer.setPageOrientation(orientation);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return printer.pageLayout();
}

void PaintedSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A default Target is Screen with null rectangles.
    paintSheet(painter, Target{});
}

bool PaintedSheet::printTo(QPrinter &printer)
{
    printer.setPageOrientation(m_orientation);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // A printer whose format is PDF is painted as a PDF target, even when the print dialog chose
    // it.
    return paintOn(printer, printer.outputFormat() == QPrinter::PdfFormat ? Target::Pdf : Target::Printer);
}

bool PaintedSheet::printWithDialog()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setResolution(Dpi);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(m_orientation);
    if (!PrintDialogs::exec(printer, this))
        return false;
    return printTo(printer);
}

bool PaintedSheet::printOnDefaultPrinter()
{
    QPrinter &printer = ownPrinter();
    // The format and file name are reset because an earlier writePdf on the same own printer left
    // it writing PDF into a file.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setOutputFileName(QString());
    return printTo(printer);
}

bool PaintedSheet::savePdf()
{
    const QString name = choosePdfFile();
    return !name.isEmpty() && writePdf(name);
}

bool PaintedSheet::writePdf(const QString &fileName)
{
    QPrinter &printer = ownPrinter();
    printer.setFullPage(true);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    return printTo(printer);
}

bool PaintedSheet::paintOn(QPrinter &printer, Target::Kind kind)
{
    WaitCursor wait;
    QPainter painter;
    // When begin fails, for instance on a file that cannot be written, nothing is painted and the
    // failure is reported.
    bool done = painter.begin(&printer);
    if (done) {
        const QPageLayout layout = printer.pageLayout();
        paintSheet(painter, Target{kind, layout.paintRectPixels(printer.resolution()),
                                   layout.fullRectPixels(printer.resolution())});
        // The job counts as done only when end succeeds and the printer is not in its error state.
        done = painter.end() && printer.printerState() != QPrinter::Error;
    }
    if (!done) {
        // The wait cursor ends before the warning, so the message box is not shown under a busy
        // cursor.
        wait.end();
        MessageBoxes::warning(this, tr("Fehler"), m_failureText.arg(outputName(printer)));
    }
    return done;
}

#include "moc_PaintedSheet.cpp"
