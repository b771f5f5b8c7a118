#include "SheetPrint.h"

#include <QTextDocument>

SheetPrint::SheetPrint(const QString &html, int rows, const QTextDocument *shown)
{
    if (rows > RichTextRows) {
        m_tables = std::make_unique<PaintedTables>(PaintedTables::fromHtml(html));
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
