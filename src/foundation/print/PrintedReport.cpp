/*
 * Builds every report preview on one TextPrinter setup: setUp fixes A4, the orientation, a 10 mm
 * footer band with the shared footer HTML and, for a non-empty header, a 10 mm header band. The
 * preview overloads funnel down: HTML becomes a temporary QTextDocument, and a document, its parts
 * or a painted list become a PrintText. The last overload hands that PrintText to
 * TextPrinter::preview with the translated caption. Overloads taking a widget build a printer on
 * the stack that lives only as long as the preview call.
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
    // An empty header leaves the header size at its earlier value, zero for a new printer, so no
    // header band is reserved or painted.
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
    QTextDocument document;
    document.setHtml(html);
    preview(parent, &document);
}

void PrintedReport::preview(QWidget *parent, const QTextDocument *document, QPageLayout::Orientation orientation,
                            const QString &header)
{
    TextPrinter printer(parent);
    setUp(printer, orientation, header);
    preview(printer, document);
}

void PrintedReport::preview(TextPrinter &printer, const QTextDocument *document)
{
    if (document)
        preview(printer, PrintText(*document));
}

void PrintedReport::preview(TextPrinter &printer, const QStringList &parts, const QTextDocument &like)
{
    preview(printer, PrintText(parts, like));
}

void PrintedReport::preview(QWidget *parent, const PaintedList &list)
{
    preview(parent, PrintText(list));
}

void PrintedReport::preview(TextPrinter &printer, const PaintedList &list)
{
    preview(printer, PrintText(list));
}

void PrintedReport::preview(QWidget *parent, const PrintText &text, ProgressAction *action)
{
    TextPrinter printer(parent);
    setUp(printer);
    preview(printer, text, action);
}

void PrintedReport::preview(TextPrinter &printer, const PrintText &text, ProgressAction *action)
{
    // The footer text is set here too, so a printer handed in by the caller prints the shared
    // footer even if setUp never ran on it.
    printer.setFooterText(HtmlFooter);
    printer.preview(text, PrintedReportTexts::tr("Druckvorschau..."), action);
}
