/*
 * Sets up and previews A4 reports on the page printer. setUp fixes the paper, the orientation and
 * a 10 mm footer holding HtmlFooter, and adds a 10 mm header when a header text is given. The
 * preview overloads take an HTML string, a document, HTML parts or a painted list, either build a
 * TextPrinter or use the caller's, and each one ends in TextPrinter::preview with the same title.
 */
#include "PrintedReport.h"

#include "StringTables.h"
#include "TextPrinter.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QTextDocument>
#include <QWidget>

namespace {
constexpr double FooterMillimetres = 10.0;
constexpr double HeaderMillimetres = 10.0;

// The translation context of the preview's title.
struct PrintedReportTexts
{
    Q_DECLARE_TR_FUNCTIONS(PrintedReport)
};
} // namespace

void PrintedReport::setUp(TextPrinter &printer, QPageLayout::Orientation orientation, const QString &header)
{
    printer.setOrientation(orientation);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFooterSize(FooterMillimetres);
    printer.setFooterText(HtmlFooter);
    // Without a header text, the printer's header size and text are left as they were.
    if (!header.isEmpty()) {
        printer.setHeaderSize(HeaderMillimetres);
        printer.setHeaderText(header);
    }
}

TextPrinter *PrintedReport::make(QObject *parent, QPageLayout::Orientation orientation, const QString &header)
{
    auto *printer = new TextPrinter(parent);
    setUp(*printer, orientation, header);
    return printer;
}

void PrintedReport::preview(QWidget *parent, const QString &html)
{
    // The document is local and lives only for this call.
    QTextDocument document;
    document.setHtml(html);
    preview(parent, &document);
}

void PrintedReport::preview(QWidget *parent, const QTextDocument *document, QPageLayout::Orientation orientation,
                            const QString &header)
{
    // A temporary printer for this preview only, parented to the given widget.
    TextPrinter printer(parent);
    setUp(printer, orientation, header);
    preview(printer, document);
}

void PrintedReport::preview(TextPrinter &printer, const QTextDocument *document)
{
    // The footer text is set again because a printer passed in by the caller need not have gone
    // through setUp.
    printer.setFooterText(HtmlFooter);
    printer.preview(document, PrintedReportTexts::tr("Druckvorschau..."));
}

void PrintedReport::preview(TextPrinter &printer, const QStringList &parts, const QTextDocument &like)
{
    printer.setFooterText(HtmlFooter);
    printer.preview(PrintText(parts, like), PrintedReportTexts::tr("Druckvorschau..."));
}

void PrintedReport::preview(QWidget *parent, const PaintedList &list)
{
    TextPrinter printer(parent);
    // Orientation and header come from setUp's default arguments.
    setUp(printer);
    preview(printer, list);
}

void PrintedReport::preview(TextPrinter &printer, const PaintedList &list)
{
    printer.setFooterText(HtmlFooter);
    printer.preview(PrintText(list), PrintedReportTexts::tr("Druckvorschau..."));
}
