#include "SalesListHtml.h"

#include "TemplateText.h"

namespace {

QString rowTemplate(int columns, const QString &colour)
{
    QString row = QStringLiteral("<tr>");
    for (int column = 1; column <= columns; ++column)
        row += QStringLiteral("<td bgcolor=%1>%2</td>").arg(colour, QLatin1Char('%') + QString::number(column));
    return row + QStringLiteral("</tr>");
}

} // namespace

QString SalesListHtml::build(const QString &opening, const QString &headerRow, int columns,
                             const QList<QStringList> &cells)
{
    QString html = opening;
    html += QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>");
    html += headerRow;
    html += QStringLiteral("<tr><td colspan=%1><hr></td></tr>").arg(columns);
    const TextTemplate white(rowTemplate(columns, QStringLiteral("white")));
    const TextTemplate blue(rowTemplate(columns, QStringLiteral("#e2eaff")));
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QStringList row = cells[i];
        while (row.size() < columns)
            row.append(QString());
        (i % 2 == 0 ? white : blue).appendTo(html, row);
    }
    html += QStringLiteral("</table></td></tr></td></tr></table></body></html>");
    return html;
}

QList<QStringList> SalesListHtml::escaped(const QList<QStringList> &rows)
{
    QList<QStringList> cells;
    cells.reserve(rows.size());
    for (const QStringList &row : rows) {
        QStringList escapedRow;
        for (const QString &text : row)
            escapedRow.append(text.toHtmlEscaped());
        cells.append(escapedRow);
    }
    return cells;
}
