/*
 * Lays a text out once for printing and paints it page by page. A text comes as a painted table, a
 * painted list, one rich-text document or HTML parts. The first two measure and paint themselves.
 * The others each become a document of their own, set up for the device and cut into pages by
 * PageCuts. The parts' pages follow one another: m_pagesBefore holds how many pages come before
 * each part, and paintPage() searches it to find the part of a page. fits() tells whether a layout
 * made for one device and page size serves another.
 */
#include "PagedText.h"

#include "ButtonTexts.h"
#include "PageCuts.h"
#include "PaintedListPages.h"
#include "PaintedTablePages.h"
#include "StepProgress.h"
#include "TextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextFormat>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// The translation context of the progress window.
struct PagedTextTexts
{
    Q_DECLARE_TR_FUNCTIONS(PagedText)
};

// An empty document made like the given one and set up for the device and
// the page before any text goes in: each setting made after the text would
// lay the whole text out again.
std::unique_ptr<QTextDocument> emptyPart(const QTextDocument &like, const TextPrinter &printer, QPaintDevice *device)
{
    // With undo off, inserting the text keeps no undo record. Design metrics lay the text out by
    // the font's own widths rather than the device's hinted ones.
    auto part = std::make_unique<QTextDocument>();
    part->setUndoRedoEnabled(false);
    part->documentLayout()->setPaintDevice(device);
    part->setDefaultFont(like.defaultFont());
    part->setDefaultStyleSheet(like.defaultStyleSheet());
    part->setDefaultTextOption(like.defaultTextOption());
    part->setUseDesignMetrics(true);
    part->setIndentWidth(like.indentWidth());
    part->setBaseUrl(like.baseUrl());
    // The page's margins are the printer's.
    part->setDocumentMargin(0);
    PageCuts::prepare(*part, printer.contentRect(device).size());
    return part;
}

std::unique_ptr<QTextDocument> htmlPart(const QString &html, const QTextDocument &like, const TextPrinter &printer,
                                        QPaintDevice *device)
{
    auto part = emptyPart(like, printer, device);
    part->setHtml(html);
    return part;
}

