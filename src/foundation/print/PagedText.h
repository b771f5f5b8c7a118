#pragma once

#include "StepProgress.h"

#include <QFont>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <vector>

class PageCuts;
class PaintedListPages;
class PaintedTablePages;
class QPaintDevice;
class QPainter;
class QTextDocument;
class TextPrinter;
struct PaintedList;
struct PaintedTables;

// What a page printer prints: a document, the HTML parts of a long one laid
// out with the fonts and styles of a document like it, or a list it paints
// itself, or the tables of a long sheet it paints itself. A list of thousands
// of rows laid out whole kept the breeder waiting without a word; its parts
// are laid out one after another under a progress window that can be
// cancelled, each beginning on a new page. A painted list or painted tables
// cost a fraction of that; they are measured under the same progress window.
struct PrintText
{
    PrintText(const QTextDocument &document) : document(&document) {} // NOLINT: a document is the common case
    PrintText(const QStringList &parts, const QTextDocument &like) : parts(parts), like(&like) {}
    explicit PrintText(const PaintedList &list) : list(&list) {}
    PrintText(const PaintedTables &tables, const QFont &font) : tables(&tables), font(font) {}

    const QTextDocument *document = nullptr;
    QStringList parts;
    const QTextDocument *like = nullptr;
    const PaintedList *list = nullptr;
    const PaintedTables *tables = nullptr;
    QFont font; // the tables' body font
};

// A print text laid out for the pages of a page printer on a device, each
// document cut into pages as PageCuts does, and painted on that device or on
// another at its scale: a preview lays the text out on the printer and shows
// those pages, and the print or PDF made from it uses the same layout. The
// caller's document is never changed and must outlive the layout.
class PagedText
{
public:
    ~PagedText();
    PagedText(const PagedText &) = delete;
    PagedText &operator=(const PagedText &) = delete;

    // Nothing when the user cancelled the progress window. Within the user's
    // action (ProgressAction) its steps take the rest of the action's bar.
    static std::unique_ptr<PagedText> layOut(const PrintText &text, const TextPrinter &printer, QPaintDevice *device);

    int pageCount() const { return m_pages; }
    // Whether the pages are those the printer makes on that device: laid out
    // at its resolution for the printer's content rectangle.
    bool fits(const TextPrinter &printer, const QPaintDevice *device) const;
    // The texts of the progress windows of laying out and of printing, and the
    // milliseconds of work they wait for before they show.
    static StepProgress::Texts progressTexts();
    static constexpr int ProgressAfter = 500;
    // Paints one page (from 1) with the printer's bands, on any device.
    void paintPage(const TextPrinter &printer, QPainter *painter, int page) const;
    // The text of every line laid out, in order: a painted layout's against the rich-text layout's.
    QStringList lines() const;

private:
    PagedText() = default;

    struct Part
    {
        std::unique_ptr<QTextDocument> document;
        std::unique_ptr<PageCuts> pages;
    };
    void addPart(std::unique_ptr<QTextDocument> document, const TextPrinter &printer, QPaintDevice *device);

    std::unique_ptr<PaintedListPages> m_list;
    std::unique_ptr<PaintedTablePages> m_tables;
    std::vector<Part> m_parts;
    std::vector<int> m_pagesBefore; // by part
    int m_pages = 0;
    int m_dpiX = 0; // of the device laid out on
    int m_dpiY = 0;
    QSizeF m_content; // the printer's content on that device
};
