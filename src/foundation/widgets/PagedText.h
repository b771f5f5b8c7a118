#pragma once

#include "StepProgress.h"

#include <QStringList>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QTextDocument;
class TextPrinter;

// What a page printer prints: a document, or the HTML parts of a long one
// laid out with the fonts and styles of a document like it. A list of
// thousands of rows laid out whole kept the breeder waiting without a word;
// its parts are laid out one after another under a progress window that can
// be cancelled, each beginning on a new page.
struct PrintText
{
    PrintText(const QTextDocument &document) : document(&document) {} // NOLINT: a document is the common case
    PrintText(const QStringList &parts, const QTextDocument &like) : parts(parts), like(&like) {}

    const QTextDocument *document = nullptr;
    QStringList parts;
    const QTextDocument *like = nullptr;
};

// A print text laid out for the pages of a page printer on a device: the
// printer itself, or the screen of a preview. The caller's document is never
// changed.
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

    std::vector<std::unique_ptr<QTextDocument>> m_parts;
    std::vector<int> m_pagesBefore; // by part
    int m_pages = 0;
};