// A copy of the document as QTextDocument::clone makes it, with the images it
// was given taken from it.
std::unique_ptr<QTextDocument> copiedPart(const QTextDocument &document, const TextPrinter &printer,
                                          QPaintDevice *device)
{
    auto part = emptyPart(document, printer, device);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(0);
    part->rootFrame()->setFrameFormat(root);
    // Images are looked up in the source document when needed, so that document must live as long
    // as the copy loads images.
    part->setResourceProvider([&document](const QUrl &name) {
        return document.resource(QTextDocument::ImageResource, name);
    });
    if (!document.isEmpty())
        QTextCursor(part.get()).insertFragment(QTextDocumentFragment(&document));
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
    std::unique_ptr<PagedText> paged(new PagedText);
    // The device's resolution and content size are kept for fits() and for the scale that
    // paintPage() paints at.
    paged->m_dpiX = device->logicalDpiX();
    paged->m_dpiY = device->logicalDpiY();
    paged->m_content = printer.contentRect(device).size();
    if (text.list || text.tables) {
        // Measured against the printer whatever the device, so that the preview breaks where the print does.
        const QPrinter *target = printer.printer();
        const QSizeF content = printer.contentRect(target).size();
        // The page in PaintedListPages::Dpi units: 4200 dots of width at a printer's 600 dpi are 7
        // inches, so the width becomes 7 × Dpi.
        const QSizeF page(content.width() * PaintedListPages::Dpi / target->logicalDpiX(),
                          content.height() * PaintedListPages::Dpi / target->logicalDpiY());
        std::optional<StepProgress> progress;
        // Tables win when both a table and a list are given. A progress window shows only when
        // there are more rows than one step holds.
        if (text.tables) {
            if (text.tables->rows.size() > std::size_t(PaintedTablePages::RowsPerStep))
                progress.emplace(progressTexts(), PaintedTablePages::progressSteps(*text.tables), ProgressAfter,
                                 StepProgress::Rest);
            paged->m_tables = PaintedTablePages::layOut(*text.tables, text.font, page, progress ? &*progress : nullptr);
            // If PaintedTablePages gives no layout, no PagedText is returned either.
            if (!paged->m_tables)
                return nullptr;
            paged->m_pages = paged->m_tables->pageCount();
            return paged;
        }
        if (text.list->rows.size() > PaintedListPages::RowsPerStep)
            progress.emplace(progressTexts(), PaintedListPages::progressSteps(*text.list), ProgressAfter,
                             StepProgress::Rest);
        paged->m_list = PaintedListPages::layOut(*text.list, page, progress ? &*progress : nullptr);
        if (!paged->m_list)
            return nullptr;
        paged->m_pages = paged->m_list->pageCount();
        return paged;
    }
    if (text.document) {
        paged->addPart(copiedPart(*text.document, printer, device), printer, device);
        return paged;
    }
    std::optional<StepProgress> progress;
    // One part needs no progress window. With more, each part laid out is a step, and a cancel
    // drops everything laid out so far.
    if (text.parts.size() > 1)
        progress.emplace(progressTexts(), int(text.parts.size()), ProgressAfter, StepProgress::Rest);
    for (const QString &html : text.parts) {
        paged->addPart(htmlPart(html, *text.like, printer, device), printer, device);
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
    // Parts of 3 and then 2 pages leave m_pagesBefore at {0, 3} and m_pages at 5.
    auto pages = std::make_unique<PageCuts>(*document, printer.contentRect(device).size());
    m_pagesBefore.push_back(m_pages);
    m_pages += pages->pageCount();
    m_parts.push_back({std::move(document), std::move(pages)});
}

bool PagedText::fits(const TextPrinter &printer, const QPaintDevice *device) const
{
    // A layout serves a device only when its logical resolution and content size equal those it
    // was laid out for.
    return device->logicalDpiX() == m_dpiX && device->logicalDpiY() == m_dpiY
           && printer.contentRect(device).size() == m_content;
}

void PagedText::paintPage(const TextPrinter &printer, QPainter *painter, int page) const
{
    if (m_list || m_tables) {
        // The printer's bands come first, then the painted page.
        printer.paintBands(painter);
        if (m_list)
            m_list->paintPage(*painter, printer.contentRect(painter->device()), page);
        else
            m_tables->paintPage(*painter, printer.contentRect(painter->device()), page);
        return;
    }
    // The last part that begins at or before the page.
    const auto after = std::upper_bound(m_pagesBefore.begin(), m_pagesBefore.end(), page - 1);
    // For page 4 with m_pagesBefore {0, 3}, upper_bound for 3 lands after the 3, at index 2. That
    // gives part 1, whose slice 4 − 3 = 1 is painted.
    const std::size_t part = std::size_t(std::distance(m_pagesBefore.begin(), after)) - 1;
    const Part &shown = m_parts[part];
    const QPaintDevice *device = painter->device();
    // A document laid out at 96 dpi and painted at 600 dpi is drawn 6.25 times larger, on top of
    // the page cuts' own scale.
    const QSizeF deviceScale(qreal(device->logicalDpiX()) / m_dpiX, qreal(device->logicalDpiY()) / m_dpiY);
    printer.paintPage(painter, shown.document.get(), shown.pages->slice(page - m_pagesBefore[part]),
                      shown.pages->scale(), deviceScale);
}

QStringList PagedText::lines() const
{
    if (m_list)
        return m_list->lines();
    if (m_tables)
        return m_tables->lines();
    QStringList shown;
    for (const Part &part : m_parts) {
        for (QTextBlock block = part.document->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int line = 0; layout && line < layout->lineCount(); ++line) {
                const QTextLine laid = layout->lineAt(line);
                // Each laid-out line's characters are taken from its block and trimmed. Lines of
                // only spaces are left out, and a block without a layout gives none.
                const QString text = block.text().mid(laid.textStart(), laid.textLength()).trimmed();
                if (!text.isEmpty())
                    shown += text;
            }
        }
    }
    return shown;
}
