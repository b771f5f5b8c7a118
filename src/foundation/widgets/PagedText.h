#pragma once

#include "StepProgress.h"

#include <QStringList>

#include <memory>
#include <vector>

class PageCuts;
class PaintedListPages;
class QPaintDevice;
class QPainter;
class QTextDocument;
class TextPrinter;
struct PaintedList;

// What a page printer prints: a document, the HTML parts of a long one laid
// out with the fonts and styles of a document like it, or a list it paints
// itself. A list of thousands of rows laid out whole kept the breeder waiting
// without a word; its parts are laid out one after another under a progress
// window that can be cancelled, each beginning on a new page. A painted list
// costs a fraction of that; it is measured under the same progress window.
struct PrintText
{
    PrintText(const QTextDocument &document) : document(&document) {} // NOLINT: a document is the common case
    PrintText(const QStringList &parts, const QTextDocument &like) : parts(parts), like(&like) {}
    explicit PrintText(const PaintedList &list) : list(&list) {}

    const QTextDocument *document = nullptr;
    QStringList parts;
    const QTextDocument *like = nullptr;
    const PaintedList *list = nullptr;
};

// A print text laid out for the pages of a page printer on a device: the
// printer itself, or the screen of a preview, each document cut into pages
// as PageCuts does. The caller's document is never changed.
class PagedText
{
public:
    ~PagedText();
    PagedText(const PagedText &) = delete;
    PagedText &operator=(const PagedText &) = delete;

    // Nothing when the user cancelled the progress window.
    static std::unique_ptr<PagedText> layOut(const PrintText &text, const TextPrinter &printer, QPaintDevice *device);

    int pageCount() const { return m_pages; }
    // The texts of the progress windows of laying out and of printing, and the
    // milliseconds of work they wait for before they show.
    static StepProgress::Texts progressTexts();
    static constexpr int ProgressAfter = 500;
    // Paints one page (from 1) with the printer's bands.
    void paintPage(const TextPrinter &printer, QPainter *painter, int page) const;

private:
    PagedText() = default;

    struct Part
    {
        std::unique_ptr<QTextDocument> document;
        std::unique_ptr<PageCuts> pages;
    };
    void addPart(std::unique_ptr<QTextDocument> document, const TextPrinter &printer, QPaintDevice *device);

    std::unique_ptr<PaintedListPages> m_list;
    std::vector<Part> m_parts;
    std::vector<int> m_pagesBefore; // by part
    int m_pages = 0;
};
