/*
 * Lays out a print text for the page printer in one of three ways: a painted list measured by
 * PaintedListPages, a clone of a single document, or one document per HTML part, built with the
 * settings of a template document. PageCuts cuts each document part into pages. m_pagesBefore
 * records how many pages come before each part, so paintPage finds a page's part by binary search
 * and the page's place within it. Building may show a cancellable progress window, and a cancel
 * yields no result.
 */
#include "PagedText.h"

#include "ButtonTexts.h"
#include "PageCuts.h"
#include "PaintedListPages.h"
#include "StepProgress.h"
#include "TextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QCoreApplication>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <optional>

namespace {

// The translation context of the progress window.
struct PagedTextTexts
{
    Q_DECLARE_TR_FUNCTIONS(PagedText)
};

// The template's font, style sheet, text option, margin and indent are copied before setHtml, so
// the HTML is laid out with them; undo is off because the part is never edited.
std::unique_ptr<QTextDocument> pagedTextPart(const QString &html, const QTextDocument &like)
{
    auto part = std::make_unique<QTextDocument>();
    part->setDefaultFont(like.defaultFont());
    part->setDefaultStyleSheet(like.defaultStyleSheet());
    part->setDefaultTextOption(like.defaultTextOption());
    part->setDocumentMargin(like.documentMargin());
    part->setIndentWidth(like.indentWidth());
    part->setUndoRedoEnabled(false);
    part->setHtml(html);
    return part;
}

} // namespace

PagedText::~PagedText() = default;

StepProgress::Texts PagedText::progressTexts()
{
    return {PagedTextTexts::tr("Einen Augenblick..."), PagedTextTexts::tr("Datenblatt wird erstellt..."),
            ButtonTexts::cancel()};
}

std::unique_ptr<PagedText> PagedText::layOut(const PrintText &text, const TextPrinter &printer, QPaintDevice *device)
{
    // new instead of make_unique, because the constructor is private.
    std::unique_ptr<PagedText> paged(new PagedText);
    if (text.list) {
        // Measured against the printer whatever the device, so that the preview breaks where the print does.
        const QPrinter *target = printer.printer();
        const QSizeF content = printer.contentRect(target).size();
        // Converts the printer's content size from device pixels to PaintedListPages::Dpi pixels:
        // width × Dpi / printer dpi, so 4800 pixels at 600 dpi become 768 when Dpi is 96.
        const QSizeF page(content.width() * PaintedListPages::Dpi / target->logicalDpiX(),
                          content.height() * PaintedListPages::Dpi / target->logicalDpiY());
        std::optional<StepProgress> progress;
        // Only a list longer than one step gets a progress window.
        if (text.list->rows.size() > PaintedListPages::RowsPerStep)
            progress.emplace(progressTexts(), PaintedListPages::progressSteps(*text.list), ProgressAfter);
        paged->m_list = PaintedListPages::layOut(*text.list, page, progress ? &*progress : nullptr);
        // A null list layout is passed on as no result.
        if (!paged->m_list)
            return nullptr;
        paged->m_pages = paged->m_list->pageCount();
        return paged;
    }
    if (text.document) {
        paged->addPart(std::unique_ptr<QTextDocument>(text.document->clone()), printer, device);
        return paged;
    }
    std::optional<StepProgress> progress;
    // One part needs no progress window; with several, the step is the number of parts laid out so
    // far, and a cancel is checked after each part.
    if (text.parts.size() > 1)
        progress.emplace(progressTexts(), int(text.parts.size()), ProgressAfter);
    for (const QString &html : text.parts) {
        paged->addPart(pagedTextPart(html, *text.like), printer, device);
        if (progress) {
            progress->setStep(int(paged->m_parts.size()));
            if (progress->wasCanceled())
                return nullptr;
        }
    }
    return paged;
}

// Laid out against the device with the printer's page as its page, so that
// the preview shows the pages as they are printed.
void PagedText::addPart(std::unique_ptr<QTextDocument> document, const TextPrinter &printer, QPaintDevice *device)
{
    // Design metrics and a root frame without margin make the layout depend only on the printer's
    // content rectangle, not on the screen's font metrics or the document's own margin.
    document->setUseDesignMetrics(true);
    document->documentLayout()->setPaintDevice(device);
    QTextFrameFormat root = document->rootFrame()->frameFormat();
    root.setMargin(0);
    document->rootFrame()->setFrameFormat(root);
    auto pages = std::make_unique<PageCuts>(*document, printer.contentRect(device).size());
    // The offset is recorded before this part's pages are added, and parts are appended in order,
    // so m_pagesBefore stays ascending for the search in paintPage.
    m_pagesBefore.push_back(m_pages);
    m_pages += pages->pageCount();
    m_parts.push_back({std::move(document), std::move(pages)});
}

void PagedText::paintPage(const TextPrinter &printer, QPainter *painter, int page) const
{
    if (m_list) {
        // Bands come first, then the list page inside the content rectangle of the painter's
        // device.
        printer.paintBands(painter);
        m_list->paintPage(*painter, printer.contentRect(painter->device()), page);
        return;
    }
    // The last part that begins at or before the page.
    const auto after = std::upper_bound(m_pagesBefore.begin(), m_pagesBefore.end(), page - 1);
    const std::size_t part = std::size_t(std::distance(m_pagesBefore.begin(), after)) - 1;
    const Part &shown = m_parts[part];
    printer.paintPage(painter, shown.document.get(), shown.pages->slice(page - m_pagesBefore[part]),
                      shown.pages->scale());
}
