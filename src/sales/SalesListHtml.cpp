#include "SalesListHtml.h"

#include "TemplateText.h"

#include <QCoreApplication>

namespace {

QString salesListRowTemplate(int columns, const QString &colour)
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
    QString html = opening + tableStart(headerRow, columns);
    appendRows(html, columns, cells);
    return html + closing();
}

QString SalesListHtml::tableStart(const QString &headerRow, int columns)
{
    return QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>") + headerRow +
           QStringLiteral("<tr><td colspan=%1><hr></td></tr>").arg(columns);
}

QString SalesListHtml::groupLine(const QString &title)
{
    return fillTemplate(QCoreApplication::translate("SalesListHtml",
                                                    "<tr><td><hr></td><td colspan=2 align=\"center\" bgcolor=#EAEAEA>"
                                                    "<font size=+1><b>%1</b></font></td><td colspan=5><hr></td></tr>"),
                        {title});
}

void SalesListHtml::appendRows(QString &html, int columns, const QList<QStringList> &cells)
{
    const TextTemplate white(salesListRowTemplate(columns, QStringLiteral("white")));
    const TextTemplate blue(salesListRowTemplate(columns, QStringLiteral("#e2eaff")));
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QStringList row = cells[i];
        while (row.size() < columns)
            row.append(QString());
        (i % 2 == 0 ? white : blue).appendTo(html, row);
    }
}

QString SalesListHtml::closing() { return QStringLiteral("</table></td></tr></td></tr></table></body></html>"); }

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
