/*
 * Builds the two row templates for cell-based lists and hands each row to Alternating, so every
 * call to next or appendNext uses the other template from the one before.
 */
#include "AlternatingRows.h"

namespace {

// For columns 2 and cellTag "<td bgcolor=white>", the result is "<tr><td bgcolor=white>%1</td><td
// bgcolor=white>%2</td></tr>" followed by rowEnd. Placeholders count from 1, and columns 0 gives
// "<tr></tr>".
QString alternatingRowTemplate(int columns, const QString &cellTag, const QString &rowEnd)
{
    QString row = QStringLiteral("<tr>");
    for (int column = 1; column <= columns; ++column)
        row += cellTag + QLatin1Char('%') + QString::number(column) + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>") + rowEnd;
}

} // namespace

AlternatingRows AlternatingRows::ofCells(int columns, const QString &firstCell, const QString &secondCell,
                                         const QString &rowEnd)
{
    return AlternatingRows(alternatingRowTemplate(columns, firstCell, rowEnd),
                           alternatingRowTemplate(columns, secondCell, rowEnd));
}

HtmlFragment AlternatingRows::next(std::initializer_list<HtmlTemplate::Value> values)
{
    return m_templates.next().fill(values);
}

HtmlFragment AlternatingRows::next(const QList<HtmlTemplate::Value> &values)
{
    return m_templates.next().fill(values);
}

void AlternatingRows::appendNext(QString &out, std::initializer_list<QStringView> texts)
{
    m_templates.next().appendTo(out, texts);
}
