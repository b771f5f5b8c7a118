/*
 * Joins a cash-book list's fragments into one HTML string, and makes the row builder that colours
 * the data cells of its pages in turn.
 */
#include "KassenListDocument.h"

#include "HtmlTemplate.h"

QString KassenListDocument::html() const
{
    QString text = head.html() + QStringLiteral("<tr><td><hr></td></tr><tr><td></td></tr>");
    if (!rows.isEmpty()) {
        text += headerRow.html();
        for (const HtmlFragment &row : rows)
            text += row.html();
    }
    // Both tables are closed before the tail even when there are no rows, because the head opened
    // them.
    return text + QStringLiteral("</table></td></tr></table>") + tail.html();
}

AlternatingRows KassenListDocument::dataRows(int columns)
{
    return AlternatingRows::ofCells(columns, QStringLiteral("<td bgcolor=white>"),
                                    QStringLiteral("<td bgcolor=\"#e2eaff\">"), QStringLiteral("\n"));
}
