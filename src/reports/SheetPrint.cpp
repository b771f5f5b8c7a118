#include "SheetPrint.h"

#include <QTextDocument>

SheetPrint::ReadTables SheetPrint::readAside(const QString &html, int rows, int pageRows)
{
    if (rows <= RichTextRows)
        return {};
    return std::async(std::launch::async, [html, pageRows] {
               auto tables = std::make_shared<PaintedTables>(PaintedTables::fromHtml(html));
               tables->pageRows = pageRows;
               return std::shared_ptr<const PaintedTables>(std::move(tables));
           }).share();
}

SheetPrint::SheetPrint(const QString &html, int rows, const QTextDocument *shown, const ReadTables &tables)
{
    if (rows > RichTextRows) {
        m_tables = tables.valid() ? tables.get() : std::make_shared<const PaintedTables>(PaintedTables::fromHtml(html));
        m_font = shown ? shown->defaultFont() : QTextDocument().defaultFont();
        return;
    }
    if (!shown) {
        m_own = std::make_unique<QTextDocument>();
        m_own->setHtml(html);
        shown = m_own.get();
    }
    m_document = shown;
}

SheetPrint::~SheetPrint() = default;

PrintText SheetPrint::text() const
{
    return m_tables ? PrintText(*m_tables, m_font) : PrintText(*m_document);
}
