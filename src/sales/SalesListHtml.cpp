/*
 * Assembles the order book's printed lists as HTML: build joins the caller's opening, tableStart,
 * the rows from appendRows and closing, while a list printed in groups calls these pieces itself
 * with a groupLine before each group. escaped turns plain texts into cells.
 */
#include "SalesListHtml.h"

#include "AlternatingRows.h"
#include "TemplateText.h"

#include <QCoreApplication>

QString SalesListHtml::build(const QString &opening, const QString &headerRow, int columns,
                             const QList<QStringList> &cells)
{
    QString html = opening + tableStart(headerRow, columns);
    appendRows(html, columns, cells);
    return html + closing();
}

QString SalesListHtml::tableStart(const QString &headerRow, int columns)
{
    // The rule row spans every column: columns 8 gives colspan=8.
    return QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>") + headerRow +
           QStringLiteral("<tr><td colspan=%1><hr></td></tr>").arg(columns);
}

QString SalesListHtml::groupLine(const QString &title)
{
    // The heading line is laid out for eight columns: one rule cell, the title over two, a rule
    // over five.
    return fillTemplate(QCoreApplication::translate("SalesListHtml",
                                                    "<tr><td><hr></td><td colspan=2 align=\"center\" bgcolor=#EAEAEA>"
                                                    "<font size=+1><b>%1</b></font></td><td colspan=5><hr></td></tr>"),
                        {title});
}

void SalesListHtml::appendRows(QString &html, int columns, const QList<QStringList> &cells)
{
    // Each call makes its own AlternatingRows, so the colours start anew with every call.
    AlternatingRows rows =
        AlternatingRows::ofCells(columns, QStringLiteral("<td bgcolor=white>"), QStringLiteral("<td bgcolor=#e2eaff>"));
    for (const QStringList &row : cells) {
        QList<HtmlTemplate::Value> values;
        for (const QString &cell : row)
            values.append(HtmlFragment::salesListCell(cell));
        // A short row is padded with empty cells up to columns.
        while (values.size() < columns)
            values.append(QString());
        html += rows.next(values).html();
    }
}

QString SalesListHtml::closing() { return QStringLiteral("</table></td></tr></td></tr></table></body></html>"); }

QList<QStringList> SalesListHtml::escaped(const QList<QStringList> &rows)
{
    QList<QStringList> cells;
    cells.reserve(rows.size());
    for (const QStringList &row : rows) {
        QStringList escapedRow;
        // For example "Müller & Co" becomes "Müller &amp; Co".
        for (const QString &text : row)
            escapedRow.append(text.toHtmlEscaped());
        cells.append(escapedRow);
    }
    return cells;
}
