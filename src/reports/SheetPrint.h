#pragma once

#include "PagedText.h"
#include "PaintedTables.h"

#include <QFont>
#include <QString>

#include <future>
#include <memory>

class ProgressAction;
class QTextDocument;

// A sheet on its way to paper. A short sheet is printed as its rich-text
// document; a long one is painted by the program itself from the document's
// tables (PaintedTables): laid out as rich text it cost seconds for a few
// hundred rows and minutes for thousands. A sheet the data-sheet manager
// showed in pages of rows (HtmlRowPages) shares its tables' widths out anew
// for each of those pages, as the window showed them and as the rich-text
// layout printed them page by page.
class SheetPrint
{
public:
    // Rows (as HtmlRowPages counts them) up to which rich text lays a sheet out in a moment.
    static constexpr int RichTextRows = 300;

    // A long sheet's tables, read from its HTML aside while the window shows the sheet.
    using ReadTables = std::shared_future<std::shared_ptr<const PaintedTables>>;

    // The tables of a sheet of that many rows shown in pages of pageRows rows
    // (0: as one page), read on another thread; nothing for a sheet printed as rich text.
    static ReadTables readAside(const QString &html, int rows, int pageRows);
    // The shown document is the sheet's HTML as the window shows it; without
    // one a short sheet is made a document of its own. It must outlive the print.
    // A long sheet takes its tables read aside, or reads them now; the
    // action the user's click made, if any, shows the waiting and the reading
    // in its window.
    SheetPrint(const QString &html, int rows, const QTextDocument *shown = nullptr, const ReadTables &tables = {},
               ProgressAction *action = nullptr);
    ~SheetPrint();
    SheetPrint(const SheetPrint &) = delete;
    SheetPrint &operator=(const SheetPrint &) = delete;

    bool isPainted() const { return m_tables != nullptr; }
    // What the page printer prints; it must not outlive this.
    PrintText text() const;

private:
    std::unique_ptr<QTextDocument> m_own;
    const QTextDocument *m_document = nullptr;
    std::shared_ptr<const PaintedTables> m_tables;
    QFont m_font;
};
